#pragma once
// BoxCollider: a box of `size` (full edge lengths) around the collider's centre, aligned with the object.

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
  public:
    const Vector3& size() const { return size_; }
    // Negative edges read as their absolute value.
    void SetSize(const Vector3& value);

    Shape shape() const override;

  private:
    Vector3 size_{1.0f};
};

}  // namespace engine
