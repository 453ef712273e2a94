/*
 * Computes one frame's steering, tilt, advance and follow without keeping state: callers pass in
 * the current value and store the result. Turns go through StepToward, whose clamp stops a long
 * frame from overshooting.
 */
#include "game/gameplay/Motion.h"

#include "engine/math/Euler.h"
#include "engine/math/Mathf.h"

namespace game::motion {

Steering Steer(float horizontal, bool touching, float dx, float sensitivity, bool tutorialShown) {
    if (!touching) return {horizontal, 0, false};
    Steering s;
    // Not scaled by frame time, because dx is already a distance per frame: angle 10, dx 4 and
    // sensitivity 0.5 give 12.
    s.horizontal = horizontal + dx * sensitivity;
    s.direction = dx > 0.0f ? 1 : (dx < 0.0f ? -1 : 0);
    // Only the tutorial has a dead zone: dx 0.03 still gives direction 1 but leaves the hand
    // showing.
    s.hideTutorial = tutorialShown && (dx < -kTutorialDeadZone || dx > kTutorialDeadZone);
    return s;
}

engine::Quaternion RollTarget(float horizontal) {
    return engine::EulerToQuaternion(engine::Vector3(0.0f, 0.0f, -horizontal));
}

engine::Quaternion StepToward(const engine::Quaternion& current, const engine::Quaternion& target,
                              float factor) {
    return engine::NlerpShortest(current, target, engine::Mathf::Clamp01(factor));
}

// The factor applies per call, not per second: 0.1 while steering becomes 0.2 on the way back, and
// anything above 0.5 makes the return immediate through the clamp.
BoardTilt TiltFor(int direction, float maxAngleRotate, float rotateSpeedZedAvavo) {
    if (direction > 0) return {maxAngleRotate, rotateSpeedZedAvavo, 2};
    if (direction < 0) return {-maxAngleRotate, rotateSpeedZedAvavo, 1};
    return {0.0f, 2.0f * rotateSpeedZedAvavo, 0};
}

engine::Quaternion TiltBoard(const engine::Quaternion& current, const BoardTilt& tilt) {
    const engine::Vector3 e = engine::QuaternionToEuler(current);
    // The target reuses the current x and z, so yaw is the only angle with a gap to close.
    return StepToward(current, engine::EulerToQuaternion(engine::Vector3(e.x, tilt.yaw, e.z)), tilt.factor);
}

engine::Vector3 Advance(const engine::Vector3& position, const engine::Vector3& forward, float speed,
                        float seconds) {
    // The minus makes travel run against forward: with forward (0, 0, 1), speed 5 and 0.02 s, z
    // drops by 0.1.
    return position - forward * speed * seconds;
}

engine::Vector3 FollowPosition(const engine::Vector3& current, const engine::Vector3& target, float rate,
                               float dt) {
    return current + (target - current) * engine::Mathf::Clamp01(rate * dt);
}

engine::Quaternion FollowRotation(const engine::Quaternion& current, const engine::Quaternion& target,
                                  float rate, float dt) {
    return StepToward(current, target, rate * dt);
}

}  // namespace game::motion
