#pragma once
// Where things go in a level's frame: the tube's axis is the z axis and the level runs toward -z. A point at
// `depth` and `angle`, `fromAxis` away from the axis, is where the rider's board is when the rider, rolled by
// `angle` about z, has its board that far below the axis.

#include "engine/math/Euler.h"
#include "engine/math/Vector.h"

namespace content {

// How far the rider's board runs from the tube's axis; coins and the rider's side of every obstacle are
// measured against it.
inline constexpr float kRideRadius = 5.0f;
// The tube's wall: from its radius outwards.
inline constexpr float kTubeWall = 0.4f;

inline engine::Quaternion TubeRoll(float angle) {
    return engine::EulerToQuaternion({0.0f, 0.0f, angle});
}

inline engine::Vector3 TubePoint(float depth, float angle, float fromAxis) {
    return TubeRoll(angle) * engine::Vector3{0.0f, -fromAxis, 0.0f} + engine::Vector3{0.0f, 0.0f, -depth};
}

inline engine::Vector3 AxisPoint(float depth) {
    return {0.0f, 0.0f, -depth};
}

}  // namespace content
