#pragma once
// CharacterJoint: a ball-and-socket joint for ragdoll limbs (a cone-twist constraint). The limb twists
// about `axis` by at most twistLimit degrees either way and swings away from its rest direction by at most
// swing1Limit degrees towards `swingAxis` and swing2Limit degrees towards the third axis (axis × swingAxis).

#include "engine/physics/Joint.h"

namespace engine {

class CharacterJoint : public Joint {
  public:
    // Local; made perpendicular to `axis` when the joint is built.
    const Vector3& swingAxis() const { return swingAxis_; }
    void SetSwingAxis(const Vector3& value);

    // Degrees, clamped to [0, 180].
    float twistLimit() const { return twistLimit_; }
    void SetTwistLimit(float degrees);
    float swing1Limit() const { return swing1Limit_; }
    void SetSwing1Limit(float degrees);
    float swing2Limit() const { return swing2Limit_; }
    void SetSwing2Limit(float degrees);

  private:
    Vector3 swingAxis_{0.0f, 1.0f, 0.0f};
    float twistLimit_ = 20.0f;
    float swing1Limit_ = 40.0f;
    float swing2Limit_ = 40.0f;
};

}  // namespace engine
