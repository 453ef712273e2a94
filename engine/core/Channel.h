#pragma once
// engine::Channel<Args...>: a process-wide broadcast slot, declared as a static member of its owning class
//   static inline engine::Channel<LevelResult> LevelFinishAction;
// Listeners are (owner, member function) pairs. Raise calls them synchronously in subscription order over the
// list as it stood when the raise began (a listener added during a raise is first called by the next one),
// skipping owners that were destroyed. Nested raising is immediate; raising with no listener does nothing.
// Raising allocates nothing, and (un)subscribing does not copy the list (engine::ListenerList).

#include <cstddef>
#include <utility>

#include "engine/core/Connection.h"
#include "engine/core/ListenerList.h"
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
    // The connection removes this registration; Unsubscribe finds it by owner and handler instead.
    template <typename T>
    Connection Subscribe(T& owner, void (T::*handler)(Args...)) {
        return listeners_.Add(owner, handler);
    }

    // Removes the last registration of that owner's handler; nothing when there is none.
    template <typename T>
    void Unsubscribe(T& owner, void (T::*handler)(Args...)) {
        listeners_.RemoveLast(owner, handler);
    }

    void Raise(Args... args) const { listeners_.Raise(std::forward<Args>(args)...); }

    std::size_t ListenerCount() const override { return listeners_.size(); }
    void Reset() override { listeners_.Clear(); }

  private:
    ListenerList<Args...> listeners_;
};

}  // namespace engine
