#include "game/gameplay/MoveBarrier.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Euler.h"

namespace game {

void MoveBarrier::Awake() {
    poseStep_ = engine::Time::fixedStepCount();
    Begin();
}

void MoveBarrier::OnEnable() {
    TurnToNow();
}

void MoveBarrier::FixedUpdate() {
    TurnToNow();
}

void MoveBarrier::Begin() {
    engine::Transform& t = transform();
    start_ = t.localRotation();
    startStep_ = poseStep_;
    speed_ = speedRotate;
    custom_ = customDirection;
    weights_ = customDirection ? direction : t.forward();
    // Euler angles applied in the object's own space: z, then x, then y.
    const engine::Quaternion step = engine::EulerToQuaternion(weights_ * speed_);
    const engine::Vector3 v(step.x, step.y, step.z);
    const float length = glm::length(v);
    axis_ = length > 0.0f ? v / length : engine::Vector3(0.0f);
    halfAngle_ = std::atan2(static_cast<double>(length), static_cast<double>(step.w));
}

void MoveBarrier::TurnToNow() {
    const engine::Vector3 weights = customDirection ? direction : weights_;
    if (speedRotate != speed_ || customDirection != custom_ || weights != weights_) Begin();
    poseStep_ = engine::Time::fixedStepCount();
    const double half = halfAngle_ * static_cast<double>(poseStep_ - startStep_);
    const auto s = static_cast<float>(std::sin(half));
    const engine::Quaternion turned(static_cast<float>(std::cos(half)), axis_.x * s, axis_.y * s,
                                    axis_.z * s);
    transform().SetLocalRotation(start_ * turned);
}

}  // namespace game
