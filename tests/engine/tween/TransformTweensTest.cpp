/*
 * Runs the move, rotate, scale and shake shortcuts on real scene transforms and checks where they
 * end and how far they stray on the way. The fixture puts the target under a moved, turned and
 * scaled parent, so that world and local values differ. Tests start a tween, advance the FrameLoop
 * by fixed steps and then read the transform back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/math/Euler.h"
#include "engine/math/Mathf.h"
#include "engine/tween/TransformTweens.h"
#include "tests/support/FrameLoop.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

// Declaration order matters here: the loop owns the scene, and the child needs the parent to
// exist.
struct TransformTweensTest : ::testing::Test {
    testing_support::FrameLoop f;
    engine::Transform& parent = f.scene.CreateGameObject("parent").transform();
    engine::Transform& t = f.scene.CreateGameObject("child", &parent).transform();
    // With this parent, a shortcut that wrote a world value as a local one, or the reverse, would
    // end in the wrong place.
    void SetUp() override {
        parent.SetPosition({1, 2, 3});
        parent.SetLocalScale({2, 2, 2});
        parent.SetRotation(engine::EulerToQuaternion({0, 90, 0}));
    }
};

}  // namespace

TEST_F(TransformTweensTest, EachShortcutEndsAtItsValue) {
    const Vector3 world{5, 6, 7}, local{1, 0, 0}, euler{0, 30, 0};
    engine::DoMove(t, world, 0.5f);
    f.Run(5, 0.1f);
    EXPECT_NEAR(glm::length(t.position() - world), 0.0f, 1e-4f);
    // These three change different local properties, so they can run over the same five frames
    // without overwriting each other.
    engine::DoLocalMove(t, local, 0.5f);
    engine::DoScale(t, {3, 3, 3}, 0.5f);
    engine::DoLocalRotate(t, euler, 0.5f);
    f.Run(5, 0.1f);
    EXPECT_EQ(t.localPosition(), local);
    EXPECT_EQ(t.localScale(), Vector3(3, 3, 3));
    EXPECT_LT(engine::AngleBetween(t.localRotation(), engine::EulerToQuaternion(euler)), 1e-3f);
    engine::DoRotate(t, euler, 0.5f);
    f.Run(5, 0.1f);
    EXPECT_LT(engine::AngleBetween(t.rotation(), engine::EulerToQuaternion(euler)), 1e-3f);
}

TEST_F(TransformTweensTest, RotationsTurnTheShortestWay) {
    t.SetRotation(engine::EulerToQuaternion({0, 0, 350}));
    // The short way from 350 to 10 is 20 degrees through 0. Linear easing puts the halfway point
    // exactly on identity, where the long way would be at 180.
    engine::DoRotate(t, {0, 0, 10}, 1.0f).SetEase(engine::Ease::Linear);
    f.Run(5, 0.1f);
    EXPECT_LT(engine::AngleBetween(t.rotation(), engine::kIdentityRotation), 1e-2f);  // through 0, not 180
}

TEST_F(TransformTweensTest, ShakesStayWithinTheirStrengthAndComeBack) {
    struct Case {
        bool rotation;
        Vector3 strength;
        float randomness;
    };
    // The cases include axes of zero strength, which must stay still within the tolerance, and
    // randomness values of 0, 50 and 180.
    for (const Case& c :
         {Case{true, {0, 5, 90}, 50}, Case{false, {0.5f, 0, 0}, 0}, Case{false, {1, 2, 3}, 180}}) {
        SCOPED_TRACE(c.rotation);
        testing_support::FrameLoop loop;
        engine::Transform& holder = loop.scene.CreateGameObject("holder").transform();
        const Vector3 startPosition{1, 1, 1};
        const Vector3 startEuler{0, 0, 20};
        holder.SetLocalPosition(startPosition);
        holder.SetLocalEulerAngles(startEuler);
        const Quaternion startRotation = holder.localRotation();
        float largest = 0.0f;
        if (c.rotation) {
            engine::DoShakeRotation(holder, 0.5f, c.strength, 10, c.randomness, true);
        } else {
            engine::DoShakePosition(holder, 0.5f, c.strength, 10, c.randomness, true);
        }
        // Fifty frames of 0.01 s cover the whole 0.5 s, so every frame is held to the limit and
        // the checks after the loop see the finished shake.
        for (int i = 0; i < 50; ++i) {
            loop.Run(1, 0.01f);
            // Measures the rotation relative to the start, so the initial 20 degrees about z do
            // not count towards the limit.
            const Vector3 offset =
                c.rotation ? engine::QuaternionToEuler(glm::inverse(startRotation) * holder.localRotation())
                           : holder.localPosition() - startPosition;
            for (int axis = 0; axis < 3; ++axis) {
                // Euler angles may come back as 350 for a turn of -10, and DeltaAngle brings that
                // to a size of 10.
                const float degreesOrUnits = c.rotation
                                                 ? std::abs(engine::Mathf::DeltaAngle(0.0f, offset[axis]))
                                                 : std::abs(offset[axis]);
                ASSERT_LE(degreesOrUnits, c.strength[axis] + 1e-3f) << i << " axis " << axis;
                largest = std::max(largest, degreesOrUnits);
            }
        }
        // Guards against a shake that barely moves, which would satisfy the upper limits. For
        // strength 90 some axis must exceed 18 degrees.
        EXPECT_GT(largest, 0.2f * std::max({c.strength.x, c.strength.y, c.strength.z}));
        EXPECT_LT(glm::length(holder.localPosition() - startPosition), 1e-5f);
        EXPECT_LT(engine::AngleBetween(holder.localRotation(), startRotation), 0.1f);
    }
}

TEST_F(TransformTweensTest, AShakeIsTheSameForTheSameSeed) {
    auto shakeAt = [&](std::uint64_t seed) {
        // The seed has to be set before the shake is made and run, and the position reset so that
        // both runs start alike.
        engine::Random::InitState(seed);
        t.SetLocalPosition({0, 0, 0});
        engine::DoShakePosition(t, 1.0f, {1, 1, 1});
        f.Run(3, 0.1f);
        const Vector3 p = t.localPosition();
        // The shake is read at 0.3 s of 1 s, so it must be killed or it would go on moving the
        // transform during the next call.
        engine::Tweens::Kill(t);
        return p;
    };
    const Vector3 first = shakeAt(7);
    EXPECT_EQ(shakeAt(7), first);
    EXPECT_NE(shakeAt(8), first);
}
