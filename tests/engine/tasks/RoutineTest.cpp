/*
 * Checks how a routine's life is tied to the component that owns it. Each test starts routines on
 * a Ticker, steps the frame loop by hand and compares the tick count with the scheduler's count of
 * live tasks. A routine runs inside StartRoutine up to its first wait; after that it goes on only
 * while its owner exists, stays active and has not had its routines stopped. The live count shows
 * that a stopped routine is really gone and not merely idle.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tasks/Routine.h"
#include "tests/support/FrameLoop.h"

using engine::Routine;

namespace {

class Ticker : public engine::Component {
  public:
    // Never returns by itself, so it can end only from outside. Counting after the wait makes
    // ticks the number of frames in which it was resumed.
    Routine Tick() {
        for (;;) {
            co_await engine::NextFrame();
            ++ticks;
        }
    }
    Routine RevealAfter(float seconds) {
        co_await engine::WaitForSecondsRealtime(seconds);
        revealedAt = engine::Time::realtimeSinceStartup();
    }
    Routine DeactivateSelfThenWait() {
        // This runs before the first wait, so the object goes inactive while StartRoutine is still
        // on the stack.
        gameObject().SetActive(false);
        co_await engine::NextFrame();
        ++ticks;
    }
    Routine StopOwnRoutinesThenWait() {
        engine::StopRoutines(*this);
        co_await engine::NextFrame();
        ++ticks;
    }
    Routine Throw() {
        co_await engine::NextFrame();
        // Thrown after a wait, the exception leaves a resume made by the frame loop and not the
        // StartRoutine call.
        throw std::runtime_error("bad reveal");
    }
    int ticks = 0;
    // Negative means not yet revealed; a start-up time cannot be below zero.
    double revealedAt = -1.0;
};

struct RoutineTest : ::testing::Test {
    testing_support::FrameLoop f;
    // Declared after f because its initializer creates the object in f's scene.
    Ticker& ticker = f.scene.CreateGameObject("ticker").AddComponent<Ticker>();
};

}  // namespace

TEST_F(RoutineTest, RunsUntilItsOwnerIsDestroyedAndNeverResumesAfter) {
    engine::StartRoutine(ticker, ticker.Tick());
    f.Run(2, 0.1f);
    EXPECT_EQ(ticker.ticks, 2);
    const engine::Ref<Ticker> ref(ticker);
    f.scene.Destroy(ticker.gameObject());
    f.Run(1, 0.1f);  // the destroy is deferred to the end of this frame: one more tick
    EXPECT_FALSE(ref);
    // The component is gone but its routine still counts as live; it is ended in a later frame
    // without running its body again.
    EXPECT_EQ(engine::TaskScheduler::LiveCount(), 1u);
    f.Run(3, 0.1f);  // ASan would report a resume into the freed component
    EXPECT_EQ(engine::TaskScheduler::LiveCount(), 0u);
}

TEST_F(RoutineTest, StopsWhenItsObjectIsDeactivatedEvenIfReactivated) {
    engine::StartRoutine(ticker, ticker.Tick());
    f.Run(1, 0.1f);
    ticker.gameObject().SetActive(false);
    // Both calls fall between two frames. A check of the active state at the next resume would
    // find the object active and let the routine go on.
    ticker.gameObject().SetActive(true);
    f.Run(3, 0.1f);
    EXPECT_EQ(ticker.ticks, 1);
    EXPECT_EQ(engine::TaskScheduler::LiveCount(), 0u);

    // Deactivating the object from inside the routine stops it at its next wait.
    engine::StartRoutine(ticker, ticker.DeactivateSelfThenWait());
    // The routine was ended at its first wait, before StartRoutine returned, so the increment
    // after that wait is never reached.
    EXPECT_EQ(engine::TaskScheduler::LiveCount(), 0u);
    f.Run(2, 0.1f);
    EXPECT_EQ(ticker.ticks, 1);
}

TEST_F(RoutineTest, StopRoutinesStopsOnlyThatOwnersRoutines) {
    Ticker& other = f.scene.CreateGameObject("other").AddComponent<Ticker>();
    engine::StartRoutine(ticker, ticker.Tick());
    engine::StartRoutine(ticker, ticker.RevealAfter(5.0f));
    engine::StartRoutine(other, other.Tick());
    f.Run(1, 0.1f);
    engine::StopRoutines(ticker);
    // Both of ticker's routines end at once, including the one 4.9 s from its wake-up; the one
    // left belongs to other.
    EXPECT_EQ(engine::TaskScheduler::LiveCount(), 1u);
    f.Run(2, 0.1f);
    EXPECT_EQ(ticker.ticks, 1);
    EXPECT_EQ(other.ticks, 3);

    // Called from inside one of the owner's routines, that routine ends at its next wait.
    const std::size_t live = engine::TaskScheduler::LiveCount();  // other's routine
    engine::StartRoutine(ticker, ticker.StopOwnRoutinesThenWait());
    EXPECT_EQ(engine::TaskScheduler::LiveCount(), live);
    f.Run(2, 0.1f);
    EXPECT_EQ(ticker.ticks, 1);
}

TEST_F(RoutineTest, RealtimeWaitIgnoresTheTimeScale) {
    engine::Time::SetTimeScale(0.1f);
    engine::StartRoutine(ticker, ticker.RevealAfter(1.5f));
    // 14 frames are 1.4 s of real time but only 0.14 s of scaled time. The 15th reaches 1.5 s,
    // where a scaled wait would need 150 frames.
    f.Run(14, 0.1f);
    EXPECT_LT(ticker.revealedAt, 0.0);
    f.Run(1, 0.1f);
    EXPECT_NEAR(ticker.revealedAt, 1.5, 1e-6);
}

TEST_F(RoutineTest, DoesNotRunOnAnInactiveObject) {
    engine::LogCapture log;
    ticker.gameObject().SetActive(false);
    engine::StartRoutine(ticker, ticker.Tick());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ticker"));
    EXPECT_EQ(engine::TaskScheduler::LiveCount(), 0u);
    // A routine that was made but never started is freed with its object.
    { Routine unused = ticker.Tick(); }
    EXPECT_EQ(engine::TaskScheduler::LiveCount(), 0u);
}

TEST_F(RoutineTest, AnEscapingExceptionIsLoggedAndEndsThatRoutine) {
    engine::LogCapture log;
    engine::StartRoutine(ticker, ticker.Throw());
    engine::StartRoutine(ticker, ticker.Tick());
    f.Run(2, 0.1f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "bad reveal"));
    // The first routine throws in frame 1, yet the second, with the same owner, ticks in that
    // frame and the next.
    EXPECT_EQ(ticker.ticks, 2);
}
