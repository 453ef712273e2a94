/*
 * Plays sequences with fixed frame steps and checks when items start, what values they leave and
 * how often callbacks run. A test builds the timeline first, since items are refused once it has
 * started, then advances a FrameLoop and compares recorded times or values. Times come from the
 * static engine clock, so tests with several cases make a new FrameLoop per case to count from
 * zero again. Lambdas capture test locals by reference, so those locals have to stay alive while
 * the tweens run.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Euler.h"
#include "engine/tween/MaterialTweens.h"
#include "engine/tween/TransformTweens.h"
#include "tests/engine/tween/FakeMaterial.h"
#include "tests/support/FrameLoop.h"

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;
using engine::Tweens;
using engine::Vector3;

namespace {

// The getter and setter both refer to the caller's float, so it must outlive every update of the
// tween. The start value is read through the getter when the tween starts, not here.
Tween FloatTo(float& value, float end, float duration) {
    return Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, end, duration);
}

float Now() {
    return engine::Time::time();
}

// Members are built in declaration order, so the loop and its scene exist before the holder object
// is created in them.
struct SequenceTest : ::testing::Test {
    testing_support::FrameLoop f;
    engine::Transform& transform = f.scene.CreateGameObject("holder").transform();
};

}  // namespace

TEST_F(SequenceTest, AShakeJoinedToTheSecondStepStartsThereAndTheSequenceLastsItsEnd) {
    // Each step size divides 0.4 and 0.7 evenly, for example 4 and 7 frames at 0.1 or 24 and 42 at
    // 1/60, so the callbacks can be held to 1e-4 rather than to a whole frame.
    for (float dt : {0.1f, 0.05f, 0.02f, 1.0f / 60.0f}) {
        SCOPED_TRACE(dt);
        testing_support::FrameLoop loop;
        engine::Transform& rect = loop.scene.CreateGameObject("reaction").transform();
        float shakeStart = -1.0f, end = -1.0f;
        bool shaken = false;
        Sequence s = Tweens::CreateSequence();
        // The scales fill 0 to 0.4 and 0.4 to 0.6. Join uses the start of the second one, so the
        // shake runs from 0.4 to 0.7 and, being longer, sets the total.
        s.Append(engine::DoScale(rect, {1.2f, 1.2f, 1.0f}, 0.4f))
            .Append(engine::DoScale(rect, {1.0f, 1.0f, 1.0f}, 0.2f))
            .Join(engine::DoShakeRotation(rect, 0.3f, {0, 5, 90}, 10, 50, true)
                      .OnStart([&] { shakeStart = Now(); })
                      .OnUpdate([&] {
                          // Latches any visible turn away from identity, written w first. Without
                          // it a shake that never moved would also pass the check for returning to
                          // the start.
                          shaken |= engine::AngleBetween(rect.localRotation(), {1, 0, 0, 0}) > 1.0f;
                      }))
            .OnComplete([&] { end = Now(); });
        EXPECT_FLOAT_EQ(s.Duration(), 0.7f);
        // The frame limit ends the loop even if OnComplete never fires; end then stays at -1 and
        // the check below fails.
        for (int i = 0; i < 200 && end < 0.0f; ++i) loop.loop.RunFrame(dt);
        EXPECT_NEAR(shakeStart, 0.4f, 1e-4f);
        EXPECT_NEAR(end, 0.7f, 1e-4f);
        EXPECT_TRUE(shaken);
        EXPECT_LT(engine::AngleBetween(rect.localRotation(), {1, 0, 0, 0}), 1e-3f);  // back where it started
        EXPECT_EQ(rect.localScale(), Vector3(1, 1, 1));
    }
}

// The neon strip's chase: each lamp lights up while the one before goes dark, repeating from the start.
TEST_F(SequenceTest, ColourChasePassesLastTheFirstStepPlusTheLongerOfEachFurtherStep) {
    struct Case {
        int lamps;
        float enable, disable;
        float pass;
    };
    const engine::Color dark{0, 0, 0, 1}, lit{1, 1, 1, 1};
    // A pass lasts enable + (lamps - 1) * max(enable, disable). Three lamps with 0.2 and 0.5 give
    // 0.2 + 2 * 0.5 = 1.2, while two with 0.5 and 0.2 give 0.5 + 0.5 = 1.0.
    for (const Case& c : {Case{4, 0.3f, 0.3f, 1.2f}, Case{1, 0.3f, 0.3f, 0.3f}, Case{3, 0.2f, 0.5f, 1.2f},
                          Case{2, 0.5f, 0.2f, 1.0f}}) {
        SCOPED_TRACE(c.lamps);
        testing_support::FrameLoop loop;
        // Sized once before any tween is made, because the tweens and the previous pointer refer
        // to elements that a growing vector would move.
        std::vector<testing_support::FakeMaterial> lamps(static_cast<std::size_t>(c.lamps));
        std::vector<float> passEnds;
        Sequence chase = Tweens::CreateSequence();
        testing_support::FakeMaterial* previous = nullptr;
        for (auto& lamp : lamps) {
            lamp.SetColor("_Color", dark);
            chase.Append(engine::DoColor(lamp, lit, c.enable));
            // The join has to follow its append directly so that both fades share a start. The
            // first lamp has no predecessor, so its step is a single fade.
            if (previous) chase.Join(engine::DoColor(*previous, dark, c.disable));
            previous = &lamp;
        }
        chase.SetLoops(-1, LoopType::Restart).OnStepComplete([&] { passEnds.push_back(Now()); });
        EXPECT_FLOAT_EQ(chase.Duration(), c.pass);

        const float dt = 0.05f;
        // Three and a half passes, such as 1.2 * 3.5 / 0.05 = 84 frames, leave exactly three pass
        // ends recorded. Rounding stops a float result just under a whole number from losing a
        // frame.
        const int frames = static_cast<int>(std::lround(c.pass * 3.5f / dt));
        for (int i = 0; i < frames; ++i) loop.loop.RunFrame(dt);
        // Must be an ASSERT, since the loop below indexes three entries.
        ASSERT_EQ(passEnds.size(), 3u);
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_NEAR(passEnds[k], c.pass * static_cast<float>(k + 1), 1e-4f);
        // Half a pass into the fourth pass the first lamp is lighting up again from dark.
        if (c.lamps == 1) {
            // One lamp has a 0.3 s pass, so 21 frames reach 1.05 s, which is 0.15 s into the
            // fourth. OutQuad at half progress gives 0.75.
            EXPECT_NEAR(lamps[0].GetColor("_Color").r, engine::ApplyEase(Ease::OutQuad, 0.5f), 1e-4f);
        }
    }
}

TEST_F(SequenceTest, FourLampsMidChase) {
    const engine::Color dark{0, 0, 0, 1}, lit{1, 1, 1, 1};
    std::vector<testing_support::FakeMaterial> lamps(4);
    Sequence chase = Tweens::CreateSequence();
    for (std::size_t i = 0; i < lamps.size(); ++i) {
        lamps[i].SetColor("_Color", dark);
        chase.Append(engine::DoColor(lamps[i], lit, 0.3f));
        if (i > 0) chase.Join(engine::DoColor(lamps[i - 1], dark, 0.3f));
    }
    chase.SetLoops(-1);
    // Half of the time is not half of the brightness: OutQuad gives 0.75 here, so the rising lamp
    // reads 0.75 and the fading one 0.25.
    const float half = engine::ApplyEase(Ease::OutQuad, 0.5f);
    f.Run(9, 0.05f);  // 0.45 s: the second lamp half lit, the first half dark
    EXPECT_NEAR(lamps[0].GetColor("_Color").r, 1.0f - half, 1e-4f);
    EXPECT_NEAR(lamps[1].GetColor("_Color").r, half, 1e-4f);
    EXPECT_EQ(lamps[2].GetColor("_Color"), dark);
    EXPECT_EQ(lamps[3].GetColor("_Color"), dark);
    // The last step starts at 0.9 s, so its progress is 0.25 / 0.3 and OutQuad gives about 0.97.
    f.Run(14, 0.05f);  // 1.15 s: the last lamp nearly lit
    EXPECT_GT(lamps[3].GetColor("_Color").r, 0.9f);
    // The second pass began at 1.2 s, so the first lamp is 0.1 / 0.3 of the way up. The fourth
    // lamp, which ended the first pass lit, must also be dark again.
    f.Run(3, 0.05f);  // 1.3 s: restarted, every lamp rewound to dark, the first lighting again
    EXPECT_NEAR(lamps[0].GetColor("_Color").r, engine::ApplyEase(Ease::OutQuad, 1.0f / 3.0f), 1e-4f);
    for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(lamps[i].GetColor("_Color"), dark) << i;
}

TEST_F(SequenceTest, CompletingAFlightEarlyRunsItsCompletionOnceAndLeavesTheEndPose) {
    const Vector3 endPosition{3, 4, 5}, endEuler{10, 20, 0};
    // Covers a flight that has not run yet, one with both parts moving at 0.5 s, and one at 1.2 s
    // whose rotation has ended while the move still runs.
    for (int framesBefore : {0, 5, 12}) {
        SCOPED_TRACE(framesBefore);
        testing_support::FrameLoop loop;
        engine::Transform& camera = loop.scene.CreateGameObject("camera").transform();
        int arrivals = 0;
        Sequence flight = Tweens::CreateSequence();
        flight.Append(engine::DoMove(camera, endPosition, 1.5f))
            .Join(engine::DoRotate(camera, endEuler, 1.0f))
            .OnComplete([&] { ++arrivals; });
        loop.Run(framesBefore, 0.1f);
        // Complete() runs the completion action before it returns, so the checks need no further
        // frame. The extra 2 s afterwards would expose a second arrival or a late write to the
        // pose.
        flight.Complete();
        EXPECT_EQ(arrivals, 1);
        EXPECT_FALSE(flight.IsActive());
        EXPECT_EQ(camera.position(), endPosition);
        EXPECT_LT(engine::AngleBetween(camera.rotation(), engine::EulerToQuaternion(endEuler)), 1e-3f);
        loop.Run(20, 0.1f);
        EXPECT_EQ(arrivals, 1);
        EXPECT_EQ(camera.position(), endPosition);
    }
}

TEST_F(SequenceTest, CompletingAgainFromTheCompletionActionDoesNothingMore) {
    // The camera's arrival action may request a new camera pose, which completes the running flight first.
    int arrivals = 0, kills = 0, updates = 0;
    // Declared before it is assigned because the completion action captures it by reference and
    // uses it later through that reference.
    Sequence flight;
    flight = Tweens::CreateSequence()
                 .Append(engine::DoMove(transform, {0, 0, 5}, 1.5f))
                 .OnUpdate([&] { ++updates; })
                 .OnComplete([&] {
                     ++arrivals;
                     flight.Complete();
                 })
                 .OnKill([&] { ++kills; });
    f.Run(3, 0.1f);
    flight.Complete();
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(kills, 1);
    // Three frames give three updates and Complete() adds one for the jump to the end. The nested
    // call adds neither an update nor an arrival.
    EXPECT_EQ(updates, 4);
    EXPECT_FALSE(flight.IsActive());
}

// Equal start and end values must not shorten the timeline: the longer item still puts the
// completion at 1.5 s, frame 15 of the 20 run.
TEST_F(SequenceTest, AFlightToWhereItAlreadyIsStillTakesItsDuration) {
    float arrivedAt = -1.0f;
    Tweens::CreateSequence()
        .Append(engine::DoMove(transform, transform.position(), 1.5f))
        .Join(engine::DoRotate(transform, transform.eulerAngles(), 1.0f))
        .OnComplete([&] { arrivedAt = Now(); });
    f.Run(20, 0.1f);
    EXPECT_NEAR(arrivedAt, 1.5f, 1e-4f);
}

TEST_F(SequenceTest, ItemsTakeTheirStartValueWhenTheSequenceReachesThem) {
    float value = 0.0f;
    Tweens::CreateSequence().AppendInterval(0.5f).Append(FloatTo(value, 10.0f, 0.5f).SetEase(Ease::Linear));
    f.Run(3, 0.1f);
    // Changed at 0.3 s, during the interval. The item reads 4 when it starts at 0.5 s, and at 0.6
    // s it has covered 0.1 / 0.5 = 0.2 of the way to 10, giving 5.2.
    value = 4.0f;
    f.Run(2, 0.1f);
    EXPECT_FLOAT_EQ(value, 4.0f);
    f.Run(1, 0.1f);
    EXPECT_NEAR(value, 4.0f + 6.0f * 0.2f, 1e-4f);
}

TEST_F(SequenceTest, LayoutOfAppendJoinInsertIntervalsCallbacksAndNesting) {
    std::map<std::string, float> startedAt;
    // The returned lambda takes the label by value, as the parameter is gone by the time it runs,
    // and the map by reference so that all marks land in one place.
    auto mark = [&](const char* label) { return [&startedAt, label] { startedAt[label] = Now(); }; };
    float a = 0, b = 0, c = 0, d = 0, e = 0;
    Sequence inner = Tweens::CreateSequence();
    inner.AppendInterval(0.2f).Append(FloatTo(e, 1.0f, 0.3f).OnStart(mark("inner tween")));
    Sequence s = Tweens::CreateSequence();
    // The move fills 0.5 to 1.3 and the rotate joins it at 0.5. Insert goes to an absolute 0.2 and
    // becomes the item the next Join follows, so that one starts at 0.2 + 0.1 = 0.3. Neither moves
    // the end, so the callback and the inner sequence go to 1.3. Inside it, the tween starts 0.2
    // later at 1.5 and ends at 1.8.
    s.AppendInterval(0.5f)
        .Append(FloatTo(a, 1.0f, 0.8f).OnStart(mark("move")))
        .Join(FloatTo(b, 1.0f, 0.5f).OnStart(mark("rotate")))
        .Insert(0.2f, FloatTo(c, 1.0f, 0.3f).OnStart(mark("inserted")))
        .Join(FloatTo(d, 1.0f, 0.1f).SetDelay(0.1f).OnStart(mark("joined with delay")))
        .AppendCallback(mark("callback"))
        .Append(inner.OnStart(mark("inner")))
        .OnComplete(mark("end"));
    EXPECT_FLOAT_EQ(s.Duration(), 1.8f);
    f.Run(40, 0.05f);
    const std::map<std::string, float> expected{
        {"inserted", 0.2f}, {"joined with delay", 0.3f}, {"move", 0.5f}, {"rotate", 0.5f}, {"callback", 1.3f},
        {"inner", 1.3f},    {"inner tween", 1.5f},       {"end", 1.8f}};
    // Compares the sizes first, because looking up a missing label below would quietly add it with
    // time 0.
    ASSERT_EQ(startedAt.size(), expected.size());
    for (const auto& [label, time] : expected) EXPECT_NEAR(startedAt[label], time, 1e-4f) << label;
}

TEST_F(SequenceTest, AJoinAfterADelayedItemStartsWhereThatItemStartsItsDelayIncluded) {
    std::map<std::string, float> startedAt;
    auto mark = [&](const char* label) { return [&startedAt, label] { startedAt[label] = Now(); }; };
    float a = 0, b = 0, c = 0, d = 0;
    // The appended item is placed at 0.2 and starts at 0.5 after its delay, and the join starts at
    // 0.5 too, not 0.2. In the same way the insert at 1.0 starts at 1.2 and its join follows
    // there.
    Tweens::CreateSequence()
        .AppendInterval(0.2f)
        .Append(FloatTo(a, 1.0f, 0.5f).SetDelay(0.3f).OnStart(mark("appended with delay")))
        .Join(FloatTo(b, 1.0f, 0.2f).OnStart(mark("joined to it")))
        .Insert(1.0f, FloatTo(c, 1.0f, 0.2f).SetDelay(0.2f).OnStart(mark("inserted with delay")))
        .Join(FloatTo(d, 1.0f, 0.1f).OnStart(mark("joined to the inserted")));
    f.Run(30, 0.05f);
    const std::map<std::string, float> expected{{"appended with delay", 0.5f},
                                                {"joined to it", 0.5f},
                                                {"inserted with delay", 1.2f},
                                                {"joined to the inserted", 1.2f}};
    ASSERT_EQ(startedAt.size(), expected.size());
    for (const auto& [label, time] : expected) EXPECT_NEAR(startedAt[label], time, 1e-4f) << label;
}

TEST_F(SequenceTest, LoopsRepeatCallbacksAndRewindOnRestart) {
    float value = 0.0f;
    int callbacks = 0, steps = 0, completions = 0;
    // One pass is 0.2 s of tween plus 0.2 s of interval. At 0.5 s the second pass is 0.1 s in, so
    // the tween is halfway at 0.5; without the rewind it would have stayed at 1.
    Tweens::CreateSequence()
        .Append(FloatTo(value, 1.0f, 0.2f).SetEase(Ease::Linear))
        .AppendCallback([&] { ++callbacks; })
        .AppendInterval(0.2f)
        .SetLoops(3)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++completions; });
    f.Run(5, 0.1f);  // 0.5 s: a quarter into the second pass, rewound to 0 and climbing again
    EXPECT_NEAR(value, 0.5f, 1e-5f);
    f.Run(10, 0.1f);
    EXPECT_EQ(callbacks, 3);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completions, 1);
    // The last pass ends in the interval, after the tween has reached 1, and completing does not
    // rewind it.
    EXPECT_EQ(value, 1.0f);
}

TEST_F(SequenceTest, AYoyoSequencePlaysBackwards) {
    float value = 0.0f;
    int completions = 0;
    Tweens::CreateSequence()
        .Append(FloatTo(value, 1.0f, 0.4f).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete([&] { ++completions; });
    // At 0.6 s the backward pass is 0.2 s in, half of 0.4, so the value has come down from 1 to
    // 0.5. Two more frames end it at 0.
    f.Run(6, 0.1f);
    EXPECT_NEAR(value, 0.5f, 1e-5f);
    f.Run(2, 0.1f);
    EXPECT_NEAR(value, 0.0f, 1e-5f);
    EXPECT_EQ(completions, 1);
}

TEST_F(SequenceTest, KillAndCompleteActOnTheWholeNotOnItems) {
    float value = 0.0f;
    int kills = 0;
    const Tween item = FloatTo(value, 1.0f, 1.0f);
    Sequence s = Tweens::CreateSequence().Append(item).OnKill([&] { ++kills; });
    f.Run(2, 0.1f);
    // Once placed, an item is controlled by its sequence, so both calls on its handle change
    // nothing.
    item.Kill();
    item.Complete();
    EXPECT_TRUE(item.IsActive());
    EXPECT_LT(value, 1.0f);
    // Killing the sequence ends its items as well but leaves the value where it was, without a
    // jump to the end.
    s.Kill();
    EXPECT_FALSE(item.IsActive());
    EXPECT_EQ(kills, 1);
    const float stopped = value;
    f.Run(3, 0.1f);
    EXPECT_EQ(value, stopped);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(SequenceTest, AnItemWhoseTargetIsDestroyedGoesQuietAndTheSequenceGoesOn) {
    engine::GameObject& coin = f.scene.CreateGameObject("coin");
    engine::Transform& other = f.scene.CreateGameObject("other").transform();
    int coinUpdates = 0, completions = 0;
    Tweens::CreateSequence()
        .Append(engine::DoMove(coin.transform(), {0, 0, 1}, 1.0f).OnUpdate([&] { ++coinUpdates; }))
        .Join(engine::DoMove(other, {0, 0, 1}, 1.0f))
        .OnComplete([&] { ++completions; });
    f.Run(2, 0.1f);
    f.scene.Destroy(coin);
    // Destruction takes effect at the end of a frame, so the coin can still be updated in this
    // one. The count is therefore taken after it.
    f.Run(1, 0.1f);
    const int updatesBefore = coinUpdates;
    f.Run(10, 0.1f);
    EXPECT_EQ(coinUpdates, updatesBefore);
    // The dead item keeps its place in the timeline, and the sequence completes once when the
    // other move ends at 1 s.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(other.position(), Vector3(0, 0, 1));
}

TEST_F(SequenceTest, RefusesItemsOnceStartedOrAlreadyPlaced) {
    engine::LogCapture log;
    float a = 0.0f, b = 0.0f;
    const Tween first = FloatTo(a, 1.0f, 1.0f);
    Sequence s = Tweens::CreateSequence().Append(first);
    // The refused tween stays in its first sequence, which is why that one still lasts 1 s below.
    Tweens::CreateSequence().Append(first);  // already in a sequence
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not in a sequence yet"));
    f.Run(1, 0.1f);
    s.Append(FloatTo(b, 1.0f, 0.1f));  // the sequence has started: the tween runs on its own
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "before it starts"));
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    // Refused as an item, the tween still plays by itself and finishes its 0.1 s in this single
    // frame.
    f.Run(1, 0.1f);
    EXPECT_EQ(b, 1.0f);
}

TEST_F(SequenceTest, AnEndlessItemPlaysOnce) {
    float value = 0.0f;
    Sequence s = Tweens::CreateSequence().Append(FloatTo(value, 1.0f, 0.3f).SetLoops(-1, LoopType::Yoyo));
    EXPECT_FLOAT_EQ(s.Duration(), 0.3f);
    f.Run(4, 0.1f);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(value, 1.0f);
}
