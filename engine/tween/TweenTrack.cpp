/*
 * Reads and writes animated values by visiting the track variant with two function objects.
 * CaptureStart has to run before ApplyProgress, which works from the stored start (and a shake's
 * stored seed) and doesn't call the getter again.
 */
#include "engine/tween/TweenTrack.h"

#include "engine/core/Random.h"
#include "engine/math/Euler.h"

namespace engine {

namespace {

template <typename T>
T Interpolate(const T& a, const T& b, float t) {
    // `t` is not clamped, so overshooting eases pass the end: 0 to 10 at t = 1.1 gives 11.
    return a + (b - a) * t;
}
Color Interpolate(const Color& a, const Color& b, float t) {
    return Lerp(a, b, t);
}
// Rotations go the shortest way.
Quaternion Interpolate(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpShortest(a, b, t);
}

Vector3 Shaken(const Vector3& start, const Vector3& offset) {
    return start + offset;
}
Quaternion Shaken(const Quaternion& start, const Vector3& offset) {
    return start * EulerToQuaternion(offset);
}

struct Capture {
    template <typename T>
    void operator()(ValueTrack<T>& track) const {
        track.start = track.get();
    }
    template <typename T>
    void operator()(ShakeTrack<T>& track) const {
        track.start = track.get();
        // Kept for the whole run, so each frame evaluates the same shake.
        track.seed = Random::NextUInt();
    }
    void operator()(std::monostate) const {}
};

struct Apply {
    float t;
    template <typename T>
    void operator()(const ValueTrack<T>& track) const {
        // Rounding can miss the end: from 1e8 to 1, a + (b - a) in float gives 0.
        track.set(t == 1.0f ? track.end : Interpolate(track.start, track.end, t));  // the end value exactly
    }
    template <typename T>
    void operator()(const ShakeTrack<T>& track) const {
        track.set(Shaken(track.start, ShakeOffset(track.settings, track.segments, track.seed, t)));
    }
    void operator()(std::monostate) const {}
};

}  // namespace

void CaptureStart(TweenTrack& track) {
    std::visit(Capture{}, track);
}

void ApplyProgress(const TweenTrack& track, float t) {
    std::visit(Apply{t}, track);
}

}  // namespace engine
