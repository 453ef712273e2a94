/*
 * Holds the capsule's dimensions and describes them as a Shape; each setter reports the change, so
 * the body is rebuilt before the next step.
 */
#include "engine/physics/CapsuleCollider.h"

#include <cmath>

namespace engine {

void CapsuleCollider::SetRadius(float value) {
    radius_ = std::abs(value);
    Changed();
}

void CapsuleCollider::SetHeight(float value) {
    height_ = std::abs(value);
    Changed();
}

void CapsuleCollider::SetDirection(Direction value) {
    direction_ = value;
    Changed();
}

Collider::Shape CapsuleCollider::shape() const {
    Shape s;
    s.kind = Shape::Kind::Capsule;
    s.radius = radius_;
    s.height = height_;
    // Relies on Direction's values matching Shape::axis: X = 0, Y = 1, Z = 2.
    s.axis = static_cast<int>(direction_);
    return s;
}

}  // namespace engine
