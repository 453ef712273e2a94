#include "engine/render/RenderScaleGovernor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSettings.h"

namespace engine {

namespace {

// The window's time with its longest frame counted as at most two refreshes (one missed).
double CountedSeconds(const RenderScaleGovernor::Window& w) {
    return w.seconds - w.longest + std::min(w.longest, 2.0 * RenderScaleGovernor::kRefreshSeconds);
}

}  // namespace

void RenderScaleGovernor::Window::Add(double frameSeconds) {
    ++frames;
    seconds += frameSeconds;
    longest = std::max(longest, frameSeconds);
}

int RenderScaleGovernor::Window::MissedRefreshes() const {
    // Counted over the whole window, a late frame followed by an early one (a jittered clock) is no miss.
    const long refreshes = std::lround(CountedSeconds(*this) / kRefreshSeconds);
    return static_cast<int>(std::max(refreshes - frames, 0L));
}

double RenderScaleGovernor::Window::AverageFrameSeconds() const {
    return frames > 0 ? CountedSeconds(*this) / frames : 0.0;
}

float RenderScaleGovernor::LoweredScale(float scale, double averageFrameSeconds) {
    const double ratio = averageFrameSeconds > kRefreshSeconds ? kRefreshSeconds / averageFrameSeconds : 1.0;
    const double step = std::clamp(ratio, 0.7, 0.9);
    return std::max(RenderSettings::kMinRenderScale, static_cast<float>(scale * step));
}

RenderScaleGovernor::State RenderScaleGovernor::Next(State state, int missed, double averageFrameSeconds) {
    if (state.holdWindows > 0) --state.holdWindows;
    const int recent = state.lastMissed + missed;
    state.lastMissed = missed;
    const bool probing = state.probeWindows > 0;
    if (probing && missed > 0) {
        // The raise did not hold: back to the scale that did, and no raise above it for a while.
        state.scale = state.ceiling = state.raisedFrom;
        state.holdWindows = std::min(kHoldWindows << std::min(state.undoneRaises, 8), kMaxHoldWindows);
        ++state.undoneRaises;
        state.probeWindows = 0;
        state.raisedFrom = 0.0f;
        state.cleanWindows = 0;
        state.lastMissed = 0;
        return state;
    }
    if (probing && --state.probeWindows == 0) {  // the raise stays
        state.raisedFrom = 0.0f;
        state.undoneRaises = 0;
    }
    if (recent > kMissBudget) {
        state.scale = LoweredScale(state.scale, averageFrameSeconds);
        state.cleanWindows = 0;
        state.lastMissed = 0;
        return state;
    }
    if (missed > 0) {
        state.cleanWindows = 0;
        return state;
    }
    state.cleanWindows = std::min(state.cleanWindows + 1, kCleanWindowsToRaise);
    if (state.cleanWindows < kCleanWindowsToRaise) return state;
    const float limit = state.holdWindows > 0 ? state.ceiling : 1.0f;
    const float raised = std::min(state.scale * kRaiseFactor, limit);
    if (!(raised > state.scale)) return state;
    state.raisedFrom = state.scale;
    state.scale = raised;
    state.probeWindows = kProbeWindows;
    state.cleanWindows = 0;
    return state;
}

void RenderScaleGovernor::Update() {
    RenderSettings& settings = RenderSettings::current();
    // The first frames (start-up, loading) say nothing about the steady frame time; a fixed scale is the
    // player's.
    if (Time::frameCount() < 30 || !settings.automaticRenderScale) {
        governing_ = false;
        return;
    }
    // Turned on, or the scale set from outside: start from it knowing nothing. This frame's time may hold
    // what came before.
    if (!governing_ || settings.renderScale != state_.scale) {
        state_ = State{.scale = settings.renderScale};
        window_ = {};
        settleFrames_ = 0;
        governing_ = true;
        return;
    }
    if (settleFrames_ > 0) {
        --settleFrames_;
        return;
    }
    window_.Add(Time::unscaledDeltaTime());
    if (window_.seconds < kWindowSeconds) return;
    const int missed = window_.MissedRefreshes();
    const double average = window_.AverageFrameSeconds();
    const State next = Next(state_, missed, average);
    if (next.scale != state_.scale) {
        Log::Info("Render scale {0} -> {1} ({2} refreshes missed in {3} frames, {4} ms a frame)",
                  state_.scale, next.scale, missed, window_.frames, average * 1000.0);
        settings.renderScale = next.scale;
        settleFrames_ = kSettleFrames;
    }
    state_ = next;
    window_ = {};
}

}  // namespace engine
