/*
 * Covers the life of a single tween: creation, delay, start, updates, loops, completion and kill,
 * including calls made from inside its own callbacks. Creating a tween changes nothing by itself;
 * values move when a FrameLoop runs a frame or when Complete() is called. Tests keep handles,
 * count callbacks in local variables and compare values with ApplyEase, OutQuad being the default
 * curve. The time scale is static engine state, so tests that depend on it set it themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/MaterialTweens.h"
#include "engine/tween/TransformTweens.h"
#include "tests/engine/tween/FakeMaterial.h"
#include "tests/support/FrameLoop.h"

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::Tweens;

namespace {

using Journal = std::vector<std::string>;

// Holds a reference to the caller's float through both lambdas, so a tween must have ended, or get
// no more frames, before that float goes out of scope.
Tween FloatTo(float& value, float end, float duration) {
    return Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, end, duration);
}

struct TweenTest : ::testing::Test {
    testing_support::FrameLoop f;
};

}  // namespace

TEST_F(TweenTest, ZeroDurationCompletesAtTheNextTweenUpdate) {
    // The time scale of 0 shows that a tween without duration needs a frame but no elapsed time.
    for (float timeScale : {1.0f, 0.0f}) {
        SCOPED_TRACE(timeScale);
        engine::Time::SetTimeScale(timeScale);
        float value = 0.0f;
        int completions = 0;
        const Tween t = FloatTo(value, 1.0f, 0.0f).OnComplete([&] { ++completions; });
        EXPECT_EQ(value, 0.0f);  // nothing happens before the tween phase
        EXPECT_TRUE(t.IsActive());
        f.Run(1, 0.1f);
        EXPECT_EQ(value, 1.0f);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTest, CompletesAfterItsDelayLoopsAndTimeScale) {
    struct Case {
        const char* name;
        float duration, delay;
        int loops;
        float timeScale;
        bool unscaled;
        float dt;
        int expectedFrame;
    };
    // The expected frame is (delay + duration * loops) / (dt * time scale). Half time scale gives
    // 1.0 / (0.1 * 0.5) = 20, and the unscaled case leaves the scale out: 1.2 / 0.1 = 12.
    const Case cases[] = {
        {"1.5 s at 10 fps", 1.5f, 0.0f, 1, 1.0f, false, 0.1f, 15},
        {"1.5 s at 60 fps", 1.5f, 0.0f, 1, 1.0f, false, 1.0f / 60.0f, 90},
        {"delay then duration", 0.5f, 0.5f, 1, 1.0f, false, 0.1f, 10},
        {"three loops", 0.2f, 0.0f, 3, 1.0f, false, 0.1f, 6},
        {"half time scale", 1.0f, 0.0f, 1, 0.5f, false, 0.1f, 20},
        {"unscaled ignores the time scale", 1.0f, 0.2f, 1, 0.25f, true, 0.1f, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new loop per case makes the frame count start over, so expectedFrame can be compared
        // with it directly.
        testing_support::FrameLoop loop;
        engine::Time::SetTimeScale(c.timeScale);
        float value = 0.0f;
        int completedAt = 0, steps = 0;
        FloatTo(value, 1.0f, c.duration)
            .SetDelay(c.delay)
            .SetLoops(c.loops)
            .SetUpdate(c.unscaled)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { completedAt = static_cast<int>(engine::Time::frameCount()); });
        // Zero means not completed yet, which works because no case can finish before frame 1.
        for (int frame = 0; frame < 200 && completedAt == 0; ++frame) loop.loop.RunFrame(c.dt);
        EXPECT_EQ(completedAt, c.expectedFrame);
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(value, 1.0f);
    }
}

TEST_F(TweenTest, TakesItsStartValueWhenItStartsAfterTheDelay) {
    float value = 0.0f;
    float startedAt = -1.0f;
    FloatTo(value, 10.0f, 1.0f).SetDelay(0.5f).OnStart([&] { startedAt = engine::Time::time(); });
    f.Run(3, 0.1f);
    value = 6.0f;  // changed during the delay
    // The delay ends on this frame, so the tween starts and reads 6 but has made no progress. Half
    // a second later OutQuad at 0.5 gives 6 + 4 * 0.75 = 9.
    f.Run(2, 0.1f);
    EXPECT_NEAR(startedAt, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(value, 6.0f);
    f.Run(5, 0.1f);
    EXPECT_NEAR(value, 6.0f + 4.0f * engine::ApplyEase(Ease::OutQuad, 0.5f), 1e-4f);
}

TEST_F(TweenTest, CallbacksRunInOrder) {
    Journal journal;
    float value = 0.0f;
    FloatTo(value, 1.0f, 0.2f)
        .SetLoops(2)
        .OnStart([&] { journal.push_back("start"); })
        .OnUpdate([&] { journal.push_back("update"); })
        .OnStepComplete([&] { journal.push_back("step"); })
        .OnComplete([&] { journal.push_back("complete"); })
        .OnKill([&] { journal.push_back("kill"); });
    // The tween lasts four frames, one update each. The first pass ends in frame 2, where the step
    // comes before the update; in frame 4 the update comes first, followed by step, complete and
    // kill. The fifth frame adds nothing.
    f.Run(5, 0.1f);
    EXPECT_EQ(journal,
              (Journal{"start", "update", "step", "update", "update", "update", "step", "complete", "kill"}));
}

TEST_F(TweenTest, TheLaterCreatedTweenWinsEveryFrame) {
    // Hide immediately followed by show, both on the same material value: the show, created later, prevails.
    testing_support::FakeMaterial body;
    body.floats["_DissolveAmount"] = 0.0f;
    Tweens::Complete(body);
    engine::DoFloat(body, "_DissolveAmount", 1.0f, 2.0f);
    engine::Sequence show = Tweens::CreateSequence();
    // Joining to an empty sequence places the item at time 0, so the show starts in the same frame
    // as the hide.
    show.Join(engine::DoFloat(body, "_DissolveAmount", 0.0f, 2.0f));

    f.Run(1, 0.1f);
    // The show takes its start after the hide wrote its first value in the same update.
    const float showStart = engine::ApplyEase(Ease::OutQuad, 0.05f);
    // The hide writes 1 - 0.95 * 0.95 = 0.0975 first. The show reads that as its start and writes
    // 0.0975 * 0.9025, about 0.088, over it.
    EXPECT_FLOAT_EQ(body.floats["_DissolveAmount"],
                    showStart * (1.0f - engine::ApplyEase(Ease::OutQuad, 0.05f)));
    // If the update order ever flipped, the hide's rising value would show up here instead of the
    // show's falling one. At frame 20 the progress is 1 and the value exactly 0.
    for (int frame = 2; frame <= 20; ++frame) {
        f.Run(1, 0.1f);
        const float progress = engine::ApplyEase(Ease::OutQuad, 0.05f * static_cast<float>(frame));
        ASSERT_NEAR(body.floats["_DissolveAmount"], showStart * (1.0f - progress), 1e-5f) << frame;
    }
    EXPECT_EQ(body.floats["_DissolveAmount"], 0.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, AnEndlessYoyoLoopReversesEachPass) {
    float value = 0.0f;
    int steps = 0;
    const Tween t =
        FloatTo(value, 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] {
            ++steps;
        });
    // Each pass takes five frames, so the value turns at 1.0 and again at 0.0.
    const float expected[] = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.8f, 0.6f, 0.4f, 0.2f, 0.0f, 0.2f, 0.4f};
    for (float e : expected) {
        f.Run(1, 0.1f);
        ASSERT_NEAR(value, e, 1e-5f) << engine::Time::frameCount();
    }
    EXPECT_EQ(steps, 2);
    f.Run(100, 0.1f);
    EXPECT_TRUE(t.IsActive());
    // 112 frames make 11.2 s, which holds 22 full passes of 0.5 s.
    EXPECT_EQ(steps, 22);
}

TEST_F(TweenTest, BackwardPassesMirrorTheEase) {
    float value = 0.0f;
    FloatTo(value, 1.0f, 1.0f).SetLoops(2, LoopType::Yoyo);
    f.Run(3, 0.1f);
    const float forward = value;
    // At 1.7 s the backward pass has 0.3 s left, so it must give the forward value at 0.3 s, 0.51
    // with OutQuad. Easing the backward pass from its own start would give 1 - 0.91 = 0.09
    // instead.
    f.Run(14, 0.1f);  // 0.3 s before the end of the backward pass
    EXPECT_NEAR(value, forward, 1e-5f);
}

TEST_F(TweenTest, CompleteDoesNothingToAnEndlessLoop) {
    engine::Transform& lamp = f.scene.CreateGameObject("lamp").transform();
    int completions = 0;
    const Tween t = engine::DoScale(lamp, {2, 2, 2}, 0.5f).SetLoops(-1).OnComplete([&] { ++completions; });
    f.Run(2, 0.1f);
    const engine::Vector3 before = lamp.localScale();
    // An endless loop has no last pass to jump to, so both ways of completing leave the tween
    // running, and the call by target counts 0.
    t.Complete();
    EXPECT_EQ(Tweens::Complete(lamp), 0);
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(lamp.localScale(), before);
    f.Run(1, 0.1f);
    EXPECT_NE(lamp.localScale(), before);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, CompleteJumpsToTheEndOfTheLastLoop) {
    struct Case {
        int loops;
        LoopType type;
        float endValue;
    };
    // An odd number of yoyo passes ends at the target 8, an even number back at the start 2.
    // Restart ends at 8 for any count.
    for (const Case& c : {Case{1, LoopType::Restart, 8.0f}, Case{3, LoopType::Yoyo, 8.0f},
                          Case{2, LoopType::Yoyo, 2.0f}, Case{2, LoopType::Restart, 8.0f}}) {
        SCOPED_TRACE(c.loops);
        float value = 2.0f;
        Journal journal;
        const Tween t = FloatTo(value, 8.0f, 1.0f)
                            .SetLoops(c.loops, c.type)
                            .OnStart([&] { journal.push_back("start"); })
                            .OnComplete([&] { journal.push_back("complete"); })
                            .OnKill([&] { journal.push_back("kill"); });
        f.Run(2, 0.1f);
        t.Complete();
        EXPECT_EQ(value, c.endValue);
        EXPECT_EQ(journal, (Journal{"start", "complete", "kill"}));
        EXPECT_FALSE(t.IsActive());
        // More frames must not add to the journal once the tween is gone.
        f.Run(2, 0.1f);
        EXPECT_EQ(journal.size(), 3u);
    }
    // Completing a tween that never ran takes its start value first.
    float value = 2.0f;
    // The start value 2 is read at this moment, and two yoyo passes lead back to it. A start left
    // at 0 would show up here.
    FloatTo(value, 8.0f, 1.0f).SetLoops(2, LoopType::Yoyo).Complete();
    EXPECT_EQ(value, 2.0f);
}

TEST_F(TweenTest, CompleteFromItsOwnUpdateCompletesOnce) {
    // A sequence item too: completing the sequence from an item's update.
    float value = 0.0f, inner = 0.0f;
    int completes = 0, kills = 0, sequenceCompletes = 0;
    // An empty handle is declared first so that the update callback can capture it and find the
    // real tween in it when it runs.
    Tween self;
    self = FloatTo(value, 5.0f, 1.0f)
               .SetLoops(2, LoopType::Yoyo)
               .OnUpdate([&] { self.Complete(); })
               .OnComplete([&] { ++completes; })
               .OnKill([&] { ++kills; });
    engine::Sequence sequence;
    sequence = Tweens::CreateSequence()
                   .Append(FloatTo(inner, 1.0f, 1.0f).OnUpdate([&] { sequence.Complete(); }))
                   .OnComplete([&] { ++sequenceCompletes; });
    // The first update calls Complete() while the tween is still being updated. The jump must
    // finish it once, and the interrupted update must not write an ordinary first-frame value
    // afterwards.
    f.Run(1, 0.1f);
    EXPECT_EQ(value, 0.0f);  // the end of the second (backward) pass
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(self.IsActive());
    EXPECT_EQ(inner, 1.0f);
    EXPECT_EQ(sequenceCompletes, 1);
    EXPECT_FALSE(sequence.IsActive());
    f.Run(2, 0.1f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(sequenceCompletes, 1);
}

TEST_F(TweenTest, KillingByTargetStopsOnlyThatTargetsStandaloneTweens) {
    engine::Transform& a = f.scene.CreateGameObject("a").transform();
    engine::Transform& b = f.scene.CreateGameObject("b").transform();
    int kills = 0;
    const Tween moveA = engine::DoMove(a, {0, 0, 10}, 1.0f).OnKill([&] { ++kills; });
    const Tween scaleA = engine::DoScale(a, {3, 3, 3}, 1.0f).OnKill([&] { ++kills; });
    const Tween moveB = engine::DoMove(b, {0, 0, 10}, 1.0f);
    const Tween spinA = engine::DoLocalRotate(a, {0, 90, 0}, 1.0f);
    // The spin belongs to the sequence from here on, so it no longer counts as a standalone tween
    // of a.
    const engine::Sequence sequence = Tweens::CreateSequence().Append(spinA);
    f.Run(2, 0.1f);

    // Counts the move and the scale. The spin is left out because a sequence's item is not killed
    // by target.
    EXPECT_EQ(Tweens::Kill(a), 2);
    EXPECT_EQ(kills, 2);
    EXPECT_FALSE(moveA.IsActive());
    EXPECT_FALSE(scaleA.IsActive());
    EXPECT_TRUE(moveB.IsActive());
    EXPECT_TRUE(sequence.IsActive());
    const engine::Vector3 position = a.position();
    const engine::Quaternion rotation = a.localRotation();
    f.Run(2, 0.1f);
    EXPECT_EQ(a.position(), position);
    EXPECT_NE(a.localRotation(), rotation);  // the sequence's tween on `a` goes on
    // The spin still acts on this target, yet there is no standalone tween left to count.
    EXPECT_EQ(Tweens::Kill(a), 0);
}

TEST_F(TweenTest, NeverCallsIntoADestroyedTarget) {
    engine::GameObject& wall = f.scene.CreateGameObject("wall");
    // Shares the wall's life token, so tweens on the material must stop when the wall is
    // destroyed.
    testing_support::FakeMaterial material(wall.lifeToken());
    int callbacks = 0;
    engine::DoMove(wall.transform(), {0, 0, 5}, 1.0f)
        .OnUpdate([&] { ++callbacks; })
        .OnKill([&] { ++callbacks; })
        .OnComplete([&] { ++callbacks; });
    engine::DoFloat(material, "_DissolveAmount", 1.0f, 1.0f).OnKill([&] { ++callbacks; });
    f.Run(2, 0.1f);
    const int writes = material.writes;
    // One update callback per frame from the move; the material tween has just a kill callback,
    // which has not run.
    EXPECT_EQ(callbacks, 2);
    f.scene.Destroy(wall);
    f.Run(1, 0.1f);  // destroyed at the end of this frame
    // Cleared after the frame in which the wall could still be updated, so what is counted from
    // here on came after its destruction. Even the kill callbacks must stay silent.
    callbacks = 0;
    f.Run(3, 0.1f);
    EXPECT_EQ(callbacks, 0);
    // The one extra write belongs to the frame that ended with the destruction.
    EXPECT_EQ(material.writes, writes + 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, AHandleToAGoneTweenIsSafeToUse) {
    float first = 0.0f, second = 0.0f;
    Tween old = FloatTo(first, 1.0f, 0.0f);
    f.Run(1, 0.1f);
    ASSERT_FALSE(old.IsActive());
    const Tween fresh = FloatTo(second, 1.0f, 1.0f);
    // Without reuse the calls below would prove little. With the same index, a handle has to
    // compare more than the index to tell that its tween is gone.
    ASSERT_EQ(fresh.id().index, old.id().index);  // the record was reused
    // Every call on the stale handle, chained ones included, must be ignored; otherwise it would
    // delay, loop or kill the new tween.
    old.SetLoops(-1).SetDelay(3.0f).OnComplete([] { FAIL(); }).Kill();
    old.Complete();
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_FALSE(Tween().IsActive());
    f.Run(10, 0.1f);
    EXPECT_EQ(second, 1.0f);
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweens) {
    float a = 0.0f, b = 0.0f, c = 0.0f;
    int updates = 0, kills = 0;
    Tween self;
    self = FloatTo(a, 1.0f, 1.0f)
               .OnUpdate([&] {
                   if (++updates == 2) self.Kill();
               })
               .OnKill([&] { ++kills; });
    // Created before the tween that kills it, so it is ended by a callback that runs later in the
    // same update.
    const Tween victim = FloatTo(c, 1.0f, 1.0f);
    Tween spawned;
    FloatTo(b, 1.0f, 0.1f).OnComplete([&] {
        victim.Kill();
        spawned = FloatTo(b, 5.0f, 0.1f);
    });
    f.Run(1, 0.1f);
    // The spawned tween lasts one frame, so b would already be 5 if it had joined the update in
    // which it was created.
    EXPECT_FALSE(victim.IsActive());
    EXPECT_EQ(b, 1.0f);  // the tween made in a callback starts at the next update
    f.Run(3, 0.1f);
    // The second update kills the tween from within its own callback: no third update follows, and
    // the kill callback runs once.
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(b, 5.0f);
    EXPECT_FALSE(spawned.IsActive());
}

TEST_F(TweenTest, OptionsThatShapeTheTimelineAreRefusedOnceStarted) {
    engine::LogCapture log;
    float value = 0.0f;
    int steps = 0;
    const Tween t = FloatTo(value, 1.0f, 0.2f).OnStepComplete([&] { ++steps; });
    f.Run(1, 0.1f);
    // The tween has run half of its 0.2 s, so the new loop count is dropped with a warning and the
    // single pass still gives one step.
    t.SetLoops(5);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "SetLoops"));
    f.Run(5, 0.1f);
    EXPECT_EQ(steps, 1);
}

TEST_F(TweenTest, FromToStartsFromTheGivenValue) {
    float speed = 12.0f;
    // The given start replaces a getter, so the 12 in speed is never used. After 0.1 of 5 s the
    // progress is 0.02, OutQuad gives 0.0396 and speed is about 29.01.
    Tweens::FromTo(30.0f, 5.0f, 5.0f, [&](float v) { speed = v; });
    f.Run(1, 0.1f);
    EXPECT_NEAR(speed, 30.0f - 25.0f * engine::ApplyEase(Ease::OutQuad, 0.02f), 1e-4f);
    // Fifty frames in total make the full 5 s, and the end value is hit exactly.
    f.Run(49, 0.1f);
    EXPECT_EQ(speed, 5.0f);
}
