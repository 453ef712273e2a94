// The rider's body: its dissolve in and out, and placing it after a fall.

#include <gtest/gtest.h>

#include "engine/math/Euler.h"
#include "tests/game/gameplay/RiderFixture.h"

using engine::Vector3;
using game::PlayerController;
using rider_testing::RiderScene;

TEST_F(RiderScene, TheBodyDissolvesInOverTheShowDurationAndTheTrailComesBackCleared) {
    Build();
    for (int i = 0; i < 5; ++i) {  // a trail of a few points
        // A unit between frames gives the trail something to record. The level is not started, so
        // only this line moves the rider.
        rider->transform().SetPosition(Vector3(0.0f, 0.0f, -1.0f * static_cast<float>(i)));
        Frames(1);
    }
    ASSERT_GT(rider->trail->positionCount(), 3);
    // Switched off by hand, so that finding it on again can be put down to the show.
    rider->trail->SetEnabled(false);
    PlayerController::EffectShowPlayerAction.Raise();
    Seconds(1.0f);
    for (auto* r : bodyRenderers) {
        // Half of the 2 s has passed, and the wide limits ask only that the dissolve is under way,
        // not which easing it follows.
        EXPECT_GT(Dissolve(*r), 0.05f);
        EXPECT_LT(Dissolve(*r), 0.95f);
    }
    EXPECT_FALSE(rider->trail->enabled());
    // 1 s and 1.04 s make 2.04 s, two frames past the end, which leaves room for rounding in the
    // summed frame times.
    Seconds(1.04f);
    for (auto* r : bodyRenderers) EXPECT_FLOAT_EQ(Dissolve(*r), 0.0f);
    EXPECT_TRUE(rider->trail->enabled());
    EXPECT_EQ(rider->trail->positionCount(), 1);  // cleared, then the head point of this frame
}

TEST_F(RiderScene, HideThenShowAsTheLevelPreparationDoesEndsVisible) {
    Build();
    Frames(1);
    PlayerController::EffectShowPlayerAction.Raise();
    // Lets the first show finish, so that the hide starts from a fully visible body.
    Seconds(2.1f);
    PlayerController::HidePlayerBodyAction.Raise();
    EXPECT_FALSE(rider->trail->enabled());  // at once
    PlayerController::EffectShowPlayerAction.Raise();
    Seconds(1.0f);
    // The dissolve-in was started later and writes last every frame.
    for (auto* r : bodyRenderers) EXPECT_LT(Dissolve(*r), 0.5f);
    // By now the hide has run its 2 s as well and would have left the body at 1. The 0 shows that
    // the show had the last word.
    Seconds(1.1f);
    for (auto* r : bodyRenderers) EXPECT_FLOAT_EQ(Dissolve(*r), 0.0f);
    EXPECT_TRUE(rider->trail->enabled());
}

TEST_F(RiderScene, HideAloneDissolvesOutInTwoSeconds) {
    Build();
    Frames(1);
    // A new rider starts out hidden, so it is shown first to have something to dissolve.
    PlayerController::EffectShowPlayerAction.Raise();
    Seconds(2.1f);
    PlayerController::HidePlayerBodyAction.Raise();
    Seconds(1.0f);
    // More than half is gone at half the time, so the dissolve-out runs ahead of an even pace.
    EXPECT_GT(Dissolve(*bodyRenderers[0]), 0.5f);
    EXPECT_LT(Dissolve(*bodyRenderers[0]), 1.0f);
    Seconds(1.04f);
    EXPECT_FLOAT_EQ(Dissolve(*bodyRenderers[0]), 1.0f);
}

TEST_F(RiderScene, ASecondShowFinishesTheFirstAtOnce) {
    Build();
    Frames(1);
    rider->trail->SetEnabled(false);
    PlayerController::EffectShowPlayerAction.Raise();
    // A quarter of the 2 s: the first show is well short of its end when the second arrives.
    Seconds(0.5f);
    PlayerController::EffectShowPlayerAction.Raise();
    // The first jumped to its end: visible, trail cleared and on; the second starts from visible.
    EXPECT_FLOAT_EQ(Dissolve(*bodyRenderers[0]), 0.0f);
    // No frame has run since the second raise, so the first show was finished inside that call,
    // its closing steps included.
    EXPECT_TRUE(rider->trail->enabled());
    Frames(1);
    // A frame of the second show has run and the body is still visible: it does not begin again
    // from hidden.
    EXPECT_FLOAT_EQ(Dissolve(*bodyRenderers[0]), 0.0f);
}

TEST_F(RiderScene, PlacingTheBodyAfterAFallRebindsAndMakesEveryBoneKinematic) {
    Build();
    StartRunning();
    // Set away from its default, so that the rebind below has something to undo.
    rider->PlayerAnimator()->SetBool("dance", true);
    TriggerAtRider("Barrier");
    // Gives the fall time to carry the bones out of their pose before the body is placed again.
    Seconds(0.5f);
    ASSERT_FALSE(bones[0]->isKinematic());
    engine::GameObject& spot = scene.CreateGameObject("Prepare");
    spot.transform().SetPosition(Vector3(1.0f, 2.0f, 3.0f));
    spot.transform().SetEulerAngles(Vector3(0.0f, 90.0f, 0.0f));
    // The checks that follow run without a frame in between, so the placing must be complete when
    // the raise returns.
    PlayerController::SetPlayerBodyPositionAction.Raise(spot.transform());
    engine::Transform& body = rider->playerBodyRigidbody->transform();
    EXPECT_EQ(body.parent(), nullptr);
    EXPECT_EQ(body.position(), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_LT(engine::AngleBetween(body.rotation(), spot.transform().rotation()), 0.01f);
    EXPECT_TRUE(rider->playerBodyRigidbody->isKinematic());
    EXPECT_TRUE(rider->PlayerAnimator()->enabled());
    EXPECT_FALSE(rider->PlayerAnimator()->GetBool("dance"));  // rebound to the defaults
    for (auto* bone : bones) EXPECT_TRUE(bone->isKinematic());
    // The bones are back in their bound pose and stay with the body.
    Frames(5);
    // The first bone sits 0.5 above the body's root: 2 + 0.5 = 2.5. The turn of 90 degrees about
    // the vertical axis does not shift it.
    EXPECT_LT(glm::length(bones[0]->transform().position() - Vector3(1.0f, 2.5f, 3.0f)), 1e-3f);
}

TEST_F(RiderScene, PlacingTheRiderTakesTheTransformsPose) {
    Build();
    engine::GameObject& spawn = scene.CreateGameObject("Spawn");
    spawn.transform().SetPosition(Vector3(0.0f, -3.0f, 20.0f));
    spawn.transform().SetEulerAngles(Vector3(0.0f, 0.0f, 30.0f));
    // Works on a rider that is not running, and both position and rotation are taken before the
    // next frame.
    PlayerController::SetPlayerPositionAction.Raise(spawn.transform());
    EXPECT_EQ(rider->transform().position(), Vector3(0.0f, -3.0f, 20.0f));
    EXPECT_NEAR(rider->transform().eulerAngles().z, 30.0f, 1e-3f);
}
