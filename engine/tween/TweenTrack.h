#pragma once
// Internal to engine/tween: what a value tween animates and how. A track reads its start value through its
// getter when the tween starts and writes the value for an eased progress through its setter.

#ifndef ZEDAVAVO_INSIDE_ENGINE_TWEEN
#error "engine/tween/TweenTrack.h is private to engine/tween"
#endif

#include <cstdint>
#include <functional>
#include <variant>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/Shake.h"

namespace engine {

// From the value when the tween starts to `end`.
template <typename T>
struct ValueTrack {
    std::function<T()> get;
    std::function<void(T)> set;
    T start{};
    T end{};
};

// Around the value when the tween starts: positions add the offset, rotations turn by it (Euler degrees).
template <typename T>
struct ShakeTrack {
    std::function<T()> get;
    std::function<void(T)> set;
    T start{};
    ShakeSettings settings;
    int segments = 2;
    std::uint32_t seed = 0;
};

using TweenTrack =
    std::variant<std::monostate, ValueTrack<float>, ValueTrack<Vector2>, ValueTrack<Vector3>,
                 ValueTrack<Color>, ValueTrack<Quaternion>, ShakeTrack<Vector3>, ShakeTrack<Quaternion>>;

// Reads the start value (and draws a shake's seed from engine::Random).
void CaptureStart(TweenTrack& track);
// Writes the value at eased progress `t` (0 start, 1 end; Back and Elastic go beyond).
void ApplyProgress(const TweenTrack& track, float t);

}  // namespace engine
