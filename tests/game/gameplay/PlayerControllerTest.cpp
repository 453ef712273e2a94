/*
 * Takes the rider through its start, steering, losses and wins, and checks its fields, the
 * animator's parameters and the order of the channel raises. A test builds the scene, starts the
 * level, then queues touches or puts a tagged trigger at the rider and steps frames. Queued
 * touches are read by the next frame, so moves that must count separately need a frame between
 * them. The trace is cleared just before the part under test, because its lines are compared as a
 * whole list.
 */
#include "game/gameplay/PlayerController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/TouchEvent.h"
#include "engine/math/Euler.h"
#include "engine/math/Mathf.h"
#include "game/gameplay/Motion.h"
#include "tests/game/gameplay/RiderFixture.h"

using engine::TouchEvent;
using engine::Vector2;
using engine::Vector3;
using game::LevelResult;
using game::PlayerController;
using rider_testing::RiderScene;

namespace {

// Only queues the event: nothing changes until a frame runs. The finger number tells the touches
// of one test apart.
void Touch(TouchEvent::Kind kind, std::int64_t finger, Vector2 at) {
    engine::Input::QueueEvent({kind, finger, at});
}

// The whole angle away from no rotation, without a sign: it tells how far the rider has rolled,
// but not to which side.
float Roll(const engine::Transform& t) {
    return engine::AngleBetween(t.rotation(), engine::kIdentityRotation);
}

// Euler angles may come back as 346 for a turn of -14, so the difference from 0 is taken to get a
// signed angle.
float BoardYaw(const PlayerController& p) {
    return engine::Mathf::DeltaAngle(0.0f, p.ZedavavoTransform().localEulerAngles().y);
}

}  // namespace

TEST_F(RiderScene, CreationPublishesTheRiderAndHidesTheBody) {
    Build();
    EXPECT_EQ(state.PlayerController.get(), rider);
    EXPECT_EQ(state.PlayerTransform.get(), &rider->transform());
    // The cruise speed is kept from the moveSpeed of 12 that the fixture sets before the rider
    // wakes.
    EXPECT_FLOAT_EQ(rider->SaveSpeed(), 12.0f);
    ASSERT_NE(rider->PlayerAnimator(), nullptr);
    Frames(1);
    for (auto* r : bodyRenderers) EXPECT_FLOAT_EQ(Dissolve(*r), 1.0f);
}

TEST_F(RiderScene, TheStartMountsTheBodyFliesTheCameraAndBeginsMovingOnArrival) {
    Build();
    StartLevel();
    // Checked with no frame in between: the mount changes the parent within the start call itself,
    // and only the move onto the board takes time.
    EXPECT_EQ(&rider->playerBodyRigidbody->transform().parent()->gameObject(),
              &rider->ZedavavoTransform().gameObject());
    EXPECT_TRUE(rider->PlayerAnimator()->GetBool("board_idle"));
    EXPECT_FALSE(rider->PlayerAnimator()->GetBool("jump_exit"));
    // The flight carries a callback, and the rider begins to move when the camera calls it on
    // arrival.
    EXPECT_EQ(trace->lines, (std::vector<std::string>{"CameraFlight with arrival"}));
    const Vector3 start = rider->transform().position();

    Seconds(1.4f);  // the flight lasts 1.5 s: nothing moves yet
    EXPECT_FALSE(rider->isMove);
    EXPECT_EQ(rider->transform().position(), start);
    // The body has settled onto the board (0.5 s wait, 0.8 s move).
    EXPECT_LT(glm::length(rider->playerBodyRigidbody->transform().localPosition()), 0.05f);

    // 1.4 s and 0.12 s make 1.52 s, the first moment checked after the flight's 1.5 s.
    Seconds(0.12f);
    ASSERT_TRUE(rider->isMove);
    EXPECT_EQ(trace->lines,
              (std::vector<std::string>{"CameraFlight with arrival", "CameraTarget CameraTarget",
                                        "SoundLoop BoardEngine always", "PanelAlone Game"}));
    EXPECT_EQ(camera->Target(), rider->cameraTarget);
    ASSERT_EQ(vibrator->calls().size(), 1u);
    EXPECT_EQ(vibrator->calls()[0].milliseconds, 30);
    EXPECT_TRUE(rider->particleSystemSpeed->isPlaying());

    // Speed from 30 settling to the cruise over 5 s; the rider travels along -z.
    Frames(1);
    EXPECT_GT(rider->moveSpeed, 25.0f);
    const float z = rider->transform().position().z;
    Seconds(2.5f);
    // At the cruise of 12 the rider would cover 30 units in 2.5 s, so going further shows that the
    // boost really moves it.
    EXPECT_LT(rider->transform().position().z, z - 30.0f);
    EXPECT_GT(rider->moveSpeed, 12.0f);
    Seconds(2.5f);
    // Just over 5 s after the first movement the speed is the cruise itself, not merely close to
    // it.
    EXPECT_FLOAT_EQ(rider->moveSpeed, 12.0f);
}

TEST_F(RiderScene, WithoutACameraRigTheRiderNeverBeginsMoving) {
    Build(/*withCamera=*/false);
    trace->SetEnabled(false);  // the trace listens to the flight channel too
    StartLevel();
    // Twice the length of the flight. With no camera to call the arrival back, nothing else sets
    // the rider moving.
    Seconds(3.0f);
    EXPECT_FALSE(rider->isMove);
}

TEST_F(RiderScene, OnlyTheFirstTouchSteersAndTheRollIsAppliedInTheFrameThatReadsIt) {
    Build();
    StartRunning();
    Touch(TouchEvent::Kind::Down, 1, {500, 500});
    Touch(TouchEvent::Kind::Down, 2, {100, 500});
    Frames(1);
    Touch(TouchEvent::Kind::Move, 1, {520, 500});  // the first finger right
    Touch(TouchEvent::Kind::Move, 2, {40, 500});   // the second left, further
    Frames(1);
    // 520 - 500 = 20. Had the second finger counted, its 60 to the left would have changed this
    // total and turned the direction round.
    EXPECT_FLOAT_EQ(rider->Horizontal(), 20.0f);
    EXPECT_EQ(rider->Direction(), 1);
    // The incline is 2 while moving right, 1 while moving left and 0 while held still.
    EXPECT_EQ(rider->PlayerAnimator()->GetInteger("incline"), 2);
    EXPECT_NEAR(BoardYaw(*rider), 14.0f, 0.01f);  // factor 10: reached at once
    // rotateSpeed 0.5 of 20 degrees, in this very frame.
    EXPECT_NEAR(Roll(rider->transform()), 10.0f, 0.1f);

    Frames(1);  // held still: no movement
    // The direction comes from this frame's movement alone, while the total of 20 stays and goes
    // on pulling the roll.
    EXPECT_EQ(rider->Direction(), 0);
    EXPECT_EQ(rider->PlayerAnimator()->GetInteger("incline"), 0);
    EXPECT_NEAR(BoardYaw(*rider), 0.0f, 0.01f);
    EXPECT_FLOAT_EQ(rider->Horizontal(), 20.0f);
    // Half of what is left is closed each frame: 10 + 0.5 * (20 - 10) = 15.
    EXPECT_NEAR(Roll(rider->transform()), 15.0f, 0.1f);

    Touch(TouchEvent::Kind::Move, 1, {510, 500});
    Frames(1);
    // The last movement is 10 to the left, although the finger is still 10 to the right of where
    // it went down. The sign follows the movement, not the total.
    EXPECT_EQ(rider->Direction(), -1);
    EXPECT_EQ(rider->PlayerAnimator()->GetInteger("incline"), 1);
    EXPECT_NEAR(BoardYaw(*rider), -14.0f, 0.01f);
}

TEST_F(RiderScene, DraggingFarKeepsRollingAroundTheAxisOfTravel) {
    Build();
    StartRunning();
    Touch(TouchEvent::Kind::Down, 1, {0, 500});
    Frames(1);
    for (int i = 1; i <= 50; ++i) {
        // Small steps matter here: halving the gap each frame keeps the rider within 40 degrees of
        // its target, far from the half turn at which the shorter way round would change sides.
        Touch(TouchEvent::Kind::Move, 1, {static_cast<float>(20 * i), 500});
        Frames(1);
    }
    EXPECT_FLOAT_EQ(rider->Horizontal(), 1000.0f);
    Touch(TouchEvent::Kind::Up, 1, {1000, 500});
    // The roll keeps closing on the last total after the finger is lifted, and 30 halvings leave
    // nothing that can be measured.
    Frames(30);
    // 1000 degrees = 280 beyond two full turns.
    EXPECT_NEAR(engine::AngleBetween(rider->transform().rotation(), game::motion::RollTarget(280.0f)), 0.0f,
                0.5f);
    EXPECT_NEAR(rider->transform().forward().z, 1.0f, 1e-4f);  // the roll never turns the direction of travel
}

TEST_F(RiderScene, TheTutorialHandHidesOnARealMovementOnlyWhileShown) {
    Build();
    state.IsTutorialShow = true;
    StartRunning();
    trace->lines.clear();
    Touch(TouchEvent::Kind::Down, 1, {0.0f, 500});
    Frames(1);
    // Moves of 0.05 there and back do not hide the hand but a single 0.06 does, so each movement
    // is held against the threshold by itself and small ones do not add up.
    Touch(TouchEvent::Kind::Move, 1, {0.05f, 500});
    Frames(1);
    Touch(TouchEvent::Kind::Move, 1, {0.0f, 500});
    Frames(1);
    EXPECT_EQ(trace->Find("Tutorial hide"), -1);
    Touch(TouchEvent::Kind::Move, 1, {0.06f, 500});
    Frames(1);
    EXPECT_NE(trace->Find("Tutorial hide"), -1);
    // With the flag down even a movement of 200 raises nothing, so the channel is not raised on
    // every drag.
    state.IsTutorialShow = false;
    trace->lines.clear();
    Touch(TouchEvent::Kind::Move, 1, {200.0f, 500});
    Frames(1);
    EXPECT_EQ(trace->Find("Tutorial hide"), -1);
}

TEST_F(RiderScene, SteeringDuringTheFlightTiltsTheBoardButIsForgotten) {
    Build();
    StartLevel();
    Touch(TouchEvent::Kind::Down, 1, {100, 500});
    Frames(1);
    Touch(TouchEvent::Kind::Move, 1, {160, 500});
    Frames(1);
    EXPECT_FLOAT_EQ(rider->Horizontal(), 60.0f);
    EXPECT_NEAR(BoardYaw(*rider), 14.0f, 0.01f);
    EXPECT_NEAR(Roll(rider->transform()), 0.0f, 1e-3f);  // no roll before moving
    // Lifted before the flight ends, so no finger is down when the movement begins.
    Touch(TouchEvent::Kind::Up, 1, {160, 500});
    Seconds(1.6f);
    ASSERT_TRUE(rider->isMove);
    // The total of 60 is dropped when the movement begins. If it were kept, the rider would start
    // rolling towards 60 degrees with no finger on the screen.
    EXPECT_FLOAT_EQ(rider->Horizontal(), 0.0f);
    EXPECT_NEAR(Roll(rider->transform()), 0.0f, 1e-3f);
}

TEST_F(RiderScene, ALossStopsAtOnceInOrderAndThrowsTheBodyOff) {
    Build();
    StartRunning();
    Seconds(1.0f);  // mid-boost
    // Proves that the boost is still running, so that the drop to the cruise speed below comes
    // from the loss.
    ASSERT_GT(rider->moveSpeed, 13.0f);
    trace->lines.clear();
    vibrator->Clear();
    engine::Transform& barrier = TriggerAtRider("Barrier").transform();
    Frames(1);
    EXPECT_EQ(trace->lines, (std::vector<std::string>{"SoundOnce PlayerFall", "SoundStop BoardEngine",
                                                      "PanelAlone None", "LevelFinish Lose"}));
    EXPECT_FALSE(state.InGame);
    EXPECT_FALSE(rider->isMove);
    // The speed is set back in the same frame, not eased.
    EXPECT_FLOAT_EQ(rider->moveSpeed, rider->SaveSpeed());
    EXPECT_FALSE(rider->particleSystemSpeed->isPlaying());
    EXPECT_EQ(vibrator->calls().size(), 1u);
    // The body leaves the board and becomes a root object, and the animator is switched off so
    // that it no longer poses the bones that physics now moves.
    EXPECT_EQ(rider->playerBodyRigidbody->transform().parent(), nullptr);
    EXPECT_FALSE(rider->playerBodyRigidbody->isKinematic());
    EXPECT_FALSE(rider->PlayerAnimator()->enabled());
    for (auto* bone : bones) {
        EXPECT_FALSE(bone->isKinematic());
        EXPECT_FALSE(bone->useGravity());
    }
    // The speed stays at the cruise once the run is over, even though the boost had not ended.
    Seconds(5.0f);
    EXPECT_FLOAT_EQ(rider->moveSpeed, rider->SaveSpeed());
    // A second contact does nothing: the run is over.
    trace->lines.clear();
    // A contact counts on entering. The barrier is lifted 100 units clear for two frames and
    // brought back, so that physics sees a new entry.
    barrier.SetPosition(barrier.position() + Vector3(0.0f, 100.0f, 0.0f));
    Frames(2);
    barrier.SetPosition(rider->transform().position());
    Frames(2);
    EXPECT_TRUE(trace->lines.empty());
}

TEST_F(RiderScene, TheFallsImpulseScalesWithTheFrameTime) {
    float speeds[2] = {0.0f, 0.0f};
    const float frames[2] = {0.02f, 0.04f};
    for (int i = 0; i < 2; ++i) {
        // The second round needs a new rider. Both lists point into the cleared scene and building
        // appends to them, so without emptying them the first new bone would be jointed to a
        // destroyed one.
        scene.Clear();
        bones.clear();
        bodyRenderers.clear();
        Build();
        StartRunning();
        TriggerAtRider("Barrier");
        // One frame of the given length; its fixed steps find the hit, the push reads the frame.
        loop.RunFrame(frames[i]);
        ASSERT_FALSE(state.InGame);
        // The body is thrown along the direction of travel, -z, so the sign is turned to compare
        // positive speeds.
        speeds[i] = -bones[0]->velocity().z;
    }
    EXPECT_GT(speeds[0], 0.0f);
    // Twice the frame time gives twice the push. Only the ratio is checked, so the test holds
    // whatever the strength of the push.
    EXPECT_NEAR(speeds[1] / speeds[0], 2.0f, 0.15f);
}

TEST_F(RiderScene, AWinSlowsDownDancesAndFinishesAfterThreePointTwoSeconds) {
    struct Case {
        float timeScale;  // changes game time, not the real-time wait of the finish placement
    };
    for (const Case c : {Case{1.0f}, Case{0.5f}}) {
        SCOPED_TRACE(c.timeScale);
        scene.Clear();
        bones.clear();
        bodyRenderers.clear();
        // The case before may have left the scale at 0.5, and the start has to run at normal
        // speed.
        engine::Time::SetTimeScale(1.0f);
        Build();
        StartRunning();
        Touch(TouchEvent::Kind::Down, 1, {100, 500});
        Frames(1);
        // A drag of 30 gives the win a roll to undo. Without it the check for a level rider at the
        // end would prove nothing.
        Touch(TouchEvent::Kind::Move, 1, {130, 500});
        Frames(3);
        trace->lines.clear();
        TriggerAtRider("Finish");
        Frames(1);
        EXPECT_FALSE(state.InGame);
        EXPECT_TRUE(rider->isMove);
        EXPECT_EQ(trace->lines, (std::vector<std::string>{"PanelAlone None"}));
        EXPECT_NEAR(BoardYaw(*rider), 0.0f, 1e-3f);
        // Read right after the win and checked for not being 0 further down, so that the 0 at the
        // end is known to be a change.
        const float horizontal = rider->Horizontal();
        engine::Time::SetTimeScale(c.timeScale);
        const float frame = 0.02f;
        const float gameFrame = frame * c.timeScale;
        int frames = 0;
        // The limit keeps a win that never finishes from hanging the test. At half speed 1000
        // frames are still 10 s of game time.
        while (trace->Find("LevelFinish Win") < 0 && frames < 1000) {
            Touch(TouchEvent::Kind::Move, 1, {130.0f + frames, 500});  // ignored: not in game
            loop.RunFrame(frame);
            ++frames;
        }
        // The win's tweens also advanced by the frame that touched the finish.
        EXPECT_NEAR(frame + frames * gameFrame, 3.2f, gameFrame * 1.01f);
        EXPECT_FLOAT_EQ(rider->Horizontal(), 0.0f);
        EXPECT_NE(horizontal, 0.0f);
        EXPECT_EQ(trace->lines, (std::vector<std::string>{"PanelAlone None", "CameraFlight",
                                                          "SoundStop BoardEngine", "LevelFinish Win"}));
        EXPECT_FALSE(rider->isMove);
        EXPECT_FLOAT_EQ(rider->moveSpeed, rider->SaveSpeed());
        EXPECT_NEAR(Roll(rider->transform()), 0.0f, 0.01f);
        EXPECT_TRUE(rider->PlayerAnimator()->GetBool("dance"));
        EXPECT_TRUE(rider->PlayerAnimator()->GetBool("jump_exit"));
        EXPECT_FALSE(rider->PlayerAnimator()->GetBool("board_idle"));

        // 0.5 s of real time: the board hides and the body glides (0.3 s of game time) to the finish point.
        Frames(24, frame);
        // 24 frames make 0.48 s and two more make 0.52 s. The counts are the same for both scales
        // because this wait runs on real time.
        EXPECT_EQ(trace->Find("HideBoard"), -1);
        Frames(2, frame);
        EXPECT_NE(trace->Find("HideBoard"), -1);
        engine::Transform& body = rider->playerBodyRigidbody->transform();
        EXPECT_EQ(body.parent(), nullptr);
        // The glide runs on game time, so at scale 0.5 it gets 0.7 s of real time, which is 0.35 s
        // for its 0.3 s.
        Seconds(0.35f / c.timeScale, frame);
        EXPECT_LT(glm::length(body.position() - finishPoint->position()), 1e-3f);
        EXPECT_LT(engine::AngleBetween(body.rotation(), finishPoint->rotation()), 0.01f);
        EXPECT_TRUE(rider->PlayerAnimator()->GetBool("dance"));  // the glide does not rebind
        // The input state is not part of the scene and outlives its clearing, so the finger is
        // lifted here or the next case would begin with it down.
        Touch(TouchEvent::Kind::Up, 1, {0, 500});
        Frames(1);
    }
}

TEST_F(RiderScene, TriggersCountOnlyInGame) {
    Build();
    // The level was built but not started, so the run flag is still down when the barrier touches
    // the rider.
    TriggerAtRider("Barrier");
    Frames(3);
    EXPECT_TRUE(trace->lines.empty());
    // The body was not thrown off either: a loss would have made it non-kinematic.
    EXPECT_TRUE(rider->playerBodyRigidbody->isKinematic());
}
