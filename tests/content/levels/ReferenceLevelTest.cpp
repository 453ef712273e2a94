// The reference level ridden whole, headless, as its benchmark rides it. Built into its own executable with
// the benchmarks' operator new hook, which counts every allocation of the process.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "bench/support/ReferenceRun.h"
#include "content/levels/bench/ReferenceLevel.h"

namespace {

// One whole ride, shared by the tests below: the counts at its end and the allocations of every frame.
struct Ride {
    bench::ReferenceCounts counts;
    std::vector<std::size_t> allocations;
    std::vector<bool> wallEvent;  // a wall fired or was hit in the frame
};

const Ride& WholeRide() {
    static const Ride ride = [] {
        Ride r;
        bench::ReferenceRun run({});
        const int frames = run.WholeRideFrames();
        for (int i = 0; i < frames; ++i) {
            const std::size_t before = bench::AllocationCount();
            const int events = run.WallEvents();
            run.Frame();
            r.allocations.push_back(bench::AllocationCount() - before);
            r.wallEvent.push_back(run.WallEvents() != events);
        }
        r.counts = run.Counts();
        return r;
    }();
    return ride;
}

TEST(ReferenceLevelTest, WholeRideCountsWhatTheDescriptionCounts) {
    const bench::ReferenceCounts counts = WholeRide().counts;
    EXPECT_EQ(WholeRide().allocations.size(), 2400u);
    EXPECT_EQ(counts.obstacleEntries, 21);
    EXPECT_EQ(counts.coinEntries, 150);
    EXPECT_EQ(counts.wallEntries, 40);
    EXPECT_EQ(counts.Entries(), 211);
    EXPECT_EQ(counts.coinsTaken, 150);
    EXPECT_EQ(counts.coinBursts, 150);
    EXPECT_EQ(counts.wallsHit, 40);
    EXPECT_EQ(counts.wallsDissolved, 40);
    EXPECT_EQ(counts, bench::DescribedReferenceCounts());
}

// The most colliders in the physics world at once over the first `frames` of a ride, and the level's total.
std::pair<int, int> PeakCollidersInWorld(int scale, int frames) {
    bench::ReferenceRun run({.scale = scale});
    run.Frame();
    const int total = run.LevelColliders();
    int peak = 0;
    for (int i = 0; i < frames; ++i) {
        run.Frame();
        peak = std::max(peak, run.CollidersInWorld());
    }
    return {peak, total};
}

TEST(ReferenceLevelTest, PhysicsHoldsWhatIsNearTheRiderWhateverTheLevelsLength) {
    const auto [one, oneTotal] = PeakCollidersInWorld(1, 900);
    const auto [four, fourTotal] = PeakCollidersInWorld(4, 900);
    EXPECT_EQ(fourTotal, 4 * oneTotal - 3);  // the finish is there once
    EXPECT_LT(one, oneTotal / 4);
    EXPECT_LE(four, one + one / 4);  // the scaled level spaces its objects a little differently
}

// After the warm-up no frame allocates, a wall's firing, hit and dissolve included.
TEST(ReferenceLevelTest, SteadyFramesAllocateNothing) {
    const Ride& ride = WholeRide();
    std::vector<int> allocating;
    int wallFrames = 0;
    for (std::size_t i = bench::kWarmUpFrames; i < ride.allocations.size(); ++i) {
        if (ride.wallEvent[i]) ++wallFrames;
        if (ride.allocations[i] > 0) allocating.push_back(static_cast<int>(i));
    }
    EXPECT_GE(wallFrames, 40);
    EXPECT_TRUE(allocating.empty()) << allocating.size() << " steady frames allocated, the first at frame "
                                    << (allocating.empty() ? -1 : allocating.front());
}

TEST(ReferenceLevelTest, ScaleMultipliesEveryKindOverALongerTube) {
    const content::LevelData one = content::ReferenceLevelData(1);
    const content::LevelData four = content::ReferenceLevelData(4);
    EXPECT_FLOAT_EQ(one.TubeLength(), 1000.0f);
    EXPECT_FLOAT_EQ(four.TubeLength(), 4000.0f);
    EXPECT_EQ(one.CoinPlacements().size(), 200u);
    EXPECT_EQ(four.CoinPlacements().size(), 800u);
    EXPECT_EQ(four.walls.size(), 4 * one.walls.size());
    EXPECT_EQ(four.neons.size(), 4 * one.neons.size());
    EXPECT_EQ(four.decorations.size(), 4 * one.decorations.size());
    // Every object stays inside the tube, before its end.
    for (const content::WallData& wall : four.walls) EXPECT_LT(wall.depth, four.TubeLength());
    EXPECT_GT(four.finish.depth, four.TubeLength());
    EXPECT_THROW(content::ReferenceLevelData(0), std::invalid_argument);
}

}  // namespace
