#pragma once
// The shape of a shake: a vibration that starts and ends at the value it shakes around. Offsets are made
// per shake point: `vibrato` points per second of the shake's duration, each pointing roughly opposite
// to the one before, turned at random by up to `randomness` degrees, reaching `strength` on at least one
// shaken axis (and never more on any) and, with fadeOut, shrinking linearly to nothing at the end.

#include <cstdint>

#include "engine/math/Vector.h"

namespace engine {

struct ShakeSettings {
    Vector3 strength{1.0f, 1.0f, 1.0f};  // per axis: units for positions, degrees for rotations
    int vibrato = 10;                    // shake points per second
    float randomness = 90.0f;            // degrees, 0 (straight back and forth) to 180 (any direction)
    bool fadeOut = true;
};

// Number of segments between shake points for a shake of `duration` seconds (at least 2).
int ShakeSegments(const ShakeSettings& settings, float duration);

// Offset at progress t in [0, 1]; zero at 0 and at 1. `seed` picks the random directions.
Vector3 ShakeOffset(const ShakeSettings& settings, int segments, std::uint32_t seed, float t);

}  // namespace engine
