/*
 * Measures real time as the difference from the clock reading taken in Reset; without a clock it
 * stays 0.
 */
#include "engine/core/Time.h"

#include "engine/core/Clock.h"

namespace engine {

double Time::realtimeSinceStartup() {
    return clock_ ? clock_->Now() - clockStart_ : 0.0;
}

void Time::Reset(const PlatformClock* clock) {
    clock_ = clock;
    clockStart_ = clock ? clock->Now() : 0.0;
    deltaTime_ = unscaledDeltaTime_ = time_ = unscaledTime_ = 0.0f;
    timeScale_ = 1.0f;
    fixedDeltaTime_ = kDefaultFixedDeltaTime;
    frameCount_ = 0;
    inFixedStep_ = false;
}

}  // namespace engine
