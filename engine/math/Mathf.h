#pragma once
// Scalar helpers with the semantics game code expects (Clamp, Lerp, Repeat, MoveTowards ...).

#include <algorithm>
#include <cmath>

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;

inline float Clamp(float v, float lo, float hi) {
    return std::min(std::max(v, lo), hi);
}
inline int Clamp(int v, int lo, int hi) {
    return std::min(std::max(v, lo), hi);
}
inline float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
inline float InverseLerp(float a, float b, float v) {
    return a == b ? 0.0f : Clamp01((v - a) / (b - a));
}

// v wrapped into [0, length).
inline float Repeat(float v, float length) {
    const float r = v - std::floor(v / length) * length;
    return r >= length ? 0.0f : r;
}

// Shortest signed difference from angle a to angle b, in degrees, in (-180, 180].
inline float DeltaAngle(float a, float b) {
    float d = Repeat(b - a, 360.0f);
    return d > 180.0f ? d - 360.0f : d;
}

inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

inline bool Approximately(float a, float b) {
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-6f);
}

}  // namespace engine::Mathf
