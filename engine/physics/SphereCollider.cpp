/*
 * Stores the radius without its sign (-2 becomes 2), queues a rebuild and describes the sphere as
 * a Shape.
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

namespace engine {

void SphereCollider::SetRadius(float value) {
    radius_ = std::abs(value);
    Changed();
}

Collider::Shape SphereCollider::shape() const {
    Shape s;
    s.kind = Shape::Kind::Sphere;
    s.radius = radius_;
    return s;
}

}  // namespace engine
