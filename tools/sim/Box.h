#pragma once
// Boxes in the world for the bot's look ahead: a collider's shape as a box around it, boxes turned about the
// tube's axis, and how far apart two boxes are (separating axes).

#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"

namespace sim {

struct Box {
    engine::Vector3 center{0.0f};
    engine::Quaternion rotation = engine::kIdentityRotation;
    engine::Vector3 half{0.5f};
};

// The box around a collider's shape in its object's frame (position, rotation and scale left out).
Box LocalBox(const engine::Collider& collider);

// `local` placed by a pose with a scale.
Box Place(const Box& local, const engine::Vector3& position, const engine::Quaternion& rotation,
          const engine::Vector3& scale);

// The box turned by `degrees` about the z-parallel line through (axisX, axisY).
Box TurnAboutAxis(const Box& box, float axisX, float axisY, float degrees);

// Half the box's extent along a unit `axis`.
float HalfExtentAlong(const Box& box, const engine::Vector3& axis);

// How far apart the boxes are along the axis that separates them most (their faces' normals and the
// cross products of their edges): a lower bound of their distance when positive, and minus the least depth
// by which they overlap when they do.
float Gap(const Box& a, const Box& b);

// Whether the boxes overlap, or come within `margin` of each other.
bool Overlap(const Box& a, const Box& b, float margin = 0.0f);

}  // namespace sim
