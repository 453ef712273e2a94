// The blocked arcs the level tools reason with, against the colliders the game builds and against every
// phase an obstacle can have when the rider arrives.

#include "tools/levelgen/ObstacleArcs.h"

#include <gtest/gtest.h>

#include <random>

#include "content/levels/LevelBuilder.h"
#include "game/core/DependencyContainer.h"
#include "tests/content/levels/FreeArc.h"
#include "tests/support/FrameLoop.h"

namespace {

using content::ObstacleData;
using content::ObstacleShape;
using levelgen::Arc;

// Wrapping the difference lets an arc run across 0: for {350, 20}, angle 5 gives -345, wrapped to
// 15, which is inside. Both ends count as inside.
bool Inside(float angle, const std::vector<Arc>& arcs) {
    for (const Arc& arc : arcs)
        if (levelgen::Wrap(angle - arc.from) <= arc.width) return true;
    return false;
}

TEST(ObstacleArcsTest, FreeArcsAreTheGapsBetweenBlockedArcsRoundTheCircle) {
    struct Case {
        const char* shows;
        std::vector<Arc> blocked;
        std::vector<Arc> free;  // widest first
    };
    // Arcs are a start and a width, not a start and an end. In the joining case 10 to 30 and 25 to
    // 45 merge, and 300 + 80 runs past 360 to 20, so blocking lasts from 300 round to 45 and
    // leaves 255 degrees from there.
    const Case cases[] = {
        {"nothing blocked", {}, {{0, 360}}},
        {"one arc across 0", {{350, 20}}, {{10, 340}}},
        {"two apart", {{10, 20}, {200, 40}}, {{30, 170}, {240, 130}}},
        {"overlapping arcs join", {{10, 20}, {25, 20}, {300, 80}}, {{45, 255}}},
        {"an arc inside another", {{100, 100}, {120, 10}}, {{200, 260}}},
        {"the whole circle", {{0, 200}, {190, 180}}, {}},
    };
    for (const Case& c : cases) {
        const std::vector<Arc> free = levelgen::FreeArcs(c.blocked);
        // The sizes must agree before the loop indexes both lists. The order is compared too, as
        // the gate test relies on the widest arc being first.
        ASSERT_EQ(free.size(), c.free.size()) << c.shows;
        for (std::size_t i = 0; i < free.size(); ++i) {
            EXPECT_NEAR(free[i].from, c.free[i].from, 1e-3) << c.shows;
            EXPECT_NEAR(free[i].width, c.free[i].width, 1e-3) << c.shows;
        }
    }
}

// The defaults serve shapes whose test does not vary them; the callers below change the count for
// blades and the gap for rings.
ObstacleData Make(ObstacleShape shape, int count = 3, float gap = 90.0f) {
    ObstacleData o;
    o.shape = shape;
    o.depth = 40.0f;
    o.angle = 37.0f;
    o.count = count;
    o.gap = gap;
    return o;
}

TEST(ObstacleArcsTest, AGateLeavesItsGuaranteedRoomAtEveryPhase) {
    const std::vector<ObstacleData> gate = {Make(ObstacleShape::Bar), Make(ObstacleShape::Blades, 3),
                                            Make(ObstacleShape::Ring, 3, 200.0f)};
    std::vector<Arc> any;
    for (const ObstacleData& o : gate)
        for (const Arc& arc : levelgen::BlockedArcs(o, 6.0f, 0.0f, 3.0f)) any.push_back(arc);
    // Worked out from the arcs at phase 0 alone, yet it has to hold however the three obstacles
    // are turned against each other.
    const float guaranteed = levelgen::GuaranteedFreeWidth(any);
    // With a guarantee of zero the final comparison would pass for any width.
    ASSERT_GT(guaranteed, 0.0f);
    // A fixed seed makes the generator give the same sequence in each run, so a failing set of
    // phases comes up again.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> phase(0.0f, 360.0f);
    float tightest = 360.0f;
    for (int trial = 0; trial < 5000; ++trial) {
        std::vector<Arc> blocked;
        // The phase is drawn once per obstacle, when the inner loop starts, so the arcs of one
        // obstacle turn together while the obstacles turn independently.
        for (const ObstacleData& o : gate)
            for (const Arc& arc : levelgen::BlockedArcs(o, 6.0f, phase(random), 3.0f)) blocked.push_back(arc);
        const std::vector<Arc> free = levelgen::FreeArcs(blocked);
        ASSERT_FALSE(free.empty());
        tightest = std::min(tightest, free.front().width);
    }
    // Random phases can refute the guarantee but not prove it; the small tolerance absorbs float
    // rounding.
    EXPECT_GE(tightest, guaranteed - 1e-3f);
}

// Builds real level objects around a single obstacle, so that the computed arcs can be compared
// with the colliders of the game.
class BuiltObstacleTest : public ::testing::Test {
  protected:
    void SetUp() override { assets.dependencyContainer = &state; }

    // The level's obstacle as the game builds it.
    const engine::GameObject& Build(const ObstacleData& obstacle) {
        // The level member is reused, but tube, finish and obstacles are replaced on each call, so
        // a level holds just the obstacle asked for.
        level.name = "Test/01";
        content::TubeSegmentData segment;
        segment.length = 200.0f;
        segment.palette = {{1, 1, 1, 1}};
        level.tube = {segment};
        level.finish = {150.0f, 4.0f};
        level.obstacles = {obstacle};
        // The template gets its own copy of the level data, so a later Build does not change what
        // an earlier one was made from. Earlier levels stay in the scene, which is why the
        // obstacle is looked up under the new root.
        engine::GameObject& root = frames.scene.Instantiate(
            content::MakeLevelTemplate(std::make_shared<const content::LevelData>(level), assets));
        return root.transform().Find("Obstacle")->gameObject();
    }

    testing_support::FrameLoop frames;
    game::DependencyContainer state;
    content::SceneAssets assets;
    content::LevelData level;
};

TEST_F(BuiltObstacleTest, TheBlockedArcsCoverEveryAngleWhereTheBuiltPartsTouchTheRider) {
    const ObstacleData shapes[] = {Make(ObstacleShape::Bar),
                                   Make(ObstacleShape::Cross),
                                   Make(ObstacleShape::Blades, 2),
                                   Make(ObstacleShape::Blades, 5),
                                   Make(ObstacleShape::Ring, 3, 40.0f),
                                   Make(ObstacleShape::Ring, 3, 150.0f)};
    for (const ObstacleData& o : shapes) {
        SCOPED_TRACE(static_cast<int>(o.shape));
        const engine::GameObject& built = Build(o);
        // The obstacle's own angle is passed as the phase, so the arcs describe the pose in which
        // it was built.
        const std::vector<Arc> arcs = levelgen::BlockedArcs(o, 6.0f, o.angle, 0.0f);
        float blockedBuilt = 0.0f, blockedArcs = 0.0f;
        for (float angle = 0.0f; angle < 360.0f; angle += 0.5f) {
            const bool touches = testing_support::IsBlocked(built, angle);
            // Checked one way only: a touch outside the arcs is an error, while arcs wider than
            // the touch are limited by the sum below.
            EXPECT_TRUE(!touches || Inside(angle, arcs)) << "the rider touches it at " << angle;
            // Each sample stands for half a degree, so the sums approximate blocked degrees. The
            // check after the loop allows 8 degrees per edge: two arcs may exceed the built parts
            // by 2 * 8 * 2 = 32 degrees.
            blockedBuilt += touches ? 0.5f : 0.0f;
            blockedArcs += Inside(angle, arcs) ? 0.5f : 0.0f;
        }
        // Not so cautious that the room the levels count on is imaginary: a few degrees per edge at most.
        EXPECT_LE(blockedArcs, blockedBuilt + 2.0f * 8.0f * static_cast<float>(arcs.size()));
    }
}

}  // namespace
