#pragma once
// Task: the return type of a free-standing cooperative coroutine on the main thread.
//
//   engine::Task Blink(engine::CancellationToken token) {
//       while (!token.IsCancellationRequested()) {
//           Toggle();
//           co_await engine::DelayMs(250);
//       }
//   }
//
// Calling the function starts it at once; it runs until its first co_await and is then resumed by the
// TaskScheduler. A task stops only by returning (typically after testing a cancellation token); nothing
// outside ends it. An exception that escapes it is logged at error level and ends that task only.
// Awaitables: engine::NextFrame(), engine::DelayMs(ms) (see Waits.h).

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Coroutine.h"
#include "engine/tasks/ScheduledPromise.h"
#include "engine/tasks/Waits.h"

namespace engine {

class Task {
  public:
    class promise_type : public ScheduledPromise {
      public:
        Task get_return_object() const noexcept { return {}; }
        coro::suspend_never initial_suspend() const noexcept { return {}; }
    };
};

}  // namespace engine
