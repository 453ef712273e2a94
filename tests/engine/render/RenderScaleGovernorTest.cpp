// How the render scale follows the measured frame time.

#include "engine/render/RenderScaleGovernor.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSettings.h"
#include "tests/support/FrameLoop.h"

namespace {

using engine::RenderScaleGovernor;

TEST(RenderScaleGovernor, LowersTheScaleOnlyWhileFramesAreSlowAndNeverBelowTheFloor) {
    constexpr double kTarget = RenderScaleGovernor::kTargetFrameSeconds;
    struct Case {
        float scale;
        double frame;
        float expected;
    } cases[] = {
        {1.0f, kTarget, 1.0f},           // on target
        {1.0f, kTarget * 1.02, 1.0f},    // within the tolerance
        {1.0f, kTarget * 1.05, 0.95f},   // 57 frames a second: at least a twentieth lower
        {0.6f, kTarget * 0.5, 0.6f},     // fast frames never raise it
        {1.0f, kTarget * 1.25, 0.894f},  // sqrt(1/1.25): pixel cost follows the square
        {1.0f, kTarget * 4.0, 0.7f},     // at most 0.7 in one step
        {0.3f, kTarget * 4.0, engine::RenderSettings::kMinRenderScale},
        {1.0f, 0.0, 1.0f},  // no measurement
    };
    for (const Case& c : cases)
        EXPECT_NEAR(RenderScaleGovernor::NextScale(c.scale, c.frame), c.expected, 0.001f)
            << c.scale << " at " << c.frame * 1000.0 << " ms";
}

TEST(RenderScaleGovernor, FollowsSlowFramesOnlyWhileTheScaleIsAutomatic) {
    testing_support::FrameLoop frames;
    engine::RenderSettings& settings = engine::RenderSettings::current();
    settings = {};
    frames.scene.CreateGameObject("RenderScale").AddComponent<RenderScaleGovernor>();
    settings.automaticRenderScale = false;  // the player's fixed choice
    settings.renderScale = 0.75f;
    frames.Run(200, 0.05f);  // ten seconds of 20 frames a second
    EXPECT_EQ(settings.renderScale, 0.75f);

    settings.automaticRenderScale = true;
    frames.Run(40, 0.05f);  // two windows: 0.75 -> 0.525 -> 0.3675
    EXPECT_NEAR(settings.renderScale, 0.3675f, 0.001f) << "the frames while fixed are not counted";
    frames.Run(200, 0.05f);
    EXPECT_EQ(settings.renderScale, engine::RenderSettings::kMinRenderScale);
    settings = {};
}

TEST(RenderScaleGovernor, OneLongFrameAmongPacedOnesLeavesTheScale) {
    testing_support::FrameLoop frames;
    engine::RenderSettings& settings = engine::RenderSettings::current();
    settings = {};
    frames.scene.CreateGameObject("RenderScale").AddComponent<RenderScaleGovernor>();
    constexpr auto kPaced = static_cast<float>(RenderScaleGovernor::kTargetFrameSeconds);
    frames.Run(40, kPaced);
    for (int window = 0; window < 3; ++window) {
        frames.Run(1, engine::Time::maximumDeltaTime);  // the page shown again after a while hidden
        frames.Run(40, kPaced);
    }
    EXPECT_EQ(settings.renderScale, 1.0f);
    frames.Run(120, kPaced * 1.3f);  // slow frames still lower it
    EXPECT_LT(settings.renderScale, 0.95f);
    settings = {};
}

}  // namespace
