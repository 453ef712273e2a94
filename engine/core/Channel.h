#pragma once
// engine::Channel<Args...>: a process-wide broadcast slot, declared as a static member of its owning class
//   static inline engine::Channel<LevelResult> LevelFinishAction;
// Listeners are (owner, member function) pairs. Raise calls them synchronously in subscription order over the
// list as it stood when the raise began (a listener added during a raise is first called by the next one),
// skipping owners that were destroyed. Nested raising is immediate; raising with no listener does nothing.
// Raising takes a snapshot without allocating: the list is copy-on-write and changes only on (un)subscribe.

#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// Every channel registers here so that tests can check that a torn-down scene left no listener behind.
class ChannelBase {
  public:
    ChannelBase();
    virtual ~ChannelBase();
    ChannelBase(const ChannelBase&) = delete;
    ChannelBase& operator=(const ChannelBase&) = delete;

    virtual std::size_t ListenerCount() const = 0;
    bool HasListeners() const { return ListenerCount() > 0; }
    // Drops every listener (test fixtures resetting process-wide state).
    virtual void Reset() = 0;

    // Sum of listeners over every channel of the process.
    static std::size_t TotalListenerCount();
    static void ResetAll();
};

template <typename... Args>
class Channel final : public ChannelBase {
  public:
    Channel() = default;

    // Appends a registration of owner's handler. An owner that is an engine Object is skipped once destroyed.
    template <typename T>
    void Subscribe(T& owner, void (T::*handler)(Args...)) {
        auto next = std::make_shared<List>(listeners_ ? *listeners_ : List{});
        next->push_back(MakeListener(owner, handler));
        listeners_ = std::move(next);
    }

    // Removes the last registration of that owner's handler; nothing when there is none.
    template <typename T>
    void Unsubscribe(T& owner, void (T::*handler)(Args...)) {
        if (!listeners_) return;
        const Listener key = MakeListener(owner, handler);
        for (std::size_t i = listeners_->size(); i-- > 0;) {
            if ((*listeners_)[i].SameAs(key)) {
                auto next = std::make_shared<List>(*listeners_);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                listeners_ = next->empty() ? nullptr : std::move(next);
                return;
            }
        }
    }

    void Raise(Args... args) const {
        const std::shared_ptr<const List> snapshot = listeners_;
        if (!snapshot) return;
        for (const Listener& l : *snapshot) {
            if (l.life && !l.life->alive) continue;
            l.invoke(l.owner, l.method, args...);
        }
    }

    std::size_t ListenerCount() const override { return listeners_ ? listeners_->size() : 0; }
    void Reset() override { listeners_.reset(); }

  private:
    // Room for any member-function pointer of a single-inheritance class (two words on the Itanium ABI).
    using MethodBytes = unsigned char[2 * sizeof(void*)];

    struct Listener {
        void* owner;
        std::shared_ptr<const LifeToken> life;
        void (*invoke)(void* owner, const MethodBytes& method, Args&... args);
        MethodBytes method;

        bool SameAs(const Listener& other) const {
            return owner == other.owner && invoke == other.invoke &&
                   std::memcmp(method, other.method, sizeof(MethodBytes)) == 0;
        }
    };
    using List = std::vector<Listener>;

    template <typename T>
    static Listener MakeListener(T& owner, void (T::*handler)(Args...)) {
        using Method = void (T::*)(Args...);
        static_assert(sizeof(Method) <= sizeof(MethodBytes), "member function pointer too large");
        Listener l{};
        l.owner = &owner;
        if constexpr (std::is_base_of_v<Object, T>) l.life = static_cast<Object&>(owner).lifeToken();
        l.invoke = [](void* o, const MethodBytes& bytes, Args&... a) {
            Method m;
            std::memcpy(&m, bytes, sizeof(Method));
            (static_cast<T*>(o)->*m)(a...);
        };
        std::memset(l.method, 0, sizeof(MethodBytes));
        std::memcpy(l.method, &handler, sizeof(Method));
        return l;
    }

    std::shared_ptr<const List> listeners_;
};

}  // namespace engine
