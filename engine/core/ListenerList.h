#pragma once
// engine::ListenerList<Args...>: the one listener mechanism of the engine. Channels, UI events, the
// application's pause and quit notices and the frame loop's phases are all built on it.
//   engine::ListenerList<int> scored;
//   engine::ScopedConnection c = scored.Add([](int points) { ... });
//   scored.Add(*this, &Hud::OnScored);  // an owner's member function, found again by RemoveLast
//   scored.Raise(10);
// Listeners run synchronously in the order they were added; see ListenerListBase for what a raise sees of
// changes made while it runs. Raising allocates nothing; a listener added with an owner that is an engine
// Object is skipped once that owner is destroyed.

#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Connection.h"
#include "engine/core/ListenerListBase.h"

namespace engine {

template <typename... Args>
class ListenerList : public ListenerListBase {
  public:
    using Function = std::function<void(Args...)>;

    Connection Add(Function function) { return Add(std::move(function), nullptr); }
    // Skipped (never called) once `owner` is destroyed.
    Connection Add(const Object& owner, Function function) {
        return Add(std::move(function), owner.lifeToken());
    }
    Connection Add(Function function, const std::shared_ptr<const LifeToken>& owner) {
        auto node = std::make_shared<FunctionNode>();
        node->invoke = [](const TypedNode& n, Args&... args) {
            static_cast<const FunctionNode&>(n).function(args...);
        };
        node->function = std::move(function);
        node->owner = owner;
        return Connection(Insert(std::move(node)));
    }

    // owner.*handler, keyed by both so that RemoveLast finds it.
    template <typename T>
    Connection Add(T& owner, void (T::*handler)(Args...)) {
        auto node = std::make_shared<MemberNode<T>>();
        node->invoke = [](const TypedNode& n, Args&... args) {
            const auto& m = static_cast<const MemberNode<T>&>(n);
            (m.target->*m.handler)(args...);
        };
        node->target = &owner;
        node->handler = handler;
        if constexpr (std::is_base_of_v<Object, T>)
            node->owner = static_cast<const Object&>(owner).lifeToken();
        node->key = Key(owner, handler);
        return Connection(Insert(std::move(node)));
    }
    // Removes the last registration of owner.*handler; false when there is none.
    template <typename T>
    bool RemoveLast(T& owner, void (T::*handler)(Args...)) {
        return ListenerListBase::RemoveLast(Key(owner, handler));
    }

    void Raise(Args... args) const {
        if (nodes_.empty()) return;  // nobody to call (the frame's phases mostly): not even a raise to count
        const RaiseScope scope(*this);
        // By index: listeners added meanwhile may move the vector, never the nodes; they sit past `count`.
        const std::size_t count = nodes_.size();
        for (std::size_t i = 0; i < count; ++i) {
            const auto& node = static_cast<const TypedNode&>(*nodes_[i]);
            if (scope.Hears(node)) node.invoke(node, args...);
        }
    }

  private:
    struct TypedNode : Node {
        void (*invoke)(const TypedNode& node, Args&... args) = nullptr;
    };
    struct FunctionNode final : TypedNode {
        Function function;
    };
    template <typename T>
    struct MemberNode final : TypedNode {
        T* target = nullptr;
        void (T::*handler)(Args...) = nullptr;
    };

    template <typename T>
    static ListenerKey Key(T& owner, void (T::*handler)(Args...)) {
        using Method = void (T::*)(Args...);
        static_assert(sizeof(Method) <= sizeof(ListenerKey::method), "member function pointer too large");
        static constexpr char kind = 0;  // one address per T and signature
        ListenerKey key;
        key.owner = &owner;
        key.kind = &kind;
        std::memcpy(key.method.data(), &handler, sizeof(Method));
        return key;
    }
};

}  // namespace engine
