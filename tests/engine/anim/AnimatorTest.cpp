/*
 * Drives an Animator through small state machines and checks the state it is in and where it puts
 * the bones. Most tests build a Rig, change parameters and run frames; the loop's Animators phase
 * then evaluates the controller, which takes transitions, and writes the pose to the "Hips"
 * object. Each test pose holds the hips at its own x, so the bone's position tells which state, or
 * which blend of two, was applied. Parameters take effect at the next evaluation, so the frames
 * run between a change and a check matter.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/Animators.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/Euler.h"

using engine::AnimationClip;
using engine::Animator;
using engine::AnimatorController;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using Mode = AnimatorController::ConditionMode;

namespace {

// A clip that holds the bone "Hips" at x = `x` (and, when given, turned by `yaw` degrees).
std::shared_ptr<AnimationClip> Pose(const char* name, float x, float length = 0.5f, float yaw = 0.0f) {
    auto clip = std::make_shared<AnimationClip>(name, true);
    clip->AddPositionKey("Hips", 0.0f, Vector3(x, 0.0f, 0.0f));
    // The second key repeats the first just to give the clip a length, which the exit time of
    // "fall" is measured against. The single rotation key holds for the whole clip.
    clip->AddPositionKey("Hips", length, Vector3(x, 0.0f, 0.0f));
    clip->AddRotationKey("Hips", 0.0f, engine::EulerToQuaternion(Vector3(0.0f, yaw, 0.0f)));
    return clip;
}

// The rider's state machine, shaped like the game's: idle → riding on "board_idle", leaning on "incline",
// the dance at the finish, and a trigger that any state answers.
std::shared_ptr<AnimatorController> RiderController(float fade = 0.0f) {
    // With the default fade of 0 a transition completes at once, so tests can read the new state
    // without waiting for a blend.
    auto c = std::make_shared<AnimatorController>();
    c->AddBool("board_idle");
    c->AddInt("incline");
    c->AddBool("dance");
    c->AddBool("jump_exit");
    c->AddTrigger("hit");
    // The default of 1 keeps "board" from sliding into "slow", which needs a speed below 0.5.
    c->AddFloat("speed", 1.0f);
    const int idle = c->AddState("idle", Pose("idle", 0.0f));
    const int board = c->AddState("board", Pose("board", 1.0f));
    const int left = c->AddState("left", Pose("left", 2.0f));
    const int right = c->AddState("right", Pose("right", 3.0f));
    const int dance = c->AddState("dance", Pose("dance", 4.0f));
    const int fall = c->AddState("fall", Pose("fall", 5.0f, 0.5f));
    const int slow = c->AddState("slow", Pose("slow", 6.0f));
    c->AddTransition(idle, board, fade).When("board_idle", Mode::If);
    c->AddTransition(board, left, fade).When("incline", Mode::Equals, 1);
    c->AddTransition(board, right, fade).When("incline", Mode::Equals, 2);
    // There is no direct way between "left" and "right": a change of incline from 1 to 2 goes back
    // through "board".
    c->AddTransition(left, board, fade).When("incline", Mode::NotEqual, 1);
    c->AddTransition(right, board, fade).When("incline", Mode::NotEqual, 2);
    // Conditions chained on one transition must all hold, so the dance waits until board_idle is
    // off.
    c->AddTransition(board, dance, fade).When("dance", Mode::If).When("board_idle", Mode::IfNot);
    c->AddTransition(board, slow, fade).When("speed", Mode::Less, 0.5f);
    c->AddTransition(AnimatorController::kAnyState, fall, fade).When("hit", Mode::If);
    auto& back = c->AddTransition(fall, idle, fade);
    // This transition has no condition and leaves on time alone. exitTime counts passes of the
    // clip, so 1 means after 0.5 s of "fall".
    back.hasExitTime = true;
    back.exitTime = 1.0f;
    return c;
}

// Member order matters: loop is built on scene and clock, and the connection is declared after
// loop so that it is destroyed first. The hips are a child of the animated body, which is how the
// clips' path "Hips" finds them.
struct Rig {
    engine::Scene scene;
    engine::VirtualClock clock;
    engine::Loop loop{scene, clock};
    GameObject& body = scene.CreateGameObject("body");
    GameObject& hips = scene.CreateGameObject("Hips", &body.transform());
    Animator& animator = body.AddComponent<Animator>();

    engine::ScopedConnection animators = loop.AddPhaseHandler(
        engine::Phase::Animators, engine::Animators::Of(scene), &engine::Animators::Evaluate);

    explicit Rig(std::shared_ptr<const AnimatorController> controller) {
        // Placed before the controller is set, so that this is the pose remembered at binding. No
        // test clip uses x = -1, so a return to the bind pose cannot be mistaken for a clip's.
        hips.transform().SetLocalPosition(Vector3(-1.0f, 0.0f, 0.0f));  // the bind pose
        animator.SetController(std::move(controller));
    }
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) loop.RunFrame(dt);
    }
    float hipsX() const { return hips.transform().localPosition().x; }
};

}  // namespace

TEST(Animator, TransitionsFollowParameterChanges) {
    struct Case {
        const char* name;
        std::function<void(Animator&)> change;
        const char* expectedState;
    };
    const Case cases[] = {
        {"nothing set: the default state", [](Animator&) {}, "idle"},
        {"board_idle", [](Animator& a) { a.SetBool("board_idle", true); }, "board"},
        {"lean left",
         [](Animator& a) {
             a.SetBool("board_idle", true);
             a.SetInteger("incline", 1);
         },
         "left"},
        {"lean right by id",
         [](Animator& a) {
             a.SetBool(Animator::StringToHash("board_idle"), true);
             a.SetInteger(Animator::StringToHash("incline"), 2);
         },
         "right"},
        {"dance waits for board_idle off",
         [](Animator& a) {
             a.SetBool("board_idle", true);
             a.SetBool("dance", true);
         },
         "board"},
        {"dance once riding and board_idle off",
         [](Animator& a) {
             a.SetBool("board_idle", true);
             // This evaluation takes idle to "board" while board_idle is still on. Without it,
             // board_idle would be off again before any frame ran, and the animator would stay in
             // idle.
             a.Evaluate(0.1f);
             a.SetBool("dance", true);
             a.SetBool("board_idle", false);
         },
         "dance"},
        {"float below threshold",
         [](Animator& a) {
             a.SetBool("board_idle", true);
             a.SetFloat("speed", 0.2f);
         },
         "slow"},
        {"trigger from any state", [](Animator& a) { a.SetTrigger("hit"); }, "fall"},
        {"reset trigger",
         [](Animator& a) {
             a.SetTrigger("hit");
             a.ResetTrigger("hit");
         },
         "idle"},
        {"wrong type is ignored", [](Animator& a) { a.SetInteger("board_idle", 1); }, "idle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig(RiderController());
        // One frame settles the default state before the change. The log capture starts
        // afterwards, so only lines caused by the change and its frames count.
        rig.Frames(1);
        engine::LogCapture log;
        c.change(rig.animator);
        // Enough frames for the longest chain of the table, from idle through "board" to a lean,
        // "slow" or the dance.
        rig.Frames(3);
        EXPECT_EQ(rig.animator.currentStateName(), c.expectedState);
        // The log must be empty in each case but the one that sets a bool as an integer, where a
        // line has to be logged.
        EXPECT_EQ(log.lines().empty(), std::string(c.name) != "wrong type is ignored");
    }
}

TEST(Animator, LeaningBackAndTriggersAreConsumedOnce) {
    Rig rig(RiderController());
    rig.animator.SetBool("board_idle", true);
    rig.animator.SetInteger("incline", 1);
    rig.Frames(3);
    EXPECT_EQ(rig.animator.currentStateName(), "left");
    EXPECT_FLOAT_EQ(rig.hipsX(), 2.0f);
    rig.animator.SetInteger("incline", 0);
    rig.Frames(1);
    EXPECT_EQ(rig.animator.currentStateName(), "board");

    // board_idle is switched off as well, because otherwise idle would go straight on to "board"
    // after the fall and the last checks would fail.
    rig.animator.SetBool("board_idle", false);
    rig.animator.SetTrigger("hit");
    rig.Frames(1);
    EXPECT_EQ(rig.animator.currentStateName(), "fall");
    // After its exit time (one pass of its 0.5 s clip) the fall goes back to idle, and stays there: the
    // trigger was consumed, so the any-state transition does not fire again.
    rig.Frames(4);
    EXPECT_EQ(rig.animator.currentStateName(), "fall");
    rig.Frames(2);
    EXPECT_EQ(rig.animator.currentStateName(), "idle");
    rig.Frames(10);
    EXPECT_EQ(rig.animator.currentStateName(), "idle");
}

// The frame that starts the fade already counts towards it: after one frame of 0.1 s the weight is
// 0.1 / 0.5 = 0.2, and the fifth frame completes the transition.
TEST(Animator, CrossfadeWeightsOverTime) {
    Rig rig(RiderController(0.5f));
    rig.Frames(1);
    EXPECT_FLOAT_EQ(rig.hipsX(), 0.0f);
    rig.animator.SetBool("board_idle", true);
    // Frames of 0.1 s through a 0.5 s fade from x = 0 to x = 1: the pose is the target's weight.
    const float expected[] = {0.2f, 0.4f, 0.6f, 0.8f};
    for (float weight : expected) {
        rig.Frames(1);
        EXPECT_TRUE(rig.animator.IsInTransition());
        EXPECT_EQ(rig.animator.nextStateName(), "board");
        EXPECT_NEAR(rig.animator.transitionWeight(), weight, 1e-5f);
        EXPECT_NEAR(rig.hipsX(), weight, 1e-5f);
    }
    rig.Frames(1);
    EXPECT_FALSE(rig.animator.IsInTransition());
    EXPECT_EQ(rig.animator.currentStateName(), "board");
    EXPECT_NEAR(rig.hipsX(), 1.0f, 1e-5f);
}

// Two frames of 0.1 s are half of the 0.4 s fade. From 0 to 270 degrees the short way is -90, so
// halfway lies at -45; turning the long way would give 135.
TEST(Animator, CrossfadeTurnsTheShortestWay) {
    auto c = std::make_shared<AnimatorController>();
    c->AddTrigger("go");
    const int a = c->AddState("a", Pose("a", 0.0f, 0.5f, 0.0f));
    const int b = c->AddState("b", Pose("b", 0.0f, 0.5f, 270.0f));  // the same as -90
    c->AddTransition(a, b, 0.4f).When("go", Mode::If);
    Rig rig(c);
    rig.animator.SetTrigger("go");
    rig.Frames(2);  // halfway
    const Quaternion expected = engine::EulerToQuaternion(Vector3(0.0f, -45.0f, 0.0f));
    EXPECT_NEAR(engine::AngleBetween(rig.hips.transform().localRotation(), expected), 0.0f, 0.1f);
}

TEST(Animator, RebindRestoresDefaultsAndTheBindPose) {
    Rig rig(RiderController());
    // Each parameter is moved away from its default, so a value that Rebind failed to reset would
    // show up below.
    rig.animator.SetBool("board_idle", true);
    rig.animator.SetInteger("incline", 2);
    rig.animator.SetTrigger("hit");
    rig.animator.SetFloat("speed", 3.0f);
    rig.Frames(2);
    // Makes sure the animator has left idle, as the check after Rebind would prove nothing
    // otherwise.
    ASSERT_NE(rig.animator.currentStateName(), "idle");

    rig.animator.Rebind();
    // No frame runs between Rebind and these checks: state, parameters and bones must all be
    // restored by the call itself.
    EXPECT_EQ(rig.animator.currentStateName(), "idle");
    EXPECT_FALSE(rig.animator.GetBool("board_idle"));
    EXPECT_EQ(rig.animator.GetInteger("incline"), 0);
    EXPECT_FLOAT_EQ(rig.animator.GetFloat("speed"), 1.0f);
    EXPECT_FLOAT_EQ(rig.animator.currentStateTime(), 0.0f);
    EXPECT_FLOAT_EQ(rig.hipsX(), -1.0f);  // the pose it had when first bound
    rig.Frames(3);
    EXPECT_EQ(rig.animator.currentStateName(), "idle");  // the trigger went too
}

TEST(Animator, DisabledAnimatorLeavesTheBonesAlone) {
    Rig rig(RiderController());
    rig.animator.SetBool("board_idle", true);
    rig.Frames(2);
    EXPECT_FLOAT_EQ(rig.hipsX(), 1.0f);

    rig.animator.SetEnabled(false);
    rig.hips.transform().SetLocalPosition(Vector3(9.0f, 0.0f, 0.0f));  // physics moves the bone now
    // The parameter is stored although the animator is disabled, but no transition is taken until
    // it is enabled again, when the first frame moves on to "left".
    rig.animator.SetInteger("incline", 1);
    rig.Frames(5);
    EXPECT_FLOAT_EQ(rig.hipsX(), 9.0f);
    EXPECT_EQ(rig.animator.currentStateName(), "board");

    rig.animator.SetEnabled(true);
    rig.Frames(1);
    EXPECT_EQ(rig.animator.currentStateName(), "left");
    EXPECT_FLOAT_EQ(rig.hipsX(), 2.0f);
}

TEST(Animator, EvaluatesInTheAnimatorsPhaseWithScaledTime) {
    Rig rig(RiderController());
    engine::Time::SetTimeScale(0.5f);
    rig.Frames(4, 0.1f);
    // The time scale is global and would slow later tests, so it is put back before the check. The
    // state has then advanced by 4 * 0.1 * 0.5 = 0.2 s.
    engine::Time::SetTimeScale(1.0f);
    EXPECT_NEAR(rig.animator.currentStateTime(), 0.2f, 1e-5f);
}

TEST(Animator, MissingBonesAreLoggedAndSkipped) {
    auto c = std::make_shared<AnimatorController>();
    auto clip = std::make_shared<AnimationClip>("wave", false);
    clip->AddPositionKey("Arm/Hand", 0.0f, Vector3(1.0f));
    clip->AddPositionKey("Hips", 0.0f, Vector3(7.0f, 0.0f, 0.0f));
    c->AddState("wave", clip);
    engine::Scene scene;
    GameObject& body = scene.CreateGameObject("body");
    GameObject& hips = scene.CreateGameObject("Hips", &body.transform());
    // Capturing begins before the controller is set, so the warning is caught whether it comes
    // from binding or from the first evaluation. The track for the hips must still be applied
    // beside the missing one.
    engine::LogCapture log;
    Animator& animator = body.AddComponent<Animator>();
    animator.SetController(c);
    animator.Evaluate(0.1f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'Arm/Hand'"));
    EXPECT_FLOAT_EQ(hips.transform().localPosition().x, 7.0f);
}

TEST(Animator, HashedIdsAreStableAndDistinct) {
    // static_assert needs the hash to be computable at compile time. The offset basis is larger
    // than the largest int, so the cast makes it negative; ids may therefore be below zero.
    static_assert(Animator::StringToHash("board_idle") == Animator::StringToHash("board_idle"));
    // FNV-1a of "": the offset basis, so ids stay the same across runs and platforms.
    static_assert(Animator::StringToHash("") == static_cast<int>(2166136261u));
    EXPECT_NE(Animator::StringToHash("board_idle"), Animator::StringToHash("jump_exit"));
    EXPECT_NE(Animator::StringToHash("incline"), Animator::StringToHash("dance"));
}
