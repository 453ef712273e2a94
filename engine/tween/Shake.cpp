#include "engine/tween/Shake.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Euler.h"

namespace engine {

namespace {

// A stateless integer hash: every shake point gets its own random numbers from (seed, point, channel), so an
// offset can be computed at any progress without storing the points.
std::uint32_t Hash(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

float Random01(std::uint32_t seed, int point, std::uint32_t channel) {
    const std::uint32_t h = Hash(seed ^ Hash(static_cast<std::uint32_t>(point) * 0x9e3779b9U + channel));
    return static_cast<float>(h >> 8) / 16777215.0f;
}

Vector3 RandomUnit(std::uint32_t seed, int point, std::uint32_t channel) {
    const float z = Random01(seed, point, channel) * 2.0f - 1.0f;
    const float angle = Random01(seed, point, channel + 1) * 6.2831853f;
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

// Direction of shake point `point` (1 .. segments - 1): the base direction, flipped every other point and
// turned by up to `randomness` degrees about a random axis.
Vector3 PointDirection(const ShakeSettings& s, std::uint32_t seed, int point) {
    const Vector3 base = RandomUnit(seed, 0, 0);
    const Vector3 flipped = point % 2 == 0 ? base : -base;
    Vector3 axis = glm::cross(flipped, RandomUnit(seed, point, 2));
    if (glm::length(axis) < 1e-4f) axis = glm::cross(flipped, Vectors::up);
    const float turn = Random01(seed, point, 4) * std::clamp(s.randomness, 0.0f, 180.0f);
    return AngleAxis(turn, axis) * flipped;
}

// The direction is stretched onto the unit cube of the shaken axes, so that every point reaches the full
// strength on at least one axis and never more on any.
Vector3 PointOffset(const ShakeSettings& s, int segments, std::uint32_t seed, int point) {
    if (point <= 0 || point >= segments) return Vectors::zero;
    Vector3 d = PointDirection(s, seed, point);
    float largest = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        if (s.strength[axis] == 0.0f) d[axis] = 0.0f;
        largest = std::max(largest, std::abs(d[axis]));
    }
    if (largest < 1e-6f) return Vectors::zero;
    const float amplitude =
        s.fadeOut ? 1.0f - static_cast<float>(point) / static_cast<float>(segments) : 1.0f;
    return s.strength * d * (amplitude / largest);
}

}  // namespace

int ShakeSegments(const ShakeSettings& settings, float duration) {
    return std::max(2, static_cast<int>(std::lround(static_cast<float>(settings.vibrato) * duration)));
}

Vector3 ShakeOffset(const ShakeSettings& settings, int segments, std::uint32_t seed, float t) {
    const float x = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(segments);
    const int point = std::min(static_cast<int>(x), segments - 1);
    const float f = x - static_cast<float>(point);
    const float smooth = f * f * (3.0f - 2.0f * f);  // eases in and out of every shake point
    const Vector3 a = PointOffset(settings, segments, seed, point);
    const Vector3 b = PointOffset(settings, segments, seed, point + 1);
    return a + (b - a) * smooth;
}

}  // namespace engine
