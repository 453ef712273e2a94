/*
 * Checks the movement arithmetic with plain numbers and no scene. Steering turns a touch into an
 * angle and a direction; the direction picks a board tilt, and the angle gives a roll target that
 * is approached in steps. Tilting, rolling and following share one rule: each call closes a share
 * of the remaining gap, and a share above 1 counts as 1, so a large factor arrives instead of
 * overshooting.
 */
#include "game/gameplay/Motion.h"

#include <gtest/gtest.h>

#include "engine/math/Euler.h"

using engine::Quaternion;
using engine::Vector3;
namespace motion = game::motion;

TEST(Motion, SteeringReadsTheSidewaysMovementOfTheFirstTouch) {
    struct Case {
        const char* name;
        bool touching;
        float dx;
        bool tutorialShown;
        float horizontal;  // after, from 10 with sensitivity 2
        int direction;
        bool hides;
    };
    // The angle grows by movement times sensitivity: from 10, a dx of 3 at sensitivity 2 gives 16.
    // The hand is hidden only if it is shown and the movement is more than 0.05 either way; at
    // exactly 0.05 the angle still changes.
    const Case cases[] = {
        {"no touch keeps the angle", false, 7.0f, true, 10.0f, 0, false},
        {"a touch that does not move is no movement", true, 0.0f, true, 10.0f, 0, false},
        {"right", true, 3.0f, false, 16.0f, 1, false},
        {"left", true, -3.0f, false, 4.0f, -1, false},
        {"exactly +0.05 keeps the hand", true, 0.05f, true, 10.1f, 1, false},
        {"exactly -0.05 keeps the hand", true, -0.05f, true, 9.9f, -1, false},
        {"+0.06 hides it", true, 0.06f, true, 10.12f, 1, true},
        {"-0.06 hides it", true, -0.06f, true, 9.88f, -1, true},
        {"only while it is shown", true, 5.0f, false, 20.0f, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const motion::Steering s = motion::Steer(10.0f, c.touching, c.dx, 2.0f, c.tutorialShown);
        EXPECT_FLOAT_EQ(s.horizontal, c.horizontal);
        EXPECT_EQ(s.direction, c.direction);
        EXPECT_EQ(s.hideTutorial, c.hides);
    }
}

TEST(Motion, SteeringHasNoBound) {
    float horizontal = 0.0f;
    // Each result is fed back in, so 100 steps of 20 add up to 2000 with no wrap at 360.
    for (int i = 0; i < 100; ++i) horizontal = motion::Steer(horizontal, true, 20.0f, 1.0f, false).horizontal;
    EXPECT_FLOAT_EQ(horizontal, 2000.0f);
    // 2000 degrees is five and a half turns: the roll target is 200 degrees on from straight.
    EXPECT_NEAR(engine::AngleBetween(motion::RollTarget(horizontal), motion::RollTarget(200.0f)), 0.0f,
                0.05f);
    EXPECT_NEAR(engine::QuaternionToEuler(motion::RollTarget(90.0f)).z, 270.0f, 1e-3f);  // -90 about z
}

TEST(Motion, BoardTiltTable) {
    struct Case {
        int direction;
        float yaw, factor;
        int incline;
    };
    // The yaw takes the sign of the direction, and going straight doubles the factor from 0.3 to
    // 0.6. The incline is not signed: 2 stands for direction 1, 1 for direction -1 and 0 for
    // straight.
    const Case cases[] = {{1, 14.0f, 0.3f, 2}, {-1, -14.0f, 0.3f, 1}, {0, 0.0f, 0.6f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        const motion::BoardTilt t = motion::TiltFor(c.direction, 14.0f, 0.3f);
        EXPECT_FLOAT_EQ(t.yaw, c.yaw);
        EXPECT_FLOAT_EQ(t.factor, c.factor);
        EXPECT_EQ(t.incline, c.incline);
    }
}

TEST(Motion, BoardTiltClosesItsFactorOfTheTurnAndKeepsPitchAndRoll) {
    // The pitch of 20 and roll of 5 are there to show that only the yaw changes.
    const Quaternion pitched = engine::EulerToQuaternion(Vector3(20.0f, 0.0f, 5.0f));
    // The default factor 10 clamps to 1: the yaw is reached in one frame, x and z stay.
    const Vector3 once =
        engine::QuaternionToEuler(motion::TiltBoard(pitched, motion::TiltFor(1, 14.0f, 10.0f)));
    EXPECT_NEAR(once.x, 20.0f, 1e-3f);
    EXPECT_NEAR(once.y, 14.0f, 1e-3f);
    EXPECT_NEAR(once.z, 5.0f, 1e-3f);
    // Factor 0.25 away, 0.5 back: back to straight goes twice as fast.
    const Quaternion straight = engine::kIdentityRotation;
    // A quarter of the 14 degrees is 3.5.
    const Quaternion away = motion::TiltBoard(straight, motion::TiltFor(1, 14.0f, 0.25f));
    EXPECT_NEAR(engine::AngleBetween(away, straight), 3.5f, 0.05f);
    const Quaternion tilted = engine::EulerToQuaternion(Vector3(0.0f, 14.0f, 0.0f));
    // Direction 0 doubles the factor to 0.5, so half of the 14 degrees is closed and 7 remain.
    const Quaternion back = motion::TiltBoard(tilted, motion::TiltFor(0, 14.0f, 0.25f));
    EXPECT_NEAR(engine::AngleBetween(back, straight), 7.0f, 0.1f);
}

TEST(Motion, RollStepIsAFixedShareOfTheRemainingAngle) {
    // Half of the way to 40 degrees is 20. The second step starts there with factor 3 and lands on
    // the target.
    const Quaternion half = motion::StepToward(engine::kIdentityRotation, motion::RollTarget(40.0f), 0.5f);
    EXPECT_NEAR(engine::AngleBetween(half, engine::kIdentityRotation), 20.0f, 0.2f);
    EXPECT_NEAR(engine::AngleBetween(motion::StepToward(half, motion::RollTarget(40.0f), 3.0f),
                                     motion::RollTarget(40.0f)),
                0.0f, 1e-3f);  // factors above 1 clamp
}

TEST(Motion, AdvanceGoesAlongTheNegativeForwardAxis) {
    // 10 units per second for 0.5 s makes 5 units against the axis: z goes from 3 to -2, while x
    // and y stay.
    EXPECT_EQ(motion::Advance(Vector3(1.0f, 2.0f, 3.0f), Vector3(0.0f, 0.0f, 1.0f), 10.0f, 0.5f),
              Vector3(1.0f, 2.0f, -2.0f));
}

TEST(Motion, FollowClosesRateTimesFrameOfTheGapClampedToAll) {
    // The share is 10 × 0.05 = 0.5, so 30 of the 60 units are closed.
    EXPECT_EQ(motion::FollowPosition(Vector3(0.0f), Vector3(60.0f, 0.0f, 0.0f), 10.0f, 0.05f),
              Vector3(30.0f, 0.0f, 0.0f));
    // Here 10 × 0.5 = 5 is cut to 1: the result stops at 60, where an unclamped share would reach
    // 300.
    EXPECT_EQ(motion::FollowPosition(Vector3(0.0f), Vector3(60.0f, 0.0f, 0.0f), 10.0f, 0.5f),
              Vector3(60.0f, 0.0f, 0.0f));
    const Quaternion turned = engine::EulerToQuaternion(Vector3(0.0f, 60.0f, 0.0f));
    EXPECT_NEAR(engine::AngleBetween(motion::FollowRotation(engine::kIdentityRotation, turned, 10.0f, 0.05f),
                                     engine::kIdentityRotation),
                30.0f, 0.5f);  // nlerp: close to half the angle
}
