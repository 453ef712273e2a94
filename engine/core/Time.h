#pragma once
// Frame timing, read by components (Time::deltaTime() ...). The frame loop is its only writer.

#include <cstdint>

namespace engine {

class PlatformClock;

class Time {
  public:
    // Scaled seconds of this frame (frame time × timeScale, the frame time clamped to maximumDeltaTime);
    // inside FixedUpdate it is fixedDeltaTime.
    static float deltaTime() { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    // Scaled seconds since start, at the beginning of this frame.
    static float time() { return time_; }
    static float unscaledTime() { return unscaledTime_; }
    // Seconds of the platform clock since the loop started; unaffected by timeScale and by clamping.
    static double realtimeSinceStartup();
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    static void SetFixedDeltaTime(float step) { fixedDeltaTime_ = step > 0.0f ? step : fixedDeltaTime_; }
    static std::int64_t frameCount() { return frameCount_; }
    // Fixed steps begun since the process started (during a step, counting it); Reset leaves it, so that
    // what turns per step can always tell how many steps passed.
    static std::int64_t fixedStepCount() { return fixedStepCount_; }
    static constexpr float maximumDeltaTime = 1.0f / 3.0f;
    static constexpr float kDefaultFixedDeltaTime = 0.02f;

    static const PlatformClock* clock() { return clock_; }

  private:
    friend class Loop;
    static void Reset(const PlatformClock* clock);

    static inline const PlatformClock* clock_ = nullptr;
    static inline double clockStart_ = 0.0;
    static inline float deltaTime_ = 0.0f;
    static inline float unscaledDeltaTime_ = 0.0f;
    static inline float time_ = 0.0f;
    static inline float unscaledTime_ = 0.0f;
    static inline float timeScale_ = 1.0f;
    static inline float fixedDeltaTime_ = kDefaultFixedDeltaTime;
    static inline std::int64_t frameCount_ = 0;
    static inline std::int64_t fixedStepCount_ = 0;
    static inline bool inFixedStep_ = false;
};

}  // namespace engine
