#pragma once
// Resumes waiting tasks and routines in the loop's Tasks phase, in the order their waits began. A routine
// whose owner was destroyed or deactivated is destroyed there without being resumed.
//
// Run it once per loop: `loop.AddPhaseHandler(engine::Phase::Tasks, &engine::TaskScheduler::Run);` (the
// game, the simulator and tests). A wait begins on the clocks components see (Time); it is checked against
// the frame's time the loop hands to Run.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/tasks/Coroutine.h"
#include "engine/tasks/Waits.h"

namespace engine {

class Component;
struct FrameTime;

class TaskScheduler {
  public:
    // The Tasks phase: resumes every wait that is due, in the order the waits began.
    static void Run(const FrameTime& time);

    // Tasks and routines that exist now (running or waiting).
    static std::size_t LiveCount();
    // Destroys every waiting task and routine without resuming it (end of a test, end of the game).
    static void Reset();

    // Stops every routine of `owner`: waiting ones are destroyed at once, a running one at its next wait.
    static void StopRoutines(const Component& owner);

  private:
    friend class ScheduledWait;
    struct Wait {
        coro::coroutine_handle<> handle;
        ScheduledPromise* promise = nullptr;
        WaitClock clock = WaitClock::Frame;
        std::int64_t frame = 0;  // frame in which the wait began
        double due = 0.0;        // on `clock`, for timed waits
    };
    static void Add(coro::coroutine_handle<> handle, ScheduledPromise& promise, WaitClock clock,
                    double seconds);
    static bool IsDue(const Wait& wait, const FrameTime& time);
    static void Compact();

    static inline std::vector<Wait> waits_;
};

}  // namespace engine
