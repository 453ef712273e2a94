/*
 * Drives the frame loop with a virtual clock and explicit frame lengths, and checks the phase
 * order, the removal of phase handlers and the time values handed to them. Each test builds its
 * own scene, clock and loop, but the time scale is static. A test that changes it therefore has to
 * set it back to 1 before it ends.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "tests/support/Recorder.h"

using engine::Loop;
using engine::Phase;

TEST(Loop, PhasesRunInTheDocumentedOrderWithHandlers) {
    testing_support::Journal journal;
    engine::Scene scene;
    engine::VirtualClock clock;
    Loop loop(scene, clock);
    scene.CreateGameObject("a").AddComponent<testing_support::Recorder>(journal, "A");
    for (Phase p :
         {Phase::Input, Phase::UIEvents, Phase::FixedUpdate, Phase::Physics, Phase::Start, Phase::Update,
          Phase::Tasks, Phase::Tweens, Phase::Animators, Phase::LateUpdate, Phase::Destroy, Phase::Render}) {
        // The handler captures `p` by value because it runs long after the loop variable is gone.
        // The returned connection is dropped, which leaves the handler registered.
        loop.AddPhaseHandler(
            p, [&journal, p](const engine::FrameTime&) { journal.push_back(engine::PhaseName(p)); });
    }
    journal.clear();
    // The frame is exactly one fixed step long, so FixedUpdate and Physics each appear once.
    // Within a phase the component callbacks come before the handlers.
    loop.RunFrame(0.02f);
    // A component made this frame gets no FixedUpdate before its Start.
    EXPECT_EQ(journal,
              (testing_support::Journal{"Input", "UIEvents", "FixedUpdate", "Physics", "A:Start", "Start",
                                        "A:Update", "Update", "Tasks", "Tweens", "Animators", "A:LateUpdate",
                                        "LateUpdate", "Destroy", "Render"}));
}

TEST(Loop, RemovedHandlerRunsNoMoreEvenLaterInItsPhase) {
    engine::Scene scene;
    engine::VirtualClock clock;
    Loop loop(scene, clock);
    int runs = 0;
    engine::Connection counter =
        loop.AddPhaseHandler(Phase::Tweens, [&](const engine::FrameTime&) { ++runs; });
    loop.RunFrame(0.01f);
    counter.Disconnect();
    loop.RunFrame(0.01f);
    EXPECT_EQ(runs, 1);

    // A handler that removes the one after it in the same phase: that one is not called in this pass.
    int later = 0;
    engine::Connection victim;
    // Registered ahead of the victim so that it runs first in the pass. A phase pass differs here
    // from ListenerList::Raise, where a listener removed midway is still called.
    const engine::ScopedConnection remover =
        loop.AddPhaseHandler(Phase::Tweens, [&](const engine::FrameTime&) { victim.Disconnect(); });
    victim = loop.AddPhaseHandler(Phase::Tweens, [&](const engine::FrameTime&) { ++later; });
    loop.RunFrame(0.01f);
    EXPECT_EQ(later, 0);
}

TEST(Loop, HandlersReceiveTheFrameTimeAndTheFixedStepInTheFixedPhases) {
    engine::Scene scene;
    engine::VirtualClock clock;
    Loop loop(scene, clock);
    engine::Time::SetTimeScale(0.5f);
    std::vector<engine::FrameTime> update, physics;
    const engine::ScopedConnection a =
        loop.AddPhaseHandler(Phase::Update, [&](const engine::FrameTime& t) { update.push_back(t); });
    const engine::ScopedConnection b =
        loop.AddPhaseHandler(Phase::Physics, [&](const engine::FrameTime& t) { physics.push_back(t); });
    loop.RunFrame(0.1f);  // 0.05 s scaled: two steps of 0.02 s
    // Restored before the ASSERT lines, since a failing ASSERT leaves the test at once and would
    // leak the scale into later tests.
    engine::Time::SetTimeScale(1.0f);
    ASSERT_EQ(update.size(), 1u);
    EXPECT_FLOAT_EQ(update[0].deltaTime, 0.05f);
    EXPECT_FLOAT_EQ(update[0].unscaledDeltaTime, 0.1f);
    EXPECT_FLOAT_EQ(update[0].time, 0.05f);
    EXPECT_EQ(update[0].frameCount, 1);
    // The scaled 0.05 s pays for two steps of 0.02 s and leaves 0.01 s over, too little for a
    // third.
    ASSERT_EQ(physics.size(), 2u);
    EXPECT_FLOAT_EQ(physics[0].deltaTime, 0.02f);
    // In the fixed phases deltaTime becomes the step length, while unscaledDeltaTime still
    // describes the whole frame.
    EXPECT_FLOAT_EQ(physics[1].unscaledDeltaTime, 0.1f);
    EXPECT_FLOAT_EQ(loop.frameTime().time, 0.05f);
}

TEST(Loop, TimeScalesClampsAndKeepsRealTime) {
    engine::Scene scene;
    engine::VirtualClock clock;
    Loop loop(scene, clock);
    engine::Time::SetTimeScale(0.5f);
    loop.RunFrame(0.1f);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 0.1f);
    loop.RunFrame(2.0f);  // a stall: the frame counts as 1/3 s, real time still moves by 2 s
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 1.0f / 3.0f);
    // The stall is clamped first and scaled second: 1/3 s at half speed adds 1/6 s to the 0.05 s
    // of the first frame.
    EXPECT_NEAR(engine::Time::time(), 0.05f + 1.0f / 6.0f, 1e-6f);
    // Real time ignores both the clamp and the scale, so it is the plain sum of 0.1 and 2.0.
    EXPECT_NEAR(engine::Time::realtimeSinceStartup(), 2.1, 1e-6);
    EXPECT_EQ(engine::Time::frameCount(), 2);
    engine::Time::SetTimeScale(1.0f);
}
