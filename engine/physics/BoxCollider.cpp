/*
 * Keeps a box's full edge lengths non-negative and hands out half of each as the shape's extents.
 */
#include "engine/physics/BoxCollider.h"

#include <glm/common.hpp>

namespace engine {

void BoxCollider::SetSize(const Vector3& value) {
    size_ = glm::abs(value);
    Changed();
}

Collider::Shape BoxCollider::shape() const {
    Shape s;
    s.kind = Shape::Kind::Box;
    s.halfExtents = size_ * 0.5f;
    return s;
}

}  // namespace engine
