#pragma once
// RenderScaleGovernor: picks RenderSettings::renderScale from the measured frame times, so that a weak or
// software-rendered GPU still draws a new frame at every refresh of a 60 Hz display. Over each window of
// about a second it counts the refreshes that passed without a new frame (the time the frames took, in
// refreshes, less the frames drawn; the longest frame counted as at most one miss, since a pause, the page
// shown again or one hitch says nothing about what drawing costs). More than one miss in two windows
// lowers the scale by the shortfall. After several windows without a miss it tries a small raise; a raise
// whose first windows miss a refresh is undone, and the scale below it becomes a ceiling for a while that
// doubles with each raise undone in a row, so the scale does not swing between a scale that holds and one
// that does not. Frames faster than the refresh (a faster display, no vertical sync) count as on target. It
// rests, and forgets what it learnt, while RenderSettings::automaticRenderScale is off.

#include "engine/core/Component.h"

namespace engine {

class RenderScaleGovernor final : public Component {
  public:
    static constexpr double kRefreshSeconds = 1.0 / 60.0;
    static constexpr double kWindowSeconds = 1.0;
    // Missed refreshes two windows in a row may hold and still count as on target: one hitch in two
    // seconds (a miss every second is 59 frames a second).
    static constexpr int kMissBudget = 1;
    // Windows in a row without a miss before a raise, and the raise's factor.
    static constexpr int kCleanWindowsToRaise = 4;
    static constexpr float kRaiseFactor = 1.1f;
    // Windows after a raise that must pass without a miss for it to stay.
    static constexpr int kProbeWindows = 2;
    // How long the scale a raise was undone to stays the ceiling: this many windows after the first undone
    // raise, doubled for each further one in a row, at most kMaxHoldWindows.
    static constexpr int kHoldWindows = 30;
    static constexpr int kMaxHoldWindows = 480;
    // Frames left unmeasured after a change: the first frames at a new scale make its render targets.
    static constexpr int kSettleFrames = 3;

    // What one window of frames showed.
    struct Window {
        int frames = 0;
        double seconds = 0.0;  // the frames' durations summed
        double longest = 0.0;  // the longest of them

        void Add(double frameSeconds);
        // The refreshes the window spanned without a new frame (none when frames came faster).
        int MissedRefreshes() const;
        // The frames' average duration, the longest counted as at most two refreshes.
        double AverageFrameSeconds() const;
    };

    // What the governor knows between windows.
    struct State {
        float scale = 1.0f;
        float ceiling = 1.0f;     // no raise above it while holdWindows > 0
        int holdWindows = 0;      // windows left before the ceiling lifts
        int cleanWindows = 0;     // windows in a row without a miss
        float raisedFrom = 0.0f;  // the scale before a raise still on probation; 0 when none is
        int probeWindows = 0;     // probation windows left
        int undoneRaises = 0;     // raises undone in a row since the last one that stayed
        int lastMissed = 0;       // the refreshes the previous window missed, at this scale
    };

    // The state after a window with `missed` refreshes missed and frames of `averageFrameSeconds`.
    static State Next(State state, int missed, double averageFrameSeconds);
    // The scale lowered after frames of `averageFrameSeconds`: by the shortfall (the refresh over the
    // average), by at least a tenth and at most to 0.7 of `scale` in one step, and never below
    // RenderSettings::kMinRenderScale. Only the 3D scene's share of a frame follows its pixel count (the
    // square of the scale); the UI and the picture's scaling up are drawn at full resolution, so the
    // shortfall itself, not its square root, is the step that reaches the refresh in a window or two.
    // A step too far is taken back by the raises.
    static float LoweredScale(float scale, double averageFrameSeconds);

    void Update() override;

  private:
    State state_;
    Window window_;
    int settleFrames_ = 0;
    bool governing_ = false;
};

}  // namespace engine
