// The bot's look ahead: box overlaps, and the roll it picks past a turning obstacle.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Euler.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/Tags.h"
#include "game/gameplay/Motion.h"
#include "tools/sim/Box.h"
#include "tools/sim/SafePath.h"

namespace scenario {
namespace {

using engine::Vector3;

engine::Quaternion AboutZ(float degrees) {
    return engine::AngleAxis(degrees, {0, 0, 1});
}

TEST(BoxTest, OverlapIsDecidedOnTheBoxesOwnAxesNotOnTheirBounds) {
    const sim::Box unit{};
    struct Case {
        const char* what;
        sim::Box other;
        float margin;
        bool overlap;
    };
    const Case cases[] = {
        {"0.9 apart", {{0.9f, 0, 0}}, 0.0f, true},
        {"1.1 apart", {{1.1f, 0, 0}}, 0.0f, false},
        {"1.1 apart, 0.2 of room kept", {{1.1f, 0, 0}}, 0.2f, true},
        {"1.1 apart, 0.05 of room kept", {{1.1f, 0, 0}}, 0.05f, false},
        // Turned 45 degrees and off along the diagonal: the bounds overlap, the boxes do not.
        {"turned, off the diagonal", {{1.1f, 1.1f, 0}, AboutZ(45)}, 0.0f, false},
        {"turned, nearer", {{0.8f, 0.8f, 0}, AboutZ(45)}, 0.0f, true},
        {"long and thin, turned across", {{0, 2.0f, 0}, AboutZ(90), {3.0f, 0.1f, 0.1f}}, 0.0f, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sim::Overlap(unit, c.other, c.margin), c.overlap) << c.what;
        EXPECT_EQ(sim::Overlap(c.other, unit, c.margin), c.overlap) << c.what << ", the other way";
    }
}

TEST(BoxTest, TheGapIsTheDistanceAlongTheMostSeparatingAxisAndMinusTheOverlap) {
    const sim::Box unit{};
    EXPECT_NEAR(sim::Gap(unit, {{1.1f, 0, 0}}), 0.1f, 1e-5);
    EXPECT_NEAR(sim::Gap(unit, {{0, -0.9f, 0.2f}}), -0.1f, 1e-5);
    EXPECT_NEAR(sim::Gap(unit, {{1.1f, 1.1f, 0}, AboutZ(45)}),
                1.1f * std::sqrt(2.0f) - 0.5f - 0.5f * std::sqrt(2.0f), 1e-4);
}

TEST(BoxTest, ATurnAboutTheAxisMovesAndTurnsTheBox) {
    const sim::Box box{{0, -5, 7}, engine::kIdentityRotation, {1, 2, 3}};
    const sim::Box turned = sim::TurnAboutAxis(box, 0, 0, 90);
    EXPECT_NEAR(turned.center.x, 5, 1e-4);
    EXPECT_NEAR(turned.center.y, 0, 1e-4);
    EXPECT_NEAR(turned.center.z, 7, 1e-4);
    EXPECT_NEAR(sim::HalfExtentAlong(turned, {1, 0, 0}), 2, 1e-4) << "its long side now runs along x";
}

// A bar across the tube (radius 6) at depth -50, and a rider on the axis at depth 0 whose trigger sits on
// the board, 5 below the axis.
class SafePathTest : public ::testing::Test {
  protected:
    SafePathTest() {
        bar = &AddBar(-50, 0);
        rider.position = {0, 0, 0};
        rider.trigger = {{0, -5, 0}, engine::kIdentityRotation, {0.5f, 1.0f, 0.5f}};
        rider.unitsPerFrame = 0.5f;
    }

    engine::Transform& AddBar(float z, float angle) {
        engine::GameObject& pivot = scene.CreateGameObject("Obstacle");
        pivot.transform().SetPosition({0, 0, z});
        pivot.transform().SetRotation(AboutZ(angle));
        engine::GameObject& part = scene.CreateGameObject("Part0", &pivot.transform());
        part.SetTag(std::string(game::Tags::Barrier));
        part.AddComponent<engine::BoxCollider>().SetSize({0.5f, 11.8f, 0.5f});
        return pivot.transform();
    }

    // Degrees between the board's direction from the axis at steering value `roll` and the bar's line when
    // the bar stands at `barAngle`.
    static float OffTheBar(float roll, float barAngle) {
        const Vector3 board = game::motion::RollTarget(roll) * Vector3(0, -1, 0);
        const Vector3 line = AboutZ(barAngle) * Vector3(0, 1, 0);
        return std::acos(std::min(1.0f, std::abs(glm::dot(board, line)))) * 57.29578f;
    }

    engine::Scene scene;
    engine::Transform* bar = nullptr;
    sim::SafePath path;
    sim::RiderView rider;
};

TEST_F(SafePathTest, TheRiderIsSentToTheNearestGapWhereTheBarWillBeWhenItArrives) {
    struct Case {
        const char* what;
        float barAngle;
        float degreesPerFrame;  // the bar's turn
        float horizontal;
        float farthest;  // the aim is no farther than this from `horizontal`
    };
    const Case cases[] = {
        {"standing bar in the way", 0, 0, 0, 90},
        {"standing bar clear of the rider", 90, 0, 0, 12},
        {"standing bar in the way, a turn and a half into the steering", 0, 0, 540, 90},
        {"a bar turning into the rider's place", -40, 0.4f, 0, 90},
        {"a bar turning the other way", 60, -0.6f, 20, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bar->SetRotation(AboutZ(c.barAngle));
        path.Read(scene);
        ASSERT_EQ(path.partCount(), 1u);
        for (int frame = 1; frame <= 20; ++frame) {
            bar->SetRotation(AboutZ(c.barAngle + c.degreesPerFrame * static_cast<float>(frame)));
            path.Watch();
        }
        const auto aim = path.SafeRoll(rider, c.horizontal, 10);
        ASSERT_TRUE(aim);
        EXPECT_FLOAT_EQ(aim->depth, -50);
        EXPECT_LE(std::abs(aim->roll - c.horizontal), c.farthest);
        const float atArrival = c.barAngle + c.degreesPerFrame * (20 + 50 / rider.unitsPerFrame);
        EXPECT_GE(OffTheBar(aim->roll, atArrival), 15) << "aim " << aim->roll;
    }
}

TEST_F(SafePathTest, AnObstacleBehindTheRiderOrAHiddenOneIsNotAimedAt) {
    path.Read(scene);
    rider.position.z = -52;
    EXPECT_FALSE(path.SafeRoll(rider, 0, 10)) << "passed";
    rider.position.z = -49;
    EXPECT_TRUE(path.SafeRoll(rider, 0, 10)) << "still crossing it";
    bar->gameObject().SetActive(false);
    EXPECT_FALSE(path.SafeRoll(rider, 0, 10)) << "hidden";
}

TEST_F(SafePathTest, OfTwoGapsAboutAsNearTheOneThatAlsoPassesTheObstacleRightBehindIsTaken) {
    // The standing bar leaves gaps on both sides of a rider at 5 degrees; 3 units behind it, too near to
    // roll between the two, a second bar closes the nearer one.
    AddBar(-53, -30);
    path.Read(scene);
    const auto aim = path.SafeRoll(rider, 5, 10);
    ASSERT_TRUE(aim);
    EXPECT_GE(OffTheBar(aim->roll, 0), 15) << "aim " << aim->roll;
    EXPECT_GE(OffTheBar(aim->roll, -30), 15) << "aim " << aim->roll;
}

TEST_F(SafePathTest, TheGapOfTheAimBeforeStaysChosenWhileItIsFree) {
    path.Read(scene);
    for (float held : {-40.0f, 40.0f}) {
        const auto aim = path.SafeRoll(rider, 0, 10, held);
        ASSERT_TRUE(aim);
        EXPECT_GT(aim->roll * held, 0) << "held " << held << ", aim " << aim->roll;
    }
}

}  // namespace
}  // namespace scenario
