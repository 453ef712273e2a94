#pragma once
// The components that receive one per-frame callback, kept in creation order. Removal leaves a hole and
// additions during a walk wait until it ends, so callbacks may enable, disable and destroy freely.

#include <cstdint>
#include <vector>

namespace engine {

class Component;

class CallbackReceivers {
  public:
    // Room for a level's worth of receivers from the start: joining allocates nothing until there are more.
    CallbackReceivers();
    void Add(Component& component);
    void Remove(Component& component);

    template <typename F>
    void ForEach(F&& call) {
        if (walking_ == 0) Settle();
        ++walking_;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (Component* c = entries_[i].component) call(*c);
        }
        if (--walking_ == 0) Settle();
    }

    std::size_t size() const;

  private:
    struct Entry {
        std::int64_t id;
        Component* component;
    };
    void Insert(Component& component);
    void Settle();

    std::vector<Entry> entries_;
    std::vector<Component*> pending_;
    int walking_ = 0;
    bool holes_ = false;
};

}  // namespace engine
