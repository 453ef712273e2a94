/*
 * Stores the swing axis and angle limits; each setter queues a rebuild of the joint.
 */
#include "engine/physics/CharacterJoint.h"

#include <algorithm>

namespace engine {

namespace {
float ClampLimit(float degrees) {
    // 200 becomes 180 and -10 becomes 0.
    return std::clamp(degrees, 0.0f, 180.0f);
}
}  // namespace

void CharacterJoint::SetSwingAxis(const Vector3& value) {
    swingAxis_ = value;
    // The swing axis shapes the joint frame, so the rest pose is taken again.
    Changed(true);
}

void CharacterJoint::SetTwistLimit(float degrees) {
    twistLimit_ = ClampLimit(degrees);
    Changed();
}

void CharacterJoint::SetSwing1Limit(float degrees) {
    swing1Limit_ = ClampLimit(degrees);
    Changed();
}

void CharacterJoint::SetSwing2Limit(float degrees) {
    swing2Limit_ = ClampLimit(degrees);
    Changed();
}

}  // namespace engine
