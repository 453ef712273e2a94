/*
 * Builds oriented boxes from colliders and measures the room between two of them by projecting
 * both on candidate separating axes. A collider's box comes from LocalBox in its object's frame,
 * Place carries it into the world, and TurnAboutAxis can then turn it further. Gap and Overlap
 * share one walk over the axes: Gap visits them all for the largest value, while Overlap stops at
 * the first that separates. Nothing is kept between calls.
 */
#include "tools/sim/Box.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/Euler.h"

namespace sim {

namespace {

struct Axes {
    engine::Vector3 v[3];
};

Axes AxesOf(const Box& box) {
    return {{box.rotation * engine::Vector3(1, 0, 0), box.rotation * engine::Vector3(0, 1, 0),
             box.rotation * engine::Vector3(0, 0, 1)}};
}

// Half the extent of the box projected on `axis`.
float Reach(const Box& box, const Axes& axes, const engine::Vector3& axis) {
    // The axis must be of unit length, or the reach is scaled with it. A box with halves of 1
    // turned 45 degrees about z reaches 0.707 + 0.707 = 1.414 along x.
    return box.half.x * std::abs(glm::dot(axes.v[0], axis)) +
           box.half.y * std::abs(glm::dot(axes.v[1], axis)) +
           box.half.z * std::abs(glm::dot(axes.v[2], axis));
}

// Calls `visit` with the gap between the boxes along each separating axis (the faces' normals, then the
// cross products of the edges) until it returns false.
template <typename Visit>
void EachAxisGap(const Box& a, const Box& b, Visit visit) {
    const Axes axesA = AxesOf(a), axesB = AxesOf(b);
    const engine::Vector3 between = b.center - a.center;
    // Returns true to go on to the next axis, false to end the walk.
    const auto along = [&](engine::Vector3 axis) {
        const float length = glm::length(axis);
        if (length < 1e-5f) return true;  // parallel edges: the face axes decide
        axis /= length;
        // Centres 5 apart with reaches 1 and 2 leave a gap of 2; centres 2 apart give -1, an
        // overlap of 1.
        return visit(std::abs(glm::dot(between, axis)) - Reach(a, axesA, axis) - Reach(b, axesB, axis));
    };
    for (const engine::Vector3& axis : axesA.v)
        if (!along(axis)) return;
    for (const engine::Vector3& axis : axesB.v)
        if (!along(axis)) return;
    for (const engine::Vector3& x : axesA.v)
        for (const engine::Vector3& y : axesB.v)
            if (!along(glm::cross(x, y))) return;
}

}  // namespace

float HalfExtentAlong(const Box& box, const engine::Vector3& axis) {
    return Reach(box, AxesOf(box), axis);
}

Box LocalBox(const engine::Collider& collider) {
    const engine::Collider::Shape shape = collider.shape();
    Box box;
    box.center = collider.center();
    switch (shape.kind) {
        case engine::Collider::Shape::Kind::Box:
            box.half = shape.halfExtents;
            break;
        case engine::Collider::Shape::Kind::Sphere:
            // The corners of this cube stick out of the sphere, so a gap measured to the box is
            // never larger than the true one.
            box.half = engine::Vector3(shape.radius);
            break;
        case engine::Collider::Shape::Kind::Capsule:
            box.half = engine::Vector3(shape.radius);
            // A capsule shorter than its diameter is still a full sphere, hence the lower limit of
            // one radius.
            box.half[shape.axis] = std::max(shape.radius, shape.height * 0.5f);
            break;
    }
    return box;
}

Box Place(const Box& local, const engine::Vector3& position, const engine::Quaternion& rotation,
          const engine::Vector3& scale) {
    // The centre is scaled before it is rotated, as scale acts in the object's own frame. The
    // absolute value keeps the halves positive under a mirroring scale.
    return {position + rotation * (local.center * scale), rotation * local.rotation,
            local.half * glm::abs(scale)};
}

Box TurnAboutAxis(const Box& box, float axisX, float axisY, float degrees) {
    const engine::Quaternion turn = engine::AngleAxis(degrees, engine::Vector3(0, 0, 1));
    // Taking z from the box's centre makes the offset flat, so the turn leaves depth unchanged:
    // (1, 0, 5) turned 90 degrees about (0, 0) lands on (0, 1, 5).
    const engine::Vector3 axis(axisX, axisY, box.center.z);
    return {axis + turn * (box.center - axis), turn * box.rotation, box.half};
}

float Gap(const Box& a, const Box& b) {
    float gap = -std::numeric_limits<float>::infinity();
    EachAxisGap(a, b, [&](float along) {
        gap = std::max(gap, along);
        return true;
    });
    return gap;
}

bool Overlap(const Box& a, const Box& b, float margin) {
    // Boxes farther apart than their corners reach never meet: most of the bot's questions end here.
    if (glm::length(b.center - a.center) > glm::length(a.half) + glm::length(b.half) + margin) return false;
    bool separated = false;
    EachAxisGap(a, b, [&](float along) {
        // The comparison is strict, so boxes that just touch count as overlapping at margin 0.
        separated = along > margin;
        return !separated;
    });
    return !separated;
}

}  // namespace sim
