#pragma once
// HingeJoint: the bodies turn about `axis` only (elbows, knees), within [minAngle, maxAngle] degrees of the
// rest pose when useLimits is set.

#include "engine/physics/Joint.h"

namespace engine {

class HingeJoint : public Joint {
  public:
    bool useLimits() const { return useLimits_; }
    void SetUseLimits(bool value);
    // Degrees in [-180, 180]; a minimum above the maximum swaps them.
    float minAngle() const { return minAngle_; }
    float maxAngle() const { return maxAngle_; }
    void SetLimits(float minDegrees, float maxDegrees);

  private:
    bool useLimits_ = false;
    float minAngle_ = -90.0f;
    float maxAngle_ = 90.0f;
};

}  // namespace engine
