#pragma once
// The camera rig, on the scene's camera object. Nothing else moves the camera: other components ask through
// the three channels below, and every request first ends what went before (a follow target is dropped, a
// flight still running jumps to its end and runs its arrival action).
//
// States: still (no target, no flight), flying (a flight runs), following (a target is set). The follow
// runs in Update, so the camera chases the target's pose as it was when the last frame ended.

#include <functional>

#include "engine/core/Channel.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/tween/Sequence.h"

namespace game {

class CameraController : public engine::Component {
  public:
    // Completes any camera move, then follows the transform.
    static inline engine::Channel<engine::Transform&> SetTargetAction;
    // Position and Euler angles: stops following, completes any move, jumps to the pose.
    static inline engine::Channel<engine::Vector3, engine::Vector3> SetCameraPositionAction;
    // Position, Euler angles and an arrival callback (may be empty): flies to the pose, then calls it.
    static inline engine::Channel<engine::Vector3, engine::Vector3, std::function<void()>>
        SetTweenCameraPositionAction;

    // Follow rate of the position, per second.
    float cameraTargetSpeed = 10.0f;
    // Follow rate of the rotation, per second.
    float cameraTargetSpeedRotation = 10.0f;
    // Seconds of a flight's move.
    float cameraMoveDuration = 1.5f;
    // Seconds of a flight's turn.
    float cameraRotateDuration = 1.0f;

    void SetCameraTarget(engine::Transform& _target);
    // Drops the follow target and completes a flight in progress (its arrival action runs).
    void ClearCameraTarget();
    void SetCameraPosition(engine::Vector3 _position, engine::Vector3 _euler);
    void SetTweenCameraPosition(engine::Vector3 _position, engine::Vector3 _euler,
                                std::function<void()> _action);

    // The followed transform (null when none, or once it was destroyed) and whether a flight runs.
    engine::Transform* Target() const { return target.get(); }
    bool IsFlying() const { return camSequence.IsActive(); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    engine::Ref<engine::Transform> target;
    engine::Sequence camSequence;
};

}  // namespace game
