/*
 * Pins down when a task runs: at once up to its first wait, then inside the frame loop between the
 * Update and Tweens phases. Small coroutines write to a journal or a counter, the tests step
 * frames of 0.1 s, and the order and frame numbers recorded are compared with the expected ones.
 * Cancellation is cooperative, so a task ends where it tests its token, while destroying the frame
 * loop ends waiting tasks and runs the destructors of their locals.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tasks/Task.h"
#include "tests/support/FrameLoop.h"

using engine::CancellationSource;
using engine::CancellationToken;
using engine::Task;
using engine::Time;

namespace {

using Journal = std::vector<std::string>;

// The token is held by value in the coroutine, but frames is a reference, so the caller's counter
// must outlive the task. A cancel during the wait still lets one increment through before the next
// test.
Task FrameCounter(CancellationToken token, int& frames) {
    while (!token.IsCancellationRequested()) {
        co_await engine::NextFrame();
        ++frames;
    }
}

// The label is taken by value because the task outlives the call: a reference to the caller's
// temporary string would dangle after the first wait.
Task NoteAfter(engine::ScheduledWait wait, Journal& journal, std::string label) {
    co_await wait;
    // The frame number is read on resuming, so "frame@1" means the wait ended in the first frame.
    journal.push_back(label + "@" + std::to_string(Time::frameCount()));
}

Task ThrowAfterAFrame() {
    co_await engine::NextFrame();
    throw std::runtime_error("broken clip");
}

}  // namespace

TEST(Task, RunsAtOnceUntilItsFirstWaitAndResumesInTheNextFramesTasksPhase) {
    testing_support::FrameLoop f;
    Journal journal;
    // The connection is kept in a named variable because a ScopedConnection disconnects when it is
    // destroyed; a temporary would be gone before the first frame.
    const engine::ScopedConnection update = f.loop.AddPhaseHandler(
        engine::Phase::Update, [&](const engine::FrameTime&) { journal.push_back("Update"); });
    const engine::ScopedConnection tweens = f.loop.AddPhaseHandler(
        engine::Phase::Tweens, [&](const engine::FrameTime&) { journal.push_back("Tweens"); });
    // The journal is passed as a parameter and not captured. The lambda object dies at the end of
    // this statement while its coroutine is still waiting, and captures would die with it.
    [](Journal& j) -> Task {
        j.push_back("started");
        co_await engine::NextFrame();
        j.push_back("resumed");
        co_await engine::NextFrame();
        j.push_back("again");
    }(journal);
    EXPECT_EQ(journal, Journal{"started"});
    EXPECT_EQ(engine::TaskScheduler::LiveCount(), 1u);
    f.Run(2, 0.1f);
    EXPECT_EQ(journal, (Journal{"started", "Update", "resumed", "Tweens", "Update", "again", "Tweens"}));
    EXPECT_EQ(engine::TaskScheduler::LiveCount(), 0u);
}

TEST(Task, ResumesInTheOrderTheWaitsBegan) {
    testing_support::FrameLoop f;
    Journal journal;
    // Started in this order; all are due in frame 1 except the 150 ms delay.
    NoteAfter(engine::DelayMs(0), journal, "delay0");
    NoteAfter(engine::NextFrame(), journal, "frame");
    NoteAfter(engine::DelayMs(150), journal, "delay150");
    // Started after the 150 ms delay but finished before it: starting order decides only among
    // waits due in the same frame. 100 ms is reached in frame 1, 150 ms not until frame 2.
    NoteAfter(engine::DelayMs(100), journal, "delay100");
    f.Run(2, 0.1f);
    EXPECT_EQ(journal, (Journal{"delay0@1", "frame@1", "delay100@1", "delay150@2"}));
}

TEST(Task, WaitsEndOnTheirOwnClock) {
    struct Case {
        const char* name;
        engine::ScheduledWait wait;
        float timeScale;
        // A wait ends in the first frame that reaches its time: 250 ms lies between 0.2 and 0.3 s,
        // so frame 3. At half speed each frame adds 0.05 scaled seconds, so 0.5 s takes 10 frames.
        int expectedFrame;  // frames of 0.1 s
    };
    const Case cases[] = {
        {"DelayMs ignores the time scale", engine::DelayMs(250), 0.0f, 3},
        {"DelayMs of zero takes one frame", engine::DelayMs(0), 1.0f, 1},
        {"realtime ignores the time scale", engine::WaitForSecondsRealtime(1.5f), 0.25f, 15},
        {"scaled seconds at normal speed", engine::WaitForSeconds(1.5f), 1.0f, 15},
        {"scaled seconds at half speed", engine::WaitForSeconds(0.5f), 0.5f, 10},
        {"negative seconds take one frame", engine::WaitForSeconds(-1.0f), 1.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::FrameLoop f;
        Time::SetTimeScale(c.timeScale);
        Journal journal;
        NoteAfter(c.wait, journal, "done");
        // The bound of 40 frames turns a wait that never ends into a failed comparison with an
        // empty journal instead of a hang.
        for (int frame = 1; frame <= 40 && journal.empty(); ++frame) f.loop.RunFrame(0.1f);
        EXPECT_EQ(journal, Journal{"done@" + std::to_string(c.expectedFrame)});
    }
}

TEST(Task, EndsAtTheFirstTestAfterItsTokenIsCancelled) {
    testing_support::FrameLoop f;
    CancellationSource source;
    int frames = 0;
    FrameCounter(source.Token(), frames);
    f.Run(3, 0.1f);
    EXPECT_EQ(frames, 3);
    source.Cancel();
    EXPECT_EQ(engine::TaskScheduler::LiveCount(), 1u);  // nothing interrupts it: it ends at its own test
    f.Run(1, 0.1f);
    // Frame 4 resumes the wait already begun and counts once more; only then does the loop test
    // the token and leave.
    EXPECT_EQ(frames, 4);
    EXPECT_EQ(engine::TaskScheduler::LiveCount(), 0u);

    // A task handed an already cancelled token ends at its first test, before waiting at all.
    FrameCounter(source.Token(), frames);
    EXPECT_EQ(engine::TaskScheduler::LiveCount(), 0u);
}

TEST(Task, CancellationSourcesAndTokens) {
    const CancellationToken none;
    EXPECT_FALSE(none.IsCancellationRequested());
    CancellationSource source;
    // A copy shares the state of its source, so the cancel below is seen through the copy and
    // through tokens handed out earlier.
    const CancellationSource copy = source;
    const CancellationToken token = source.Token();
    EXPECT_FALSE(token.IsCancellationRequested());
    source.Cancel();
    // A second cancel is allowed and changes nothing.
    source.Cancel();
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_TRUE(copy.IsCancellationRequested());
    source = CancellationSource();  // renewed: new tokens are fresh, old ones stay cancelled
    EXPECT_FALSE(source.Token().IsCancellationRequested());
    EXPECT_TRUE(token.IsCancellationRequested());
}

TEST(Task, AnEscapingExceptionIsLoggedAndEndsOnlyThatTask) {
    testing_support::FrameLoop f;
    engine::LogCapture log;
    CancellationSource source;
    int frames = 0;
    ThrowAfterAFrame();
    FrameCounter(source.Token(), frames);
    f.Run(3, 0.1f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "broken clip"));
    // The other task was started after the throwing one and is resumed in the same frame 1, so a
    // count of 3 shows that it did not miss a frame.
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(engine::TaskScheduler::LiveCount(), 1u);
    source.Cancel();
}

TEST(Task, ResetDestroysWaitingTasksWithTheirLocals) {
    struct Probe {
        int* destroyed;
        // Counts through a pointer to a variable outside the block, which is still there when the
        // task's locals are destroyed.
        ~Probe() { ++*destroyed; }
    };
    int destroyed = 0;
    {
        testing_support::FrameLoop f;
        [](int* counter) -> Task {
            Probe probe{counter};
            // No frame is run, so this wait cannot end. The probe stays alive inside the suspended
            // coroutine until the frame loop goes out of scope.
            co_await engine::DelayMs(60'000);
        }(&destroyed);
        EXPECT_EQ(engine::TaskScheduler::LiveCount(), 1u);
    }
    // Exactly one: the local was destroyed, and not twice.
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(engine::TaskScheduler::LiveCount(), 0u);
}
