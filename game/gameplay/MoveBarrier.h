#pragma once
// A turning obstacle. Each physics step it turns by `speedRotate` degrees, in its own space: about its
// forward axis (the Euler angles forward × speedRotate, forward in world coordinates), or by the Euler-angle
// weights `direction` × speedRotate when `customDirection` is set. Turning per step keeps the obstacle's
// phase tied to the physics clock, so it is the same at every frame rate.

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

    void FixedUpdate() override;
};

}  // namespace game
