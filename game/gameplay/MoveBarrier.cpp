#include "game/gameplay/MoveBarrier.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Euler.h"

namespace game {

namespace {

// The sine and cosine of a half angle, kept for the last one asked: obstacles that began turning together at
// one rate stand at the same angle in a step and ask for it one after another.
struct HalfTurn {
    double half = 0.0;
    float sin = 0.0f;
    float cos = 1.0f;
};
const HalfTurn& SinCos(double half) {
    thread_local HalfTurn last;
    if (half != last.half)
        last = {half, static_cast<float>(std::sin(half)), static_cast<float>(std::cos(half))};
    return last;
}

}  // namespace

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
    const HalfTurn& turn = SinCos(halfAngle_ * static_cast<double>(poseStep_ - startStep_));
    const engine::Quaternion turned(turn.cos, axis_.x * turn.sin, axis_.y * turn.sin, axis_.z * turn.sin);
    transform().SetLocalRotation(start_ * turned);
}

}  // namespace game
