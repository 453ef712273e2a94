#pragma once
// Routine: a coroutine that belongs to a component.
//
//   engine::Routine PanelController::WaitToShowResult() {
//       co_await engine::WaitForSecondsRealtime(1.5f);
//       Reveal();
//   }
//   ...
//   engine::StartRoutine(*this, WaitToShowResult());
//
// Calling the function only creates the routine; StartRoutine binds it to its owner and runs it until its
// first co_await. It stops (is destroyed without resuming) when the owner is destroyed or its object leaves
// the active hierarchy, or on StopRoutines(owner). An exception that escapes it is logged at error level and
// ends that routine only. Awaitables: NextFrame(), WaitForSeconds(s) (scaled), WaitForSecondsRealtime(s).

#include "engine/tasks/Coroutine.h"
#include "engine/tasks/ScheduledPromise.h"
#include "engine/tasks/Waits.h"

namespace engine {

class Component;

class Routine {
  public:
    class promise_type : public ScheduledPromise {
      public:
        Routine get_return_object() noexcept {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() const noexcept { return {}; }
    };

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    // A routine that was never started is destroyed with its object.
    ~Routine();

  private:
    friend void StartRoutine(Component& owner, Routine routine);
    explicit Routine(coro::coroutine_handle<promise_type> handle) : handle_(handle) {}
    coro::coroutine_handle<promise_type> handle_;
};

// Binds `routine` to `owner` and runs it until its first wait. On an object that is not active in the
// hierarchy the routine is not run: an error is logged and the routine is dropped.
void StartRoutine(Component& owner, Routine routine);

// Stops every routine of `owner` (the running one, if it calls this on its own owner, at its next wait).
void StopRoutines(Component& owner);

}  // namespace engine
