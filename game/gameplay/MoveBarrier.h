#pragma once
// A turning obstacle. Each physics step it turns by `speedRotate` degrees, in its own space: about its
// forward axis (the Euler angles forward × speedRotate, forward in world coordinates as the turning began),
// or by the Euler-angle weights `direction` × speedRotate when `customDirection` is set. Turning per step
// keeps the obstacle's phase tied to the physics clock, so it is the same at every frame rate.
//
// The pose is worked out from the count of steps since the turning began (the one step's turn taken that
// many times), not added up step by step: switched off for a while (the level's window does so far away)
// and on again, the obstacle stands where it would have turned to. A changed setting turns at the new rate
// from where the obstacle stands.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace game {

class MoveBarrier : public engine::Component {
  public:
    // Degrees turned per physics step.
    float speedRotate = 1.0f;
    bool customDirection = false;
    // Euler-angle weights used when customDirection is true.
    engine::Vector3 direction{0.0f};

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;

  private:
    // Sets the pose for the steps counted so far, turning afresh from the pose it stands in when a setting
    // changed.
    void TurnToNow();
    void Begin();

    engine::Quaternion start_{1.0f, 0.0f, 0.0f, 0.0f};
    std::int64_t startStep_ = 0;
    std::int64_t poseStep_ = 0;  // the step count the pose was last set for
    // The settings the turning began with, and the one step's turn as an axis and half an angle.
    float speed_ = 0.0f;
    bool custom_ = false;
    engine::Vector3 weights_{0.0f};
    engine::Vector3 axis_{0.0f};
    double halfAngle_ = 0.0;
};

}  // namespace game
