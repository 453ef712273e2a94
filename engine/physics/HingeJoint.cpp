/*
 * Stores the hinge's angle limits and queues a rebuild.
 */
#include "engine/physics/HingeJoint.h"

#include <algorithm>

namespace engine {

void HingeJoint::SetUseLimits(bool value) {
    useLimits_ = value;
    Changed();
}

void HingeJoint::SetLimits(float minDegrees, float maxDegrees) {
    // Swapping before clamping keeps the minimum at or below the maximum: (200, -30) is stored as
    // -30 and 180.
    if (minDegrees > maxDegrees) std::swap(minDegrees, maxDegrees);
    minAngle_ = std::clamp(minDegrees, -180.0f, 180.0f);
    maxAngle_ = std::clamp(maxDegrees, -180.0f, 180.0f);
    Changed();
}

}  // namespace engine
