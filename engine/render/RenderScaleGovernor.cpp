#include "engine/render/RenderScaleGovernor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSettings.h"

namespace engine {

float RenderScaleGovernor::NextScale(float scale, double averageFrameSeconds) {
    if (!(averageFrameSeconds > kTargetFrameSeconds * (1.0 + kTolerance))) return scale;
    const double step = std::clamp(std::sqrt(kTargetFrameSeconds / averageFrameSeconds), 0.7, 0.95);
    return std::max(RenderSettings::kMinRenderScale, static_cast<float>(scale * step));
}

void RenderScaleGovernor::Update() {
    // The first frames (start-up, loading) say nothing about the steady frame time; a fixed scale is the
    // player's.
    if (Time::frameCount() < 30 || !RenderSettings::current().automaticRenderScale) {
        StartWindow();
        return;
    }
    const double frame = Time::unscaledDeltaTime();
    windowSeconds_ += frame;
    windowLongest_ = std::max(windowLongest_, frame);
    ++windowFrames_;
    if (windowSeconds_ < kWindowSeconds || windowFrames_ < 2) return;
    const double average = (windowSeconds_ - windowLongest_) / (windowFrames_ - 1);
    RenderSettings& settings = RenderSettings::current();
    const float next = NextScale(settings.renderScale, average);
    if (next != settings.renderScale) {
        Log::Info("Render scale {0} -> {1} ({2} ms a frame)", settings.renderScale, next, average * 1000.0);
        settings.renderScale = next;
    }
    StartWindow();
}

void RenderScaleGovernor::StartWindow() {
    windowSeconds_ = 0.0;
    windowLongest_ = 0.0;
    windowFrames_ = 0;
}

}  // namespace engine
