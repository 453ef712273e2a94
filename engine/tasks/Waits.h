#pragma once
// What tasks and routines co_await. Each wait resumes the coroutine in the tasks phase of a later frame,
// in the order the waits began:
//   NextFrame()                 the next frame;
//   DelayMs(ms)                 once `ms` milliseconds of platform-clock time have passed (unscaled);
//   WaitForSeconds(s)           once `s` seconds of scaled game time (Time::time) have passed;
//   WaitForSecondsRealtime(s)   once `s` seconds of platform-clock time have passed (ignores timeScale).
// Timed waits never end in the frame they began, even with a zero or negative duration.

#include "engine/tasks/Coroutine.h"
#include "engine/tasks/ScheduledPromise.h"

namespace engine {

enum class WaitClock { Frame, Scaled, Realtime };

class ScheduledWait {
  public:
    bool await_ready() const noexcept { return false; }
    template <typename Promise>
    void await_suspend(coro::coroutine_handle<Promise> handle) const {
        Suspend(handle, handle.promise(), clock_, seconds_);
    }
    void await_resume() const noexcept {}

  protected:
    ScheduledWait(WaitClock clock, double seconds) : clock_(clock), seconds_(seconds) {}

  private:
    // Queues the coroutine with the scheduler (or destroys it when it is a routine that must stop).
    static void Suspend(coro::coroutine_handle<> handle, ScheduledPromise& promise, WaitClock clock,
                        double seconds);
    WaitClock clock_;
    double seconds_;
};

struct NextFrame : ScheduledWait {
    NextFrame() : ScheduledWait(WaitClock::Frame, 0.0) {}
};

struct DelayMs : ScheduledWait {
    explicit DelayMs(int milliseconds) : ScheduledWait(WaitClock::Realtime, milliseconds / 1000.0) {}
};

struct WaitForSeconds : ScheduledWait {
    explicit WaitForSeconds(float seconds) : ScheduledWait(WaitClock::Scaled, seconds) {}
};

struct WaitForSecondsRealtime : ScheduledWait {
    explicit WaitForSecondsRealtime(float seconds) : ScheduledWait(WaitClock::Realtime, seconds) {}
};

}  // namespace engine
