#pragma once
// Clocks. Clock::UtcNow is the calendar time that dates in the profile come from; tests override it.
// PlatformClock is the monotonic time the frame loop runs on: the wall clock in the game, a virtual clock in
// the simulator and in tests, so that every "seconds of real time" wait is deterministic there.

#include <chrono>
#include <functional>

namespace engine {

class Clock {
  public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint UtcNow();
    // Replaces the source of UtcNow; an empty function restores the system clock.
    static void SetUtcNowOverride(std::function<TimePoint()> source);
};

class PlatformClock {
  public:
    virtual ~PlatformClock() = default;
    // Seconds since an arbitrary fixed start; never decreases.
    virtual double Now() const = 0;
};

class WallClock final : public PlatformClock {
  public:
    WallClock();
    double Now() const override;

  private:
    std::chrono::steady_clock::time_point start_;
};

class VirtualClock final : public PlatformClock {
  public:
    double Now() const override { return now_; }
    // Moves time forward; negative steps are ignored.
    void Advance(double seconds) {
        if (seconds > 0) now_ += seconds;
    }

  private:
    double now_ = 0.0;
};

}  // namespace engine
