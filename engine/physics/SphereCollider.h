#pragma once
// SphereCollider: a sphere of `radius` around the collider's centre.

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
  public:
    float radius() const { return radius_; }
    // Negative radii read as their absolute value.
    void SetRadius(float value);

    Shape shape() const override;

  private:
    float radius_ = 0.5f;
};

}  // namespace engine
