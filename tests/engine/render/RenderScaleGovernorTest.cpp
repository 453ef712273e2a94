// How the render scale follows the refreshes the frames miss.

#include "engine/render/RenderScaleGovernor.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSettings.h"
#include "tests/support/FrameLoop.h"

namespace {

using engine::RenderScaleGovernor;
constexpr double kRefresh = RenderScaleGovernor::kRefreshSeconds;
constexpr float kFloor = engine::RenderSettings::kMinRenderScale;

// A window compares the refreshes its time spans with the frames it holds. Frames ahead of pace
// cannot push the result below zero, and the longest frame counts as at most one miss, so a lone
// pause weighs little.
TEST(RenderScaleGovernor, CountsTheRefreshesAWindowMissed) {
    struct Case {
        const char* what;
        std::vector<double> frames;
        int missed;
    };
    const auto repeat = [](std::vector<double> pattern, int times) {
        std::vector<double> frames;
        for (int i = 0; i < times; ++i) frames.insert(frames.end(), pattern.begin(), pattern.end());
        return frames;
    };
    // 48 paced frames and 0.2 s, which is 12 refreshes, would be 11 misses by length alone; the
    // cap on the longest frame makes it 1.
    std::vector<double> hitch = repeat({kRefresh}, 48);
    hitch.push_back(0.2);
    std::vector<double> shownAgain = repeat({kRefresh}, 40);
    shownAgain.push_back(engine::Time::maximumDeltaTime);
    // In the slowest case 15 frames span 60 refreshes, 45 too many. The longest counts 1 instead
    // of 3, which gives 43.
    const Case cases[] = {
        {"paced", repeat({kRefresh}, 60), 0},
        {"a faster display", repeat({kRefresh / 2}, 120), 0},
        {"a late frame made up by an early one", repeat({kRefresh * 1.6, kRefresh * 0.4}, 30), 0},
        {"one hitch is one miss", hitch, 1},
        {"the page shown again is one miss", shownAgain, 1},
        {"40 frames a second", repeat({kRefresh * 1.5}, 40), 20},
        {"15 frames a second, the longest counted as one miss", repeat({kRefresh * 4}, 15), 43},
    };
    for (const Case& c : cases) {
        RenderScaleGovernor::Window window;
        for (double f : c.frames) window.Add(f);
        EXPECT_EQ(window.MissedRefreshes(), c.missed) << c.what;
    }
}

// Next is fed whole windows and returns the following state, so scale, clean streak, probation and
// hold can be tested without running frames. A raise stays on probation for a while: a miss during
// it restores the earlier scale and starts a hold, and each further undone raise lengthens the
// hold until one stays.
TEST(RenderScaleGovernor, LowersOnMissesRaisesAfterCleanWindowsAndHoldsBelowAnUndoneRaise) {
    struct Windows {
        int count;
        int missed;
        double frames;  // the average frame, in refreshes
    };
    // Sixty frames that took 61 refreshes.
    constexpr Windows kOneMiss{1, 1, 61.0 / 60.0};
    const auto clean = [](int count) { return Windows{count, 0, 1.0}; };
    const auto repeat = [](std::vector<Windows> pattern, int times) {
        std::vector<Windows> windows;
        for (int i = 0; i < times; ++i) windows.insert(windows.end(), pattern.begin(), pattern.end());
        return windows;
    };
    // Lowering divides by the average frame, so 1.25 refreshes give 1 / 1.25 = 0.8, while 4.0
    // would give 0.25 and is limited to 0.7. Raises compound: 0.5, 0.55, 0.605. The hold is 30
    // clean windows, then 60. In the last case a raise to 0.605 first proves the one to 0.55, so
    // the next hold is back to 30 and ends in a raise.
    struct Case {
        const char* what;
        float scale;
        std::vector<Windows> windows;
        float expected;
    } cases[] = {
        {"steady on target at the full scale", 1.0f, {clean(100)}, 1.0f},
        {"a miss every other window neither lowers nor raises", 0.6f, repeat({kOneMiss, clean(1)}, 25), 0.6f},
        {"a miss in each of two windows lowers by a tenth", 1.0f, {kOneMiss, kOneMiss}, 0.9f},
        {"and so do two in one", 1.0f, {{1, 2, 62.0 / 60.0}}, 0.9f},
        {"slow frames lower by the shortfall", 1.0f, {{1, 12, 1.25}}, 0.8f},
        {"at most to 0.7 in one step", 1.0f, {{1, 45, 4.0}}, 0.7f},
        {"never below the floor", 0.3f, {{30, 45, 4.0}}, kFloor},
        {"three clean windows do not raise yet", 0.5f, {clean(3)}, 0.5f},
        {"four clean windows raise by a tenth", 0.5f, {clean(4)}, 0.55f},
        {"a raise that holds leads to the next", 0.5f, {clean(8)}, 0.605f},
        {"raises stop at the full scale", 0.95f, {clean(40)}, 1.0f},
        {"a raise that misses is undone", 0.5f, {clean(4), kOneMiss}, 0.5f},
        {"a slow window on probation goes back to the scale that held",
         0.5f,
         {clean(4), {1, 12, 1.25}},
         0.5f},
        {"no raise while the undone one is held", 0.5f, {clean(4), kOneMiss, clean(29)}, 0.5f},
        {"tried again once the hold is over", 0.5f, {clean(4), kOneMiss, clean(30)}, 0.55f},
        {"a second undone raise is held twice as long",
         0.5f,
         {clean(4), kOneMiss, clean(30), kOneMiss, clean(59)},
         0.5f},
        {"and then tried again", 0.5f, {clean(4), kOneMiss, clean(30), kOneMiss, clean(60)}, 0.55f},
        {"a raise that stayed forgets the undone ones",
         0.5f,
         {clean(4), kOneMiss, clean(30), clean(4), kOneMiss, clean(30)},
         0.605f},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh state where just the scale is set, with no streak or hold
        // carried over.
        RenderScaleGovernor::State state{.scale = c.scale};
        for (const Windows& w : c.windows) {
            for (int i = 0; i < w.count; ++i)
                state = RenderScaleGovernor::Next(state, w.missed, w.frames * kRefresh);
        }
        EXPECT_NEAR(state.scale, c.expected, 0.001f) << c.what;
    }
}

TEST(RenderScaleGovernor, FollowsTheFramesOnlyWhileTheScaleIsAutomatic) {
    testing_support::FrameLoop frames;
    engine::RenderSettings& settings = engine::RenderSettings::current();
    // The settings object is shared by the whole process, so it is reset here and again at the end
    // to keep tests independent. The checks between are EXPECTs, which let a failing test still
    // reach the final reset.
    settings = {};
    frames.scene.CreateGameObject("RenderScale").AddComponent<RenderScaleGovernor>();
    settings.automaticRenderScale = false;  // the player's fixed choice
    settings.renderScale = 0.75f;
    frames.Run(200, 0.05f);  // ten seconds of 20 frames a second
    EXPECT_EQ(settings.renderScale, 0.75f);

    settings.automaticRenderScale = true;
    // Twenty frames of 0.05 s fill a one-second window. At three refreshes a frame the step is
    // limited to 0.7, and 0.75 × 0.7 = 0.525.
    frames.Run(21,
               0.05f);  // one window (after the frame that starts it): the frames while fixed are not counted
    EXPECT_NEAR(settings.renderScale, 0.525f, 0.001f);
    frames.Run(200, 0.05f);
    EXPECT_EQ(settings.renderScale, kFloor);
    // About 30 windows, enough for some seven raises of a tenth from the floor.
    frames.Run(60 * 30, static_cast<float>(kRefresh));  // half a minute on target
    EXPECT_GT(settings.renderScale, 0.4f) << "raised again";
    settings = {};
}

TEST(RenderScaleGovernor, ADisplayKeepingPaceKeepsTheFullScale) {
    testing_support::FrameLoop frames;
    engine::RenderSettings& settings = engine::RenderSettings::current();
    settings = {};
    frames.scene.CreateGameObject("RenderScale").AddComponent<RenderScaleGovernor>();
    for (int second = 0; second < 20; ++second) {
        for (int i = 0; i < 30; ++i) {  // a jittered clock
            // The pair adds up to two refreshes, so the late frame is made up by the early one and
            // no miss remains.
            frames.Run(1, static_cast<float>(kRefresh * 1.3));
            frames.Run(1, static_cast<float>(kRefresh * 0.7));
        }
        // This happens after seconds 4, 9, 14 and 19. Each pause is one miss, and the clean
        // windows between them keep two from adding up to a lowering.
        if (second % 5 == 4) frames.Run(1, engine::Time::maximumDeltaTime);  // the page shown again
    }
    EXPECT_EQ(settings.renderScale, 1.0f);
    // At 1.3 refreshes a frame with no early ones between, a full window calls for about 1 / 1.3 =
    // 0.77, well under the bound below.
    frames.Run(120, static_cast<float>(kRefresh * 1.3));  // frames that do miss still lower it
    EXPECT_LT(settings.renderScale, 0.95f);
    settings = {};
}

}  // namespace
