#pragma once
// engine::Event<Args...>: the event of one widget instance (a button's onClick, a toggle's onValueChanged).
// Unlike engine::Channel it is an ordinary member and takes any std::function. Listeners run in the order
// they were added, over the list as it stood when Invoke began: a listener may add or remove listeners (even
// call RemoveAllListeners) while it runs. A listener added with an owner is skipped once that owner is
// destroyed.

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

template <typename... Args>
class Event {
  public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) { return Add(std::move(listener), nullptr); }
    // The listener is skipped (never called) once `owner` is destroyed.
    int AddListener(const Object& owner, Listener listener) {
        return Add(std::move(listener), owner.lifeToken());
    }
    void RemoveListener(int id) {
        if (!entries_) return;
        auto next = std::make_shared<List>(*entries_);
        for (auto it = next->begin(); it != next->end(); ++it) {
            if (it->id == id) {
                next->erase(it);
                entries_ = next->empty() ? nullptr : std::move(next);
                return;
            }
        }
    }
    void RemoveAllListeners() { entries_.reset(); }
    std::size_t ListenerCount() const { return entries_ ? entries_->size() : 0; }

    void Invoke(Args... args) const {
        const std::shared_ptr<const List> snapshot = entries_;
        if (!snapshot) return;
        for (const Entry& e : *snapshot) {
            if (e.owner && !e.owner->alive) continue;
            e.listener(args...);
        }
    }

  private:
    struct Entry {
        int id;
        Listener listener;
        std::shared_ptr<const LifeToken> owner;
    };
    using List = std::vector<Entry>;

    int Add(Listener listener, std::shared_ptr<const LifeToken> owner) {
        auto next = std::make_shared<List>(entries_ ? *entries_ : List{});
        next->push_back({nextId_, std::move(listener), std::move(owner)});
        entries_ = std::move(next);
        return nextId_++;
    }

    // Copy-on-write: Invoke takes a snapshot without allocating.
    std::shared_ptr<const List> entries_;
    int nextId_ = 1;
};

}  // namespace engine
