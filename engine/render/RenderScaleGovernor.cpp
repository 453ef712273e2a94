#include "engine/render/RenderScaleGovernor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSettings.h"

namespace engine {

float RenderScaleGovernor::NextScale(float scale, double averageFrameSeconds) {
    if (!(averageFrameSeconds > kTargetFrameSeconds * 1.1)) return scale;
    const double step = std::clamp(std::sqrt(kTargetFrameSeconds / averageFrameSeconds), 0.7, 0.95);
    return std::max(RenderSettings::kMinRenderScale, static_cast<float>(scale * step));
}

void RenderScaleGovernor::Update() {
    // The first frames (start-up, loading) say nothing about the steady frame time; a fixed scale is the
    // player's.
    if (Time::frameCount() < 30 || !RenderSettings::current().automaticRenderScale) {
        windowSeconds_ = 0.0;
        windowFrames_ = 0;
        return;
    }
    windowSeconds_ += Time::unscaledDeltaTime();
    ++windowFrames_;
    if (windowSeconds_ < kWindowSeconds) return;
    RenderSettings& settings = RenderSettings::current();
    const float next = NextScale(settings.renderScale, windowSeconds_ / windowFrames_);
    if (next != settings.renderScale) {
        Log::Info("Render scale {0} -> {1} ({2} ms a frame)", settings.renderScale, next,
                  windowSeconds_ / windowFrames_ * 1000.0);
        settings.renderScale = next;
    }
    windowSeconds_ = 0.0;
    windowFrames_ = 0;
}

}  // namespace engine
