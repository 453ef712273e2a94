// Built into the allocation test executable with the benchmarks' operator new hook, which counts every
// allocation of the process.

#include <gtest/gtest.h>

#include "bench/support/AllocationCounter.h"
#include "engine/tasks/FramePool.h"
#include "engine/tasks/Task.h"
#include "tests/support/FrameLoop.h"

namespace {

engine::Task WaitFrames(int frames, int& done) {
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
    ++done;
}

engine::Task StartsAnother(int& done) {
    co_await engine::NextFrame();
    WaitFrames(2, done);  // a task started from a task, as a coin's arrival starts the counter's swell
}

// Eight tasks of two kinds, the second kind started by the first, all run to their end.
void Round(testing_support::FrameLoop& f, int& done) {
    for (int i = 0; i < 4; ++i) {
        WaitFrames(1 + i, done);
        StartsAnother(done);
    }
    f.Run(6, 1.0f / 60.0f);
}

}  // namespace

TEST(FramePoolAllocationTest, TasksStartedAgainReuseTheFramesOfFinishedOnes) {
    testing_support::FrameLoop f;
    int done = 0;
    Round(f, done);
    ASSERT_EQ(done, 8);
    EXPECT_EQ(engine::TaskScheduler::LiveCount(), 0u);
    const std::size_t parked = engine::FramePool::freeCount();
    EXPECT_GE(parked, 8u) << "every finished frame waits for reuse";

    const std::size_t before = bench::AllocationCount();
    for (int round = 0; round < 10; ++round) Round(f, done);
    EXPECT_EQ(bench::AllocationCount() - before, 0u);
    EXPECT_EQ(done, 88);
    EXPECT_EQ(engine::FramePool::freeCount(), parked)
        << "the pool grows only to the most frames alive at once";
}
