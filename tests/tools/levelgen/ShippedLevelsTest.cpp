// The rider's pace the level tools assume, and the fairness check on the shipped levels and on levels made
// unfair on purpose.

#include "tools/levelgen/LevelSafety.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "content/levels/LevelCatalogue.h"
#include "content/levels/LevelReader.h"
#include "tools/levelgen/GeneratorParameters.h"
#include "tools/levelgen/LevelGenerator.h"
#include "tools/levelgen/RideTimeline.h"

namespace {

using content::ObstacleData;
using content::ObstacleShape;

TEST(RideTimelineTest, TheStartBoostSettlesToTheCruiseAndTheTimesInvertTheDepths) {
    const levelgen::RideTimeline timeline(25.0f);
    // 30 units per second easing out to 25 over 5 s covers 30 * 5 - 5 * 5 * 2 / 3 units.
    EXPECT_NEAR(timeline.DepthAfter(5.0f), 150.0f - 50.0f / 3.0f, 0.3f);
    EXPECT_NEAR(timeline.DepthAfter(15.0f) - timeline.DepthAfter(5.0f), 250.0f, 0.1f);
    // The times fall at the start, inside the boost, just before it ends at 5 s and well after it,
    // so both stretches of the curve are inverted.
    for (float t : {0.0f, 0.3f, 4.99f, 12.5f, 40.0f})
        EXPECT_NEAR(timeline.SecondsTo(timeline.DepthAfter(t)), t, 1e-3f) << t;
}

TEST(LevelSafetyTest, EveryShippedLevelLeavesAWayThroughWhateverThePhases) {
    const levelgen::GeneratorParameters parameters =
        levelgen::ReadGeneratorParameters(ZEDAVAVO_LEVELGEN_PARAMETERS);
    const levelgen::RideTimeline timeline(parameters.cruiseSpeed);
    int files = 0;
    for (const char* world : {"First", "Second", "Third"}) {
        for (const auto& entry :
             std::filesystem::directory_iterator(content::LevelDirectory() + "/" + world)) {
            const content::LevelReadResult read = content::ReadLevelFile(entry.path().string());
            // Stops the test at a file that can't be read, since the next line uses the level.
            // Safety problems are added up instead, so one run names them across the files.
            ASSERT_TRUE(read.level) << read.error;
            for (const std::string& problem : levelgen::SafetyProblems(*read.level, timeline))
                ADD_FAILURE() << entry.path().string() << ": " << problem;
            ++files;
        }
    }
    // Counts the files of the three world folders together, so an empty folder can't pass unseen;
    // change the number whenever levels are added or removed.
    EXPECT_EQ(files, 36);
}

// The tube runs 100 units past the finish at 300, so a gate at 310 is past the finish but still
// inside the tube.
content::LevelData LevelWith(std::vector<ObstacleData> obstacles) {
    content::LevelData level;
    content::TubeSegmentData segment;
    segment.length = 400.0f;
    level.tube = {segment};
    level.finish = {300.0f, 4.0f};
    level.obstacles = std::move(obstacles);
    return level;
}

ObstacleData At(float depth, ObstacleShape shape = ObstacleShape::Bar, float gap = 90.0f) {
    ObstacleData o;
    o.shape = shape;
    o.depth = depth;
    o.gap = gap;
    return o;
}

TEST(LevelSafetyTest, AnUnfairLevelIsNamedByItsGate) {
    const levelgen::RideTimeline timeline(25.0f);
    struct Case {
        const char* shows;
        std::vector<ObstacleData> obstacles;
        std::string problem;  // empty: fair
    };
    // `problem` is the start of the expected message. A step of 10 units or more begins a new
    // gate: 84 and 88 each follow by 4 and join the gate at 80, while 92 follows by 12 and is a
    // gate of its own. Depth 40 is too early even without the start boost, as 2 s at 25 units per
    // second already cover 50.
    const Case cases[] = {
        {"gates far apart", {At(80), At(140), At(200)}, ""},
        {"a ring with too small a gap",
         {At(80), At(140, ObstacleShape::Ring, 35.0f)},
         "the gate at depth 140 may leave only"},
        {"two bars close enough to be one gate, too crowded with a cross",
         {At(80), At(84, ObstacleShape::Cross), At(88, ObstacleShape::Cross)},
         "the gate at depth 80 may leave"},
        {"the next gate too soon", {At(80), At(92)}, "the gate at depth 92 follows the last gate after"},
        {"the first gate too soon", {At(40)}, "the gate at depth 40 comes sooner than 2 s"},
        {"a gate past the finish", {At(80), At(310)}, "the gate at depth 310 lies past the finish"},
    };
    for (const Case& c : cases) {
        const auto problems = levelgen::SafetyProblems(LevelWith(c.obstacles), timeline);
        if (c.problem.empty()) {
            EXPECT_TRUE(problems.empty()) << c.shows << ": " << (problems.empty() ? "" : problems.front());
        } else {
            // Exactly one problem shows that a case breaks one rule and nothing else; stopping
            // here also keeps front() off an empty list.
            ASSERT_EQ(problems.size(), 1u) << c.shows;
            // rfind from position 0 can match only at the start, so the measured numbers after the
            // expected text stay free.
            EXPECT_EQ(problems.front().rfind(c.problem, 0), 0u) << c.shows << ": " << problems.front();
        }
    }
}

TEST(LevelGeneratorTest, ParametersAskingMoreRoomThanAnyObstacleLeavesAreRefused) {
    levelgen::GeneratorParameters parameters =
        levelgen::ReadGeneratorParameters(ZEDAVAVO_LEVELGEN_PARAMETERS);
    const levelgen::WorldParameters& world = parameters.worlds.front();
    // A copy, so the raised angle stays out of the parameters that `world` still refers to.
    levelgen::LevelParameters level = world.levels.front();
    level.safeAngle = 170.0f;
    EXPECT_THROW(levelgen::GenerateLevel(parameters, world, level), std::runtime_error);
}

}  // namespace
