/*
 * Turns requests from three static channels into a jump, a tweened flight or a per-frame follow.
 * Each request goes through ClearCameraTarget first, which drops the target and completes a
 * running flight. Requests are heard only between OnEnable and OnDisable, while Update does
 * nothing unless a target is set.
 */
#include "game/gameplay/CameraController.h"

#include "engine/core/Time.h"
#include "engine/math/Euler.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/Motion.h"

namespace game {

void CameraController::OnEnable() {
    SetTargetAction.Subscribe(*this, &CameraController::SetCameraTarget);
    SetCameraPositionAction.Subscribe(*this, &CameraController::SetCameraPosition);
    SetTweenCameraPositionAction.Subscribe(*this, &CameraController::SetTweenCameraPosition);
}

// The channels are static and outlive the component, so every subscription made in OnEnable needs
// its match here.
void CameraController::OnDisable() {
    SetTargetAction.Unsubscribe(*this, &CameraController::SetCameraTarget);
    SetCameraPositionAction.Unsubscribe(*this, &CameraController::SetCameraPosition);
    SetTweenCameraPositionAction.Unsubscribe(*this, &CameraController::SetTweenCameraPosition);
}

void CameraController::ClearCameraTarget() {
    // The target goes first: Complete runs the arrival action, which may set a new target, and
    // clearing afterwards would erase it.
    target = nullptr;
    // A flight ended early still arrives: its end pose and its arrival action. Completing a flight whose own
    // arrival action is running now does nothing more.
    if (camSequence.IsActive()) camSequence.Complete();
}

void CameraController::SetCameraTarget(engine::Transform& _target) {
    ClearCameraTarget();
    target = _target;
}

void CameraController::SetCameraPosition(engine::Vector3 _position, engine::Vector3 _euler) {
    ClearCameraTarget();
    transform().SetPosition(_position);
    transform().SetEulerAngles(_euler);
}

void CameraController::SetTweenCameraPosition(engine::Vector3 _position, engine::Vector3 _euler,
                                              std::function<void()> _action) {
    ClearCameraTarget();
    engine::Ref<CameraController> self(*this);
    camSequence = engine::Tweens::CreateSequence();
    // Move and turn start together, and arrival waits for the longer one: with 1.5 s and 1.0 s the
    // turn ends early and the action runs at 1.5 s. The flight's id is captured now, so the
    // callback can later tell this flight from a newer one.
    camSequence.Append(engine::DoMove(transform(), _position, cameraMoveDuration))
        .Join(engine::DoRotate(transform(), _euler, cameraRotateDuration))
        .SetTarget(*this)
        .OnComplete([self, flight = camSequence.id(), action = std::move(_action)] {
            if (action) action();
            // An arrival action may have started the next flight; that one stays.
            if (self && self->camSequence.id() == flight) self->camSequence = {};
        });
}

void CameraController::Update() {
    engine::Transform* followed = target.get();
    if (!followed) return;
    const float dt = engine::Time::deltaTime();
    engine::Transform& t = transform();
    // At rate 10 and a 0.02 s frame this closes 0.2 of the remaining gap; from 0.1 s upwards the
    // camera lands on the target's pose.
    t.SetRotation(motion::FollowRotation(t.rotation(), followed->rotation(), cameraTargetSpeedRotation, dt));
    t.SetPosition(motion::FollowPosition(t.position(), followed->position(), cameraTargetSpeed, dt));
}

}  // namespace game
