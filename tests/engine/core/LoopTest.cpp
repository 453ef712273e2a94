#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "tests/support/Recorder.h"

using engine::Loop;
using engine::Phase;

TEST(Loop, PhasesRunInTheDocumentedOrderWithHooks) {
    testing_support::Journal journal;
    engine::Scene scene;
    engine::VirtualClock clock;
    Loop loop(scene, clock);
    scene.CreateGameObject("a").AddComponent<testing_support::Recorder>(journal, "A");
    for (Phase p :
         {Phase::Input, Phase::UIEvents, Phase::FixedUpdate, Phase::Physics, Phase::Start, Phase::Update,
          Phase::Tasks, Phase::Tweens, Phase::Animators, Phase::LateUpdate, Phase::Destroy, Phase::Render}) {
        loop.AddHook(p, engine::PhaseName(p), [&journal, p] { journal.push_back(engine::PhaseName(p)); });
    }
    journal.clear();
    loop.RunFrame(0.02f);
    // A component made this frame gets no FixedUpdate before its Start.
    EXPECT_EQ(journal,
              (testing_support::Journal{"Input", "UIEvents", "FixedUpdate", "Physics", "A:Start", "Start",
                                        "A:Update", "Update", "Tasks", "Tweens", "Animators", "A:LateUpdate",
                                        "LateUpdate", "Destroy", "Render"}));
}

TEST(Loop, RemovedHookNoLongerRuns) {
    engine::Scene scene;
    engine::VirtualClock clock;
    Loop loop(scene, clock);
    int runs = 0;
    const int id = loop.AddHook(Phase::Tweens, "count", [&] { ++runs; });
    loop.RunFrame(0.01f);
    loop.RemoveHook(id);
    loop.RunFrame(0.01f);
    EXPECT_EQ(runs, 1);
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
    EXPECT_NEAR(engine::Time::time(), 0.05f + 1.0f / 6.0f, 1e-6f);
    EXPECT_NEAR(engine::Time::realtimeSinceStartup(), 2.1, 1e-6);
    EXPECT_EQ(engine::Time::frameCount(), 2);
    engine::Time::SetTimeScale(1.0f);
}
