#pragma once
// engine::Event<Args...>: the event of one widget instance (a button's onClick, a toggle's onValueChanged).
// Unlike engine::Channel it is an ordinary member and takes any std::function. Listeners run in the order
// they were added, over the list as it stood when Invoke began: a listener may add or remove listeners (even
// call RemoveAllListeners) while it runs. A listener added with an owner is skipped once that owner is
// destroyed. AddListener's connection removes that one listener (engine::ListenerList underneath).

#include <cstddef>
#include <functional>
#include <utility>

#include "engine/core/Connection.h"
#include "engine/core/ListenerList.h"
#include "engine/core/Object.h"

namespace engine {

template <typename... Args>
class Event {
  public:
    using Listener = std::function<void(Args...)>;

    Connection AddListener(Listener listener) { return listeners_.Add(std::move(listener)); }
    // The listener is skipped (never called) once `owner` is destroyed.
    Connection AddListener(const Object& owner, Listener listener) {
        return listeners_.Add(owner, std::move(listener));
    }
    void RemoveAllListeners() { listeners_.Clear(); }
    std::size_t ListenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const { listeners_.Raise(std::forward<Args>(args)...); }

  private:
    ListenerList<Args...> listeners_;
};

}  // namespace engine
