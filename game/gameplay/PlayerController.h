#pragma once
// The rider, on the rider's root object: starts a run when a level starts, advances along its own negative
// forward axis, is steered by the first finger's sideways movement (which rolls the root about the world z
// axis and tilts the board), and stops on a win or a loss. It also owns the body: the ragdoll fall, the
// body's dissolve in and out, and placing the body and the root.
//
// Below the root the scene puts the board (`zedavavoTransform`, which carries the body while riding), the
// camera's follow point (`cameraTarget`), the body's root rigid body with the animator on its first child,
// the trail and the speed lines. The root carries the rider's trigger: "Barrier" throws the body off and
// loses, "Finish" wins, both only while a run is in game.
//
// States: idle → starting (the camera flies in; InGame, not moving) → running (moving) → idle on a loss, or
// → finishing (3.2 s of slowing down, no steering) → idle on a win.

#include <functional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Channel.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tasks/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/core/Enums.h"

namespace game {

class DependencyContainer;

class PlayerController : public engine::Component {
  public:
    // The rider takes the transform's world position and rotation.
    static inline engine::Channel<engine::Transform&> SetPlayerPositionAction;
    // Detaches the body from the board and places it at the transform.
    static inline engine::Channel<engine::Transform&> SetPlayerBodyPositionAction;
    // The body's appear effect.
    static inline engine::Channel<> EffectShowPlayerAction;
    // The body's disappear effect, trail off.
    static inline engine::Channel<> HidePlayerBodyAction;

    // The run's start boost: the speed the rider begins at, settling to the cruising speed over
    // kBoostSeconds.
    static constexpr float kStartSpeed = 30.0f;
    static constexpr float kBoostSeconds = 5.0f;
    // The win: the straightening (and then the camera's flight to the finish) and the deceleration to rest.
    static constexpr float kWinStraightenSeconds = 2.0f;
    static constexpr float kWinSlowdownSeconds = 3.2f;
    // Seconds of real time from the dance's start to the finish placement.
    static constexpr float kFinishPlacementDelay = 0.5f;
    // The body's dissolve-out and glide.
    static constexpr float kHideEffectSeconds = 2.0f;
    static constexpr float kGlideSeconds = 0.3f;

    PlayerController();

    // Configuration (the scene sets these before the component wakes).
    DependencyContainer* dependencyContainerSO = nullptr;
    // True while the rider advances; gates Move and Rotate.
    bool isMove = false;
    // Current forward speed in units per second; its value at creation becomes the cruising speed.
    float moveSpeed = 0.2f;
    // Fraction of the remaining roll closed per frame.
    float rotateSpeed = 0.5f;
    // Strength of the ragdoll push.
    float destructionForce = 50.0f;
    // A second sensitivity value that steering does not read.
    float currentHorizontalSensetivityEditor = 10.0f;
    // Degrees of roll per pixel of sideways finger movement.
    float currentHorizontalSensetivity = 1.0f;
    // Seconds of the body's dissolve-in.
    float showEffectDuration = 2.0f;
    // Board yaw in degrees while the finger moves.
    float maxAngleRotate = 14.0f;
    // Fraction of the remaining board yaw closed per frame.
    float rotateSpeedZedAvavo = 10.0f;
    // A barrier's touch throws the body off and loses the run; off, the rider rides on through it (the
    // benchmarks count contacts over a whole ride).
    bool barrierEndsRun = true;
    engine::Transform* cameraTarget = nullptr;
    engine::Rigidbody* playerBodyRigidbody = nullptr;
    std::vector<engine::Rigidbody*> ragdollRigidbodys;
    engine::TrailRenderer* trail = nullptr;
    engine::Transform* zedavavoTransform = nullptr;
    engine::ParticleSystem* particleSystemSpeed = nullptr;
    std::vector<engine::Renderer*> meshRenderersPlayerBody;

    engine::Transform& ZedavavoTransform() const { return *zedavavoTransform; }

    // Handler of GameManager.LevelStartAction: mounts the body on the board and flies the camera in; the
    // rider begins to move when the flight arrives.
    void StartMove();
    // Ends a run with Win or Lose.
    void StopMove(LevelResult levelResult);
    void Move();
    void Rotate();
    void BoardRotate();

    // Throws the body off as a ragdoll pushed along the direction of travel.
    void PlayerDestruction();
    void EffectShowPlayer();
    void HidePlayerBody();
    void SetPlayerPosition(engine::Transform& _transform);
    // Places the body at the transform at once, animated and kinematic again.
    void SetPlayerBodyPosition(engine::Transform& _transform);
    // Glides the body there in 0.3 s, keeping the animation that plays; then runs the callback (may be
    // empty).
    void SetPlayerBodyPosition(engine::Transform& _transform, std::function<void()> _action);
    // After `delay` seconds of real time: the board dissolves away and the body glides to the finish point.
    engine::Routine WaitToHideZedavavo(float delay);

    // Run-time state (read only).
    float SaveSpeed() const { return saveSpeed; }
    float Horizontal() const { return horizontal; }
    int Direction() const { return direction; }
    engine::Animator* PlayerAnimator() const { return playerAnimator; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

  private:
    // The camera's arrival action of the start flight.
    void BeginMove();
    void ReadSteering();
    void DetachBody();
    void MakeBonesKinematic();
    void SetBodyColliders(bool on);

    float saveSpeed = 0.0f;
    float horizontal = 0.0f;
    int direction = 0;
    engine::Animator* playerAnimator = nullptr;
    engine::Sequence sequenceShow;
    // The start boost's speed tween: ended when the run stops, so that the speed is the cruise from then on.
    engine::Tween speedTween;
    const int BoardIdle;
    const int Incline;
    const int Dance;
    const int JumpExit;
};

}  // namespace game
