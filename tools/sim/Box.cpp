#include "tools/sim/Box.h"

#include <cmath>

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
    return box.half.x * std::abs(glm::dot(axes.v[0], axis)) +
           box.half.y * std::abs(glm::dot(axes.v[1], axis)) +
           box.half.z * std::abs(glm::dot(axes.v[2], axis));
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
            box.half = engine::Vector3(shape.radius);
            break;
        case engine::Collider::Shape::Kind::Capsule:
            box.half = engine::Vector3(shape.radius);
            box.half[shape.axis] = std::max(shape.radius, shape.height * 0.5f);
            break;
    }
    return box;
}

Box Place(const Box& local, const engine::Vector3& position, const engine::Quaternion& rotation,
          const engine::Vector3& scale) {
    return {position + rotation * (local.center * scale), rotation * local.rotation,
            local.half * glm::abs(scale)};
}

Box TurnAboutAxis(const Box& box, float axisX, float axisY, float degrees) {
    const engine::Quaternion turn = engine::AngleAxis(degrees, engine::Vector3(0, 0, 1));
    const engine::Vector3 axis(axisX, axisY, box.center.z);
    return {axis + turn * (box.center - axis), turn * box.rotation, box.half};
}

bool Overlap(const Box& a, const Box& b, float margin) {
    const Axes axesA = AxesOf(a), axesB = AxesOf(b);
    const engine::Vector3 between = b.center - a.center;
    const auto separated = [&](engine::Vector3 axis) {
        const float length = glm::length(axis);
        if (length < 1e-5f) return false;  // parallel edges: the face axes decide
        axis /= length;
        return std::abs(glm::dot(between, axis)) > Reach(a, axesA, axis) + Reach(b, axesB, axis) + margin;
    };
    for (const engine::Vector3& axis : axesA.v)
        if (separated(axis)) return false;
    for (const engine::Vector3& axis : axesB.v)
        if (separated(axis)) return false;
    for (const engine::Vector3& x : axesA.v)
        for (const engine::Vector3& y : axesB.v)
            if (separated(glm::cross(x, y))) return false;
    return true;
}

}  // namespace sim
