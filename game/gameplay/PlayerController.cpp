/*
 * Turns channel messages, frame callbacks and trigger contacts into one run of the rider at a
 * time. StartMove mounts the body and hands BeginMove to the camera as its arrival callback; from
 * then on Update reads steering and rolls the root, and LateUpdate moves it. Two flags split the
 * work: the container's InGame admits steering and contacts, while isMove admits movement, so a
 * won run can coast with steering already off. StopMove ends the run, and the finish placement
 * follows from a routine. Tween callbacks that may outlive the rider hold a Ref and check it
 * first.
 */
#include "game/gameplay/PlayerController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Euler.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/tween/MaterialTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/audio/SoundManager.h"
#include "game/audio/VibrationController.h"
#include "game/core/DependencyContainer.h"
#include "game/core/GameManager.h"
#include "game/core/Tags.h"
#include "game/gameplay/CameraController.h"
#include "game/gameplay/Motion.h"
#include "game/gameplay/ZedavavoController.h"
#include "game/ui/GamePanelController.h"
#include "game/ui/UIController.h"

namespace game {

namespace {

// Material property that fades the body: 0 shows it in full, 1 makes it vanish.
constexpr const char* kDissolve = "_DissolveAmount";
constexpr std::int64_t kPulseMilliseconds = 30;

// Where the camera's start flight ends, relative to the rider's camera target.
const engine::Vector3 kStartFlightOffset{0.0f, 0.0f, 5.0f};

// Condition sent along with the board's engine sound. Its answer never changes, so the sound's end
// comes from the StopSomeSoundNow that StopMove raises.
bool AlwaysPlaying() {
    return true;
}

// Drops the message when nobody listens, so sound, panels and camera stay optional for the rider.
// The two parameter packs are deduced separately: a value only has to convert to the channel's
// parameter type, not match it.
template <typename... Args, typename... Values>
void RaiseIfHeard(const engine::Channel<Args...>& channel, Values&&... values) {
    if (channel.HasListeners()) channel.Raise(std::forward<Values>(values)...);
}

}  // namespace

// The parameter names are hashed once here, so the calls made during a run, some in each frame,
// pass integers instead of strings.
PlayerController::PlayerController()
    : BoardIdle(engine::Animator::StringToHash("board_idle")),
      Incline(engine::Animator::StringToHash("incline")),
      Dance(engine::Animator::StringToHash("dance")),
      JumpExit(engine::Animator::StringToHash("jump_exit")) {}

void PlayerController::Awake() {
    dependencyContainerSO->PlayerTransform = transform();
    dependencyContainerSO->PlayerController = *this;
    engine::Transform& bodyRoot = playerBodyRigidbody->transform();
    // The animator stays null when the body has no child or the child carries none; each later use
    // therefore tests it.
    if (bodyRoot.childCount() > 0)
        playerAnimator = bodyRoot.GetChild(0)->gameObject().GetComponent<engine::Animator>();
    if (particleSystemSpeed) particleSystemSpeed->Stop();
    // Must be read before the first run: the start boost and the win's slowdown both overwrite
    // moveSpeed, and this copy is what they return to.
    saveSpeed = moveSpeed;
    // A tween of zero seconds to 1: the body begins dissolved and stays unseen until
    // EffectShowPlayer brings it in.
    for (engine::Renderer* renderer : meshRenderersPlayerBody)
        engine::DoFloat(renderer->material(), kDissolve, 1.0f, 0.0f);
}

// The channels are static and outlive this component, so each subscription here needs its
// counterpart in OnDisable; add or remove them in pairs.
void PlayerController::OnEnable() {
    SetPlayerPositionAction.Subscribe(*this, &PlayerController::SetPlayerPosition);
    // The name is overloaded; the channel's single Transform parameter picks the version that
    // places the body at once, not the glide.
    SetPlayerBodyPositionAction.Subscribe(*this, &PlayerController::SetPlayerBodyPosition);
    EffectShowPlayerAction.Subscribe(*this, &PlayerController::EffectShowPlayer);
    HidePlayerBodyAction.Subscribe(*this, &PlayerController::HidePlayerBody);
    GameManager::LevelStartAction.Subscribe(*this, &PlayerController::StartMove);
}

void PlayerController::OnDisable() {
    SetPlayerPositionAction.Unsubscribe(*this, &PlayerController::SetPlayerPosition);
    SetPlayerBodyPositionAction.Unsubscribe(*this, &PlayerController::SetPlayerBodyPosition);
    EffectShowPlayerAction.Unsubscribe(*this, &PlayerController::EffectShowPlayer);
    HidePlayerBodyAction.Unsubscribe(*this, &PlayerController::HidePlayerBody);
    GameManager::LevelStartAction.Unsubscribe(*this, &PlayerController::StartMove);
}

// ---- each frame ----

void PlayerController::Update() {
    if (dependencyContainerSO->InGame) ReadSteering();
    // Both flags are needed. While the camera flies in, steering is read but must not roll the
    // rider yet; after a win the rider still moves, and a roll here would work against the
    // straightening tween.
    if (isMove && dependencyContainerSO->InGame) Rotate();
    BoardRotate();
}

void PlayerController::ReadSteering() {
    // Only the first touch steers; the roll of a movement is applied in the frame that reads it.
    const bool touching = engine::Input::touchCount() > 0;
    const float dx = touching ? engine::Input::GetTouch(0).deltaPosition.x : 0.0f;
    const motion::Steering s = motion::Steer(horizontal, touching, dx, currentHorizontalSensetivity,
                                             dependencyContainerSO->IsTutorialShow);
    // The roll is cumulative: the old value goes into Steer and the new one comes back, so it
    // persists between frames until BeginMove or the end of a win clears it.
    horizontal = s.horizontal;
    direction = s.direction;
    if (s.hideTutorial) RaiseIfHeard(GamePanelController::ShowTutorialAction, false);
}

void PlayerController::Rotate() {
    // No frame time enters the step. With rotateSpeed at 0.5, a roll that is 20 degrees short is
    // 10 short after one frame and 5 after two, whatever the frame rate.
    transform().SetRotation(
        motion::StepToward(transform().rotation(), motion::RollTarget(horizontal), rotateSpeed));
}

// Runs outside a run as well; with direction at 0 it keeps easing the board and the animator's
// incline toward rest.
void PlayerController::BoardRotate() {
    const motion::BoardTilt tilt = motion::TiltFor(direction, maxAngleRotate, rotateSpeedZedAvavo);
    zedavavoTransform->SetLocalRotation(motion::TiltBoard(zedavavoTransform->localRotation(), tilt));
    if (playerAnimator) playerAnimator->SetInteger(Incline, tilt.incline);
}

void PlayerController::LateUpdate() {
    // Tests isMove alone, not InGame, because the rider must go on rolling forward during the
    // win's slowdown. Running after Update, it moves with the roll of the same frame.
    if (isMove) Move();
}

void PlayerController::Move() {
    transform().SetPosition(
        motion::Advance(transform().position(), transform().forward(), moveSpeed, engine::Time::deltaTime()));
}

// ---- a run ----

void PlayerController::StartMove() {
    engine::Transform& body = playerBodyRigidbody->transform();
    // Keeps the world pose, so the body does not jump when its parent changes; the sequence below
    // then takes the local offset to zero. Timed from here, the move runs from 0.5 to 1.3 s and
    // the turn from 0.5 to 1.0 s.
    body.SetParent(zedavavoTransform, true);
    playerBodyRigidbody->SetIsKinematic(true);
    if (playerAnimator) {
        playerAnimator->SetBool(JumpExit, false);
        playerAnimator->SetBool(BoardIdle, true);
    }
    // The body settles onto the board.
    engine::Tweens::CreateSequence()
        .AppendInterval(0.5f)
        .Append(engine::DoLocalMove(body, engine::Vectors::zero, 0.8f))
        .Join(engine::DoLocalRotate(body, engine::Vectors::zero, 0.5f))
        .SetTarget(body);
    // BeginMove is reached only through the camera's arrival callback, so without a listening
    // camera the body is mounted but the rider stays put.
    if (!CameraController::SetTweenCameraPositionAction.HasListeners()) return;
    engine::Ref<PlayerController> self(*this);
    CameraController::SetTweenCameraPositionAction.Raise(cameraTarget->position() + kStartFlightOffset,
                                                         cameraTarget->eulerAngles(), [self] {
                                                             if (self) self->BeginMove();
                                                         });
}

void PlayerController::BeginMove() {
    RaiseIfHeard(CameraController::SetTargetAction, *cameraTarget);
    horizontal = 0.0f;  // steering made during the camera's flight is forgotten
    // The tween is kept so that StopMove can end it early; a run may finish before the five
    // seconds are over.
    speedTween = engine::Tweens::FromTo(kStartSpeed, saveSpeed, kBoostSeconds, [this](float v) {
                     moveSpeed = v;
                 }).SetTarget(*this);
    RaiseIfHeard(SoundManager::PlaySomeSoundContinuous, SoundType::BoardEngine,
                 std::function<bool()>(AlwaysPlaying));
    isMove = true;
    if (particleSystemSpeed) particleSystemSpeed->Play();
    VibrationController::Vibrate(kPulseMilliseconds);
    RaiseIfHeard(UIController::ShowUIPanelAloneAction, UIPanelType::Game);
}

void PlayerController::StopMove(LevelResult levelResult) {
    // Cleared before anything else: OnTriggerEnter tests it, so a barrier and the finish touched
    // together end the run once, by the contact reported first.
    dependencyContainerSO->InGame = false;
    direction = 0;
    zedavavoTransform->SetLocalEulerAngles(engine::Vectors::zero);
    // A boost still running would go on writing moveSpeed and fight the reset or slowdown below.
    speedTween.Kill();

    if (levelResult == LevelResult::Lose) {
        if (playerAnimator) playerAnimator->Rebind();
        RaiseIfHeard(SoundManager::StopSomeSoundNow, SoundType::BoardEngine);
        isMove = false;
        moveSpeed = saveSpeed;
        if (particleSystemSpeed) particleSystemSpeed->Stop();
        RaiseIfHeard(UIController::ShowUIPanelAloneAction, UIPanelType::None);
        // Raised last, so its handlers find the rider stopped and the cruising speed restored.
        RaiseIfHeard(GameManager::LevelFinishAction, LevelResult::Lose);
        return;
    }

    RaiseIfHeard(UIController::ShowUIPanelAloneAction, UIPanelType::None);
    engine::Ref<PlayerController> self(*this);
    engine::Tween straighten =
        engine::DoRotate(transform(), engine::Vectors::zero, kWinStraightenSeconds).OnComplete([self] {
            // The rider, its container or the finish camera may be gone two seconds later; each is
            // tested, and the flight is simply left out.
            const DependencyContainer* state = self ? self->dependencyContainerSO : nullptr;
            engine::Transform* finishCamera = state ? state->FinishCameraPosition.get() : nullptr;
            if (finishCamera && CameraController::SetTweenCameraPositionAction.HasListeners())
                CameraController::SetTweenCameraPositionAction.Raise(finishCamera->position(),
                                                                     finishCamera->eulerAngles(), nullptr);
        });
    engine::Tween slowDown =
        engine::Tweens::To<float>([this] { return moveSpeed; }, [this](float v) { moveSpeed = v; }, 0.0f,
                                  kWinSlowdownSeconds)
            .SetTarget(*this);
    // Both tweens start together, so the sequence lasts as long as the longer one: the camera
    // leaves at 2.0 s, while the dance and the Win message wait for 3.2 s.
    engine::Tweens::CreateSequence().Append(straighten).Join(slowDown).SetTarget(*this).OnComplete([self] {
        if (!self) return;
        PlayerController& p = *self;
        RaiseIfHeard(SoundManager::StopSomeSoundNow, SoundType::BoardEngine);
        if (p.playerAnimator) {
            p.playerAnimator->SetBool(p.JumpExit, true);
            p.playerAnimator->SetBool(p.BoardIdle, false);
            p.playerAnimator->SetBool(p.Dance, true);
        }
        engine::StartRoutine(p, p.WaitToHideZedavavo(kFinishPlacementDelay));
        p.isMove = false;
        p.horizontal = 0.0f;
        // The slowdown left the speed at 0. It is restored only together with switching isMove
        // off, or the rider would set off again.
        p.moveSpeed = p.saveSpeed;
        if (p.particleSystemSpeed) p.particleSystemSpeed->Stop();
        RaiseIfHeard(GameManager::LevelFinishAction, LevelResult::Win);
    });
}

void PlayerController::OnTriggerEnter(engine::Collider& other) {
    if (!dependencyContainerSO->InGame) return;
    const engine::GameObject& touched = other.gameObject();
    if (touched.CompareTag(Tags::Barrier)) {
        if (!barrierEndsRun) return;
        // The body is thrown off before StopMove, while the root still has the pose of the impact.
        PlayerDestruction();
        StopMove(LevelResult::Lose);
    } else if (touched.CompareTag(Tags::Finish)) {
        StopMove(LevelResult::Win);
    }
}

// ---- the body ----

void PlayerController::DetachBody() {
    playerBodyRigidbody->transform().SetParent(nullptr, true);
}

// Covers the bones and the colliders only. The body's root rigid body is made kinematic by the
// callers, before they come here.
void PlayerController::MakeBonesKinematic() {
    for (engine::Rigidbody* bone : ragdollRigidbodys) bone->SetIsKinematic(true);
    SetBodyColliders(false);
}

void PlayerController::SetBodyColliders(bool on) {
    // While the body rides kinematic its colliders meet nothing that answers (the level's triggers listen
    // for the rider's own trigger only): they stay out of the physics world until the ragdoll falls.
    const auto set = [on](engine::Rigidbody* rb) {
        if (!rb) return;
        for (engine::Collider* c : rb->gameObject().GetComponents<engine::Collider>()) c->SetEnabled(on);
    };
    set(playerBodyRigidbody);
    for (engine::Rigidbody* bone : ragdollRigidbodys) set(bone);
}

void PlayerController::PlayerDestruction() {
    VibrationController::Vibrate(kPulseMilliseconds);
    RaiseIfHeard(SoundManager::PlaySomeSoundOnce, SoundType::PlayerFall);
    DetachBody();
    SetBodyColliders(true);
    playerBodyRigidbody->SetIsKinematic(false);
    // An enabled animator would keep posing the bones and override the physics.
    if (playerAnimator) playerAnimator->SetEnabled(false);
    // The hit is found in a physics step, where deltaTime reads the fixed step: the push scales with the
    // duration of the frame itself.
    const float frameTime = engine::Time::unscaledDeltaTime() * engine::Time::timeScale();
    // With the default force of 50, a frame of 0.02 s at normal time scale gives an impulse of 1
    // along negative z for each bone.
    const engine::Vector3 push(0.0f, 0.0f, -destructionForce * frameTime);
    for (engine::Rigidbody* bone : ragdollRigidbodys) {
        // Has to precede AddForce, since a kinematic body ignores forces. Gravity is off, so the
        // bones are carried by the push rather than pulled down.
        bone->SetIsKinematic(false);
        bone->SetUseGravity(false);
        bone->AddForce(push, engine::ForceMode::Impulse);
    }
}

void PlayerController::HidePlayerBody() {
    for (engine::Renderer* renderer : meshRenderersPlayerBody) {
        engine::Material& material = renderer->material();
        // Completes the material's own tweens first, so that an earlier fade does not write the
        // same property against the new one.
        engine::Tweens::Complete(material);
        engine::DoFloat(material, kDissolve, 1.0f, kHideEffectSeconds);
    }
    if (trail) trail->SetEnabled(false);
}

void PlayerController::EffectShowPlayer() {
    if (sequenceShow.IsActive()) sequenceShow.Complete();
    sequenceShow = engine::Tweens::CreateSequence();
    for (engine::Renderer* renderer : meshRenderersPlayerBody)
        sequenceShow.Join(engine::DoFloat(renderer->material(), kDissolve, 0.0f, showEffectDuration));
    engine::Ref<PlayerController> self(*this);
    sequenceShow.SetTarget(*this).OnComplete([self] {
        if (!self || !self->trail) return;
        // The trail returns only once the body is fully visible, and is emptied first, so that no
        // streak is drawn from where it was before.
        self->trail->Clear();
        self->trail->SetEnabled(true);
    });
}

void PlayerController::SetPlayerPosition(engine::Transform& _transform) {
    transform().SetPosition(_transform.position());
    transform().SetEulerAngles(_transform.eulerAngles());
}

// Undoes PlayerDestruction: the animator is reset and enabled again, and the bones stop being
// simulated.
void PlayerController::SetPlayerBodyPosition(engine::Transform& _transform) {
    if (playerAnimator) playerAnimator->Rebind();
    DetachBody();
    playerBodyRigidbody->SetIsKinematic(true);
    engine::Transform& body = playerBodyRigidbody->transform();
    body.SetPosition(_transform.position());
    body.SetEulerAngles(_transform.eulerAngles());
    if (playerAnimator) playerAnimator->SetEnabled(true);
    MakeBonesKinematic();
}

void PlayerController::SetPlayerBodyPosition(engine::Transform& _transform, std::function<void()> _action) {
    DetachBody();
    playerBodyRigidbody->SetIsKinematic(true);
    engine::Transform& body = playerBodyRigidbody->transform();
    // The target's position and angles are read now, so the glide does not follow a transform that
    // moves later.
    engine::Tweens::CreateSequence()
        .Append(engine::DoMove(body, _transform.position(), kGlideSeconds))
        .Join(engine::DoRotate(body, _transform.eulerAngles(), kGlideSeconds))
        .SetTarget(body)
        .OnComplete([action = std::move(_action)] {
            if (action) action();
        });
    if (playerAnimator) playerAnimator->SetEnabled(true);
    MakeBonesKinematic();
}

engine::Routine PlayerController::WaitToHideZedavavo(float delay) {
    co_await engine::WaitForSecondsRealtime(delay);
    RaiseIfHeard(ZedavavoController::HideBoardAtion);
    // Looked up after the wait, so the point registered by then counts; without one the body stays
    // where it is. At normal time scale the glide ends about 4 s after the finish is touched: 3.2
    // + 0.5 + 0.3.
    if (engine::Transform* finish = dependencyContainerSO->PlayerFinishPoint.get())
        SetPlayerBodyPosition(*finish, nullptr);
}

}  // namespace game
