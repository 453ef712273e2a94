#pragma once
// The frame's time as the loop hands it to every phase handler. Handlers take their time from here, never
// from Time's statics (which are the components' view of the same numbers).

#include <cstdint>

namespace engine {

struct FrameTime {
    // Scaled seconds of this frame (clamped, times the time scale); in the fixed phases (FixedUpdate and
    // Physics) the fixed step instead.
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    // Scaled and unscaled seconds since the loop began, at the beginning of this frame.
    float time = 0.0f;
    float unscaledTime = 0.0f;
    // Seconds of the platform clock since the loop began, as the frame began.
    double realtimeSinceStartup = 0.0;
    // Frames begun so far, this one included.
    std::int64_t frameCount = 0;
};

}  // namespace engine
