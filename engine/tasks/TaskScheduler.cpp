#include "engine/tasks/TaskScheduler.h"

#include <algorithm>

#include "engine/core/FrameTime.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// Frame times are floats summed frame by frame; a wait of 1.5 s must end after 15 frames of 0.1 s.
constexpr double kTimeTolerance = 1e-5;

double Now(WaitClock clock) {
    return clock == WaitClock::Scaled ? static_cast<double>(Time::time()) : Time::realtimeSinceStartup();
}

}  // namespace

void ScheduledWait::Suspend(coro::coroutine_handle<> handle, ScheduledPromise& promise, WaitClock clock,
                            double seconds) {
    TaskScheduler::Add(handle, promise, clock, seconds);
}

void TaskScheduler::Add(coro::coroutine_handle<> handle, ScheduledPromise& promise, WaitClock clock,
                        double seconds) {
    if (promise.MustStop()) {
        handle.destroy();  // the routine's owner went away while it ran: it never resumes
        return;
    }
    const double due = clock == WaitClock::Frame ? 0.0 : Now(clock) + std::max(seconds, 0.0);
    waits_.push_back(Wait{handle, &promise, clock, Time::frameCount(), due});
}

bool TaskScheduler::IsDue(const Wait& wait, const FrameTime& time) {
    if (time.frameCount <= wait.frame) return false;
    if (wait.clock == WaitClock::Frame) return true;
    const double now =
        wait.clock == WaitClock::Scaled ? static_cast<double>(time.time) : time.realtimeSinceStartup;
    return now + kTimeTolerance >= wait.due;
}

void TaskScheduler::Run(const FrameTime& time) {
    // Waits added while resuming land behind `count` and are looked at next frame; a resumed or destroyed
    // entry is cleared in place and compacted at the end, which keeps the order the waits began.
    const std::size_t count = waits_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Wait wait = waits_[i];
        if (!wait.handle) continue;
        if (wait.promise->MustStop()) {
            waits_[i].handle = nullptr;
            wait.handle.destroy();
        } else if (IsDue(wait, time)) {
            waits_[i].handle = nullptr;
            wait.handle.resume();
        }
    }
    Compact();
}

void TaskScheduler::Compact() {
    waits_.erase(std::remove_if(waits_.begin(), waits_.end(), [](const Wait& w) { return !w.handle; }),
                 waits_.end());
}

std::size_t TaskScheduler::LiveCount() {
    return ScheduledPromise::liveCount();
}

void TaskScheduler::Reset() {
    // Destroying a frame may start or end other coroutines; take the list first.
    std::vector<Wait> waiting;
    waiting.swap(waits_);
    for (const Wait& wait : waiting) {
        if (wait.handle) wait.handle.destroy();
    }
    if (!waits_.empty()) Reset();
}

void TaskScheduler::StopRoutines(const Component& owner) {
    for (ScheduledPromise* p = ScheduledPromise::first(); p; p = p->next()) {
        if (p->owner() == &owner) p->RequestStop();
    }
    // By index: destroying a frame may start a task, which adds a wait.
    for (std::size_t i = 0; i < waits_.size(); ++i) {
        const Wait wait = waits_[i];
        if (wait.handle && wait.promise->owner() == &owner) {
            waits_[i].handle = nullptr;
            wait.handle.destroy();
        }
    }
}

}  // namespace engine
