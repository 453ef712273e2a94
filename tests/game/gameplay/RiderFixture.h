/*
 * Holds the scene, the loop and the helpers that the rider tests share, so that a test only says
 * what happens and when. The constructor ties input, tweens, tasks, physics and animators to the
 * loop's phases, Build creates the objects, and the start helpers and frame steps then drive them.
 * Much of this is static engine state, which is why it is reset before and after each test.
 * RaiseTrace turns channel raises into text lines that can be compared in order. The pointers to
 * the rider, camera and trace are null until Build has run.
 */
#pragma once
// A small rider scene on a virtual clock: the rider root with its trigger, board, camera target, trail and
// speed lines; a body of three bones under an animator; a camera rig; the run state; and a trace of every
// channel raise the rider makes. Frames are 20 ms, one fixed step each.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/Animators.h"
#include "engine/core/Channel.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/core/ScopedConnection.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/services/Vibrator.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tween/Tweens.h"
#include "game/audio/SoundManager.h"
#include "game/core/DependencyContainer.h"
#include "game/core/GameManager.h"
#include "game/gameplay/CameraController.h"
#include "game/gameplay/PlayerController.h"
#include "game/gameplay/ZedavavoController.h"
#include "game/ui/GamePanelController.h"
#include "game/ui/UIController.h"

namespace rider_testing {

using engine::Vector3;
using game::PlayerController;

// Writes every raise of the channels the rider raises, with its payload, in order.
class RaiseTrace : public engine::Component {
  public:
    // One line for each raise, oldest first. Tests clear it to leave out what came before the part
    // they check.
    std::vector<std::string> lines;

    // Tied to being enabled, so a test can take the trace off the channels by disabling it.
    void OnEnable() override {
        game::GameManager::LevelFinishAction.Subscribe(*this, &RaiseTrace::LevelFinish);
        game::UIController::ShowUIPanelAloneAction.Subscribe(*this, &RaiseTrace::PanelAlone);
        game::SoundManager::PlaySomeSoundContinuous.Subscribe(*this, &RaiseTrace::SoundLoop);
        game::SoundManager::StopSomeSoundNow.Subscribe(*this, &RaiseTrace::SoundStop);
        game::SoundManager::PlaySomeSoundOnce.Subscribe(*this, &RaiseTrace::SoundOnce);
        game::GamePanelController::ShowTutorialAction.Subscribe(*this, &RaiseTrace::Tutorial);
        game::CameraController::SetTargetAction.Subscribe(*this, &RaiseTrace::CameraTarget);
        game::CameraController::SetTweenCameraPositionAction.Subscribe(*this, &RaiseTrace::CameraFlight);
        game::ZedavavoController::HideBoardAtion.Subscribe(*this, &RaiseTrace::HideBoard);
    }
    // Must mirror OnEnable line by line: a subscription left behind is counted when the fixture is
    // torn down and fails the test.
    void OnDisable() override {
        game::GameManager::LevelFinishAction.Unsubscribe(*this, &RaiseTrace::LevelFinish);
        game::UIController::ShowUIPanelAloneAction.Unsubscribe(*this, &RaiseTrace::PanelAlone);
        game::SoundManager::PlaySomeSoundContinuous.Unsubscribe(*this, &RaiseTrace::SoundLoop);
        game::SoundManager::StopSomeSoundNow.Unsubscribe(*this, &RaiseTrace::SoundStop);
        game::SoundManager::PlaySomeSoundOnce.Unsubscribe(*this, &RaiseTrace::SoundOnce);
        game::GamePanelController::ShowTutorialAction.Unsubscribe(*this, &RaiseTrace::Tutorial);
        game::CameraController::SetTargetAction.Unsubscribe(*this, &RaiseTrace::CameraTarget);
        game::CameraController::SetTweenCameraPositionAction.Unsubscribe(*this, &RaiseTrace::CameraFlight);
        game::ZedavavoController::HideBoardAtion.Unsubscribe(*this, &RaiseTrace::HideBoard);
    }
    // Index of the first line equal to `line`, or -1.
    int Find(const std::string& line) const {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == line) return static_cast<int>(i);
        // A valid index can be 0, so callers compare with -1 or test for less than 0, not for
        // truth.
        return -1;
    }

  private:
    void LevelFinish(game::LevelResult r) { lines.push_back("LevelFinish " + std::string(ToString(r))); }
    void PanelAlone(game::UIPanelType p) { lines.push_back("PanelAlone " + std::string(ToString(p))); }
    void SoundLoop(game::SoundType s, std::function<bool()> c) {
        // The condition is asked once, at the raise: true gives "always", false gives "ends". It
        // is tested for being set first, because calling an empty std::function throws.
        lines.push_back("SoundLoop " + std::string(ToString(s)) + (c && c() ? " always" : " ends"));
    }
    void SoundStop(game::SoundType s) { lines.push_back("SoundStop " + std::string(ToString(s))); }
    void SoundOnce(game::SoundType s) { lines.push_back("SoundOnce " + std::string(ToString(s))); }
    void Tutorial(bool shown) { lines.push_back(shown ? "Tutorial show" : "Tutorial hide"); }
    // The second word is the object's name, so the fixture's own target gives "CameraTarget
    // CameraTarget".
    void CameraTarget(engine::Transform& t) { lines.push_back("CameraTarget " + t.gameObject().name()); }
    void CameraFlight(Vector3, Vector3, std::function<void()> action) {
        // The callback is only noted, not called. Calling it here would start the rider at once
        // instead of at the camera's arrival.
        lines.push_back(action ? "CameraFlight with arrival" : "CameraFlight");
    }
    void HideBoard() { lines.push_back("HideBoard"); }
};

class RiderScene : public ::testing::Test {
  protected:
    // Also the length of the fixed step, so a default frame runs one physics step and a frame of
    // 0.04 s runs two.
    static constexpr float kFrame = 0.02f;

    RiderScene() {
        // These values are static and could still hold what an earlier test left, such as a scale
        // of 0.5.
        engine::Time::SetTimeScale(1.0f);
        engine::Time::SetFixedDeltaTime(kFrame);
        engine::Input::Reset();
        // The connections are kept in a member so that the handlers stay tied to the loop for the
        // whole test.
        phases.push_back(loop.AddPhaseHandler(engine::Phase::Input,
                                              [](const engine::FrameTime&) { engine::Input::BeginFrame(); }));
        phases.push_back(loop.AddPhaseHandler(engine::Phase::Tweens, &engine::Tweens::Update));
        phases.push_back(loop.AddPhaseHandler(engine::Phase::Tasks, &engine::TaskScheduler::Run));
        phases.push_back(loop.AddPhaseHandler(engine::Phase::Physics, engine::PhysicsWorld::Of(scene),
                                              &engine::PhysicsWorld::Step));
        phases.push_back(loop.AddPhaseHandler(engine::Phase::Animators, engine::Animators::Of(scene),
                                              &engine::Animators::Evaluate));
        auto backend = std::make_unique<engine::RecordingVibrator>();
        // Taken before the move, which leaves the unique_ptr empty. Ownership goes to the vibrator
        // service, and tests read the calls through this pointer.
        vibrator = backend.get();
        engine::Vibrator::Use(std::move(backend));
    }
    ~RiderScene() override {
        // Comes before the count below, because components unsubscribe when they are destroyed.
        // Left to the member's own destructor, the scene would still hold its listeners at the
        // check.
        scene.Clear();
        EXPECT_EQ(engine::ChannelBase::TotalListenerCount(), 0u) << "a subscription outlived its component";
        engine::Tweens::Reset();
        engine::TaskScheduler::Reset();
        engine::Input::Reset();
        engine::Vibrator::Use(nullptr);
        engine::Time::SetTimeScale(1.0f);
    }

    // Builds the rider (fields set before it wakes), the camera rig with `withCamera`, and a trace.
    void Build(bool withCamera = true) {
        // Created first, so it already listens when the rider wakes and would record a raise made
        // at that moment.
        trace = &scene.CreateGameObject("Trace").AddComponent<RaiseTrace>();
        if (withCamera) {
            engine::GameObject& cam = scene.CreateGameObject("Camera");
            cam.transform().SetPosition(Vector3(0.0f, 10.0f, 30.0f));
            camera = &cam.AddComponent<game::CameraController>();
        }
        finishCamera = &scene.CreateGameObject("FinishCamera").transform();
        finishCamera->SetPosition(Vector3(3.0f, 4.0f, -40.0f));
        finishPoint = &scene.CreateGameObject("FinishPoint").transform();
        finishPoint->SetPosition(Vector3(0.0f, 0.0f, -50.0f));
        finishPoint->SetEulerAngles(Vector3(0.0f, 180.0f, 0.0f));
        // The finish places are in the run state before the rider exists, so it can read them from
        // its first moment.
        state.FinishCameraPosition = *finishCamera;
        state.PlayerFinishPoint = *finishPoint;
        scene.Instantiate(engine::Prefab(
            "Rider", [this](engine::Scene& s, engine::Transform* parent) -> engine::GameObject& {
                return BuildRider(s, parent);
            }));
    }

    // Appends to the lists of bones and renderers, so a test that builds twice must clear both in
    // between.
    engine::GameObject& BuildRider(engine::Scene& s, engine::Transform* parent) {
        engine::GameObject& root = s.CreateGameObject("Rider", parent);
        root.SetTag("Player");
        // Kinematic: the rider is moved by its own code and not by forces, yet still takes part in
        // trigger contacts.
        root.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        auto& trigger = root.AddComponent<engine::BoxCollider>();
        trigger.SetIsTrigger(true);
        engine::GameObject& board = s.CreateGameObject("Board", &root.transform());
        board.transform().SetLocalPosition(Vector3(0.0f, -2.0f, 0.0f));
        engine::GameObject& target = s.CreateGameObject("CameraTarget", &root.transform());
        target.transform().SetLocalPosition(Vector3(0.0f, 1.0f, 6.0f));
        engine::GameObject& trailObject = s.CreateGameObject("Trail", &board.transform());
        auto& trailRenderer = trailObject.AddComponent<engine::TrailRenderer>();
        engine::GameObject& speed = s.CreateGameObject("SpeedLines", &root.transform());
        auto& lines = speed.AddComponent<engine::ParticleSystem>();
        // Kept silent on waking, so that finding it playing shows that the rider started it.
        lines.main.playOnAwake = false;

        // The body: a root rigid body, the animator's object first, three bones in a chain below it.
        engine::GameObject& body = s.CreateGameObject("Body");
        // Off to the side, so that mounting the board is a real move and not already done.
        body.transform().SetPosition(Vector3(5.0f, 0.0f, 0.0f));
        auto& bodyRb = body.AddComponent<engine::Rigidbody>();
        bodyRb.SetIsKinematic(true);
        bodyRb.SetUseGravity(false);
        engine::GameObject& armature = s.CreateGameObject("Armature", &body.transform());
        auto& animator = armature.AddComponent<engine::Animator>();
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddBool("board_idle");
        controller->AddInt("incline");
        controller->AddBool("dance");
        controller->AddBool("jump_exit");
        // The idle clip holds every bone straight, so that a rebind puts them back.
        auto idle = std::make_shared<engine::AnimationClip>("idle", true);
        std::string path;
        for (int i = 0; i < 3; ++i) {
            // Gives Bone0, then Bone0/Bone1, then Bone0/Bone1/Bone2, counted from the animator's
            // object. The names and nesting in the loop below must match these paths, or the clip
            // would move nothing.
            path += (i ? "/Bone" : "Bone") + std::to_string(i);
            idle->AddRotationKey(path, 0.0f, engine::kIdentityRotation);
        }
        controller->AddState("idle", idle);
        engine::Transform* boneParent = &armature.transform();
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& bone = s.CreateGameObject("Bone" + std::to_string(i), boneParent);
            // Each bone sits 0.5 above its parent, so the three stand at 0.5, 1.0 and 1.5 over the
            // body's root.
            bone.transform().SetLocalPosition(Vector3(0.0f, 0.5f, 0.0f));
            auto& capsule = bone.AddComponent<engine::CapsuleCollider>();
            capsule.SetRadius(0.1f);
            capsule.SetHeight(0.45f);
            auto& rb = bone.AddComponent<engine::Rigidbody>();
            rb.SetIsKinematic(true);
            // Ties each bone to the one before it. The first has no joint, which relies on the
            // list being empty when the build begins.
            if (!bones.empty()) bone.AddComponent<engine::CharacterJoint>().SetConnectedBody(bones.back());
            bones.push_back(&rb);
            boneParent = &bone.transform();
        }
        // Set once the bones are there, so that the paths in the clip have objects to lead to.
        animator.SetController(controller);
        for (int i = 0; i < 2; ++i) {
            // Two renderers, so that the tests can see a dissolve reach the whole list and not
            // just its first entry.
            engine::GameObject& skin = s.CreateGameObject("Skin" + std::to_string(i), &body.transform());
            bodyRenderers.push_back(&skin.AddComponent<engine::MeshRenderer>());
        }

        // Added last, when everything its fields point to has been made.
        rider = &root.AddComponent<PlayerController>();
        rider->dependencyContainerSO = &state;
        // This becomes the cruise speed, which the tests read back through SaveSpeed.
        rider->moveSpeed = 12.0f;
        rider->cameraTarget = &target.transform();
        rider->playerBodyRigidbody = &bodyRb;
        rider->ragdollRigidbodys = bones;
        rider->trail = &trailRenderer;
        rider->zedavavoTransform = &board.transform();
        rider->particleSystemSpeed = &lines;
        rider->meshRenderersPlayerBody = {bodyRenderers.begin(), bodyRenderers.end()};
        return root;
    }

    void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) loop.RunFrame(dt);
    }
    // Rounds to the nearest frame: 0.12 / 0.02 may come out just under 6, and a plain cast would
    // then run only 5.
    void Seconds(float seconds, float dt = kFrame) { Frames(static_cast<int>(seconds / dt + 0.5f), dt); }

    // A level start as the game flow makes it: InGame first, then the channel.
    void StartLevel() {
        state.InGame = true;
        game::GameManager::LevelStartAction.Raise();
    }
    // The start, then the camera's 1.5 s flight: the rider moves from here on.
    void StartRunning() {
        StartLevel();
        Seconds(1.5f);
        // One more frame, because 75 steps of 0.02 can add up to slightly less than 1.5 and leave
        // the flight unfinished.
        Frames(1);
        // A failed ASSERT leaves only this helper. The calling test goes on, with the failure
        // recorded.
        ASSERT_TRUE(rider->isMove);
    }

    // A static trigger with the tag, around the rider now.
    engine::GameObject& TriggerAtRider(const char* tag) {
        engine::GameObject& go = scene.CreateGameObject(tag);
        go.SetTag(tag);
        // The rider travels along -z, so the box lies slightly ahead. It is 4 deep and reaches
        // from 2.4 in front to 1.6 behind, which keeps the rider inside it for the next frame's
        // move.
        go.transform().SetPosition(rider->transform().position() + Vector3(0.0f, 0.0f, -0.4f));
        auto& box = go.AddComponent<engine::BoxCollider>();
        box.SetIsTrigger(true);
        box.SetSize(Vector3(4.0f));
        return go;
    }

    // 0 is a fully visible body and 1 a fully dissolved one.
    float Dissolve(engine::Renderer& r) { return r.material().GetFloat("_DissolveAmount"); }

    engine::Scene scene;
    engine::VirtualClock clock;
    engine::Loop loop{scene, clock};
    // Declared after the loop and so destroyed before it: the handlers are released while the loop
    // still exists.
    std::vector<engine::ScopedConnection> phases;
    // The rider keeps a pointer to this. Members are destroyed in reverse order, so it goes before
    // the scene does, but the destructor has already cleared the rider out by then.
    game::DependencyContainer state;
    engine::RecordingVibrator* vibrator = nullptr;
    // The scene owns what this and the next two pointers refer to. Clearing the scene leaves them
    // dangling until the next Build.
    RaiseTrace* trace = nullptr;
    game::CameraController* camera = nullptr;
    PlayerController* rider = nullptr;
    // From the body outwards: the first entry is the bone nearest the root, and it is the one the
    // tests measure.
    std::vector<engine::Rigidbody*> bones;
    std::vector<engine::MeshRenderer*> bodyRenderers;
    engine::Transform* finishCamera = nullptr;
    engine::Transform* finishPoint = nullptr;
};

}  // namespace rider_testing
