/*
 * Checks that an obstacle turns by a fixed angle per physics step of 0.02 s, whatever the frame
 * rate, and that time spent disabled is made up on enabling. Each test starts an obstacle with a
 * frame of zero length, sets its speed and axis, runs frames and compares the rotation with a
 * quaternion worked out independently. Comparing the angle between quaternions avoids the several
 * Euler forms one rotation can have.
 */
#include <gtest/gtest.h>

#include "engine/math/Euler.h"
#include "game/gameplay/MoveBarrier.h"
#include "tests/game/gameplay/GameplayScene.h"
#include "tests/support/FrameLoop.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

class MoveBarrierTest : public gameplay_test::GameplayScene {
  protected:
    // The fields can still be set after this returns, since no step has turned the obstacle yet.
    // Left alone, it turns one degree per step about its forward axis.
    game::MoveBarrier& Obstacle(const Vector3& euler) {
        engine::GameObject& object = scene.CreateGameObject("Obstacle");
        object.transform().SetLocalEulerAngles(euler);
        auto& bar = object.AddComponent<game::MoveBarrier>();
        Frames(1, 0.0f);  // created before the ride, as a level is: started, no time passed
        return bar;
    }
};

}  // namespace

TEST_F(MoveBarrierTest, TurnsByTheSameAngleAfterTheSameTimeAtAnyFrameRate) {
    // 7/6 s is a whole number of frames at each rate and lies a third of a step past the 58th step of 0.02 s.
    struct Case {
        int fps;
        int frames;
    };
    for (const Case& c : {Case{30, 35}, Case{60, 70}, Case{144, 168}}) {
        SCOPED_TRACE(c.fps);
        testing_support::FrameLoop fresh;  // each rate from a clock at zero
        engine::GameObject& object = fresh.scene.CreateGameObject("Obstacle");
        auto& bar = object.AddComponent<game::MoveBarrier>();
        bar.speedRotate = 2.0f;
        // Starts the component before the measured time begins, so the frames that follow add up
        // to exactly 7/6 s.
        fresh.Run(1, 0.0f);
        fresh.Run(c.frames, 1.0f / static_cast<float>(c.fps));
        // Only whole steps count: 58 steps of 2 degrees make 116. Turning for the left-over third
        // of a step as well would add about 0.67 degrees, far beyond the tolerance.
        const Quaternion expected = engine::AngleAxis(2.0f * 58, {0, 0, 1});
        EXPECT_LT(engine::AngleBetween(bar.transform().rotation(), expected), 0.01f)
            << engine::QuaternionToEuler(bar.transform().rotation()).z;
    }
}

TEST_F(MoveBarrierTest, TurnsAboutItsForwardAxisOrByTheConfiguredWeightsInItsOwnSpace) {
    struct Case {
        const char* name;
        Vector3 startEuler;
        bool custom;
        Vector3 direction;
        float speed;
        Quaternion expectedPerStep;  // applied on the right: in the object's own space
    };
    const Case cases[] = {
        {"forward along the tube spins about the tube",
         {0, 0, 30},
         false,
         {},
         1.5f,
         engine::AngleAxis(1.5f, {0, 0, 1})},
        {"custom weights about x", {0, 0, 0}, true, {1, 0, 0}, 3.0f, engine::EulerToQuaternion({3, 0, 0})},
        {"custom weights on two axes",
         {0, 0, 45},
         true,
         {0, 2, 1},
         1.0f,
         engine::EulerToQuaternion({0, 2, 1})},
        {"a custom zero direction stands still", {0, 0, 10}, true, {0, 0, 0}, 5.0f, Quaternion(1, 0, 0, 0)},
        {"negative speed turns the other way",
         {0, 0, 0},
         false,
         {},
         -2.0f,
         engine::AngleAxis(-2.0f, {0, 0, 1})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::MoveBarrier& bar = Obstacle(c.startEuler);
        bar.speedRotate = c.speed;
        bar.customDirection = c.custom;
        bar.direction = c.direction;
        Quaternion expected = engine::EulerToQuaternion(c.startEuler);
        // Multiplying on the right once per step repeats the turn in the object's own space. For
        // the first case this gives 30 + 20 x 1.5 = 60 degrees about z; with two axes the angles
        // cannot simply be added up.
        for (int step = 0; step < 20; ++step) expected = expected * c.expectedPerStep;
        Frames(20);  // one physics step per frame
        EXPECT_LT(engine::AngleBetween(bar.transform().rotation(), expected), 0.01f);
        scene.DestroyImmediate(bar.gameObject());
    }
}

TEST_F(MoveBarrierTest, SwitchedOffAndOnAgainStandsWhereItWouldHaveTurnedTo) {
    game::MoveBarrier& steady = Obstacle({0, 0, 20});
    game::MoveBarrier& resting = Obstacle({0, 0, 20});
    for (game::MoveBarrier* bar : {&steady, &resting}) {
        bar->customDirection = true;
        bar->direction = {0, 2, 1};  // two axes: the step's turn taken many times, not its angles added
    }
    Frames(10);
    resting.SetEnabled(false);
    Frames(300);
    // Taken before enabling, because enabling itself moves the obstacle.
    const Quaternion stood = resting.transform().rotation();
    resting.SetEnabled(true);
    EXPECT_GT(engine::AngleBetween(stood, steady.transform().rotation()), 1.0f);  // it did stand still
    // No frame runs between enabling and this check, so the missed 300 steps must already be made
    // up here.
    EXPECT_LT(engine::AngleBetween(resting.transform().rotation(), steady.transform().rotation()), 0.01f);
    // Further steps show that the two stay together, with no missed turn applied a second time.
    Frames(5);
    EXPECT_LT(engine::AngleBetween(resting.transform().rotation(), steady.transform().rotation()), 0.01f);
}

TEST_F(MoveBarrierTest, ChangedSpeedTurnsAtTheNewRateFromWhereItStands) {
    game::MoveBarrier& bar = Obstacle({0, 0, 0});
    Frames(10);  // 10 degrees
    bar.speedRotate = -3.0f;
    Frames(4);  // back 12
    // 10 - 4 x 3 = -2. Applying the new speed to all 14 steps would give -42 instead.
    EXPECT_LT(engine::AngleBetween(bar.transform().rotation(), engine::AngleAxis(-2.0f, {0, 0, 1})), 0.01f);
}
