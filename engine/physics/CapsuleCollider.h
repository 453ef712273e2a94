#pragma once
// CapsuleCollider: a cylinder with hemispherical caps along one local axis, `height` from end to end (caps
// included; a height below twice the radius gives a sphere).

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
  public:
    enum class Direction { X = 0, Y = 1, Z = 2 };

    float radius() const { return radius_; }
    void SetRadius(float value);
    float height() const { return height_; }
    void SetHeight(float value);
    Direction direction() const { return direction_; }
    void SetDirection(Direction value);

    Shape shape() const override;

  private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    Direction direction_ = Direction::Y;
};

}  // namespace engine
