#pragma once
// RenderScaleGovernor: picks RenderSettings::renderScale from the measured frame time, so that a weak or
// software-rendered GPU still holds 60 frames per second. Over each window of about a second it averages the
// frames' real durations but the longest (one long frame is a pause, the page shown again or a hitch, not
// what drawing costs); while they run slower than the target it lowers the scale in proportion (the 3D
// scene's cost follows its pixel count, the square of the scale). It never raises the scale on its own: at
// the display's refresh rate a frame's duration shows no spare time to spend. It rests while
// RenderSettings::automaticRenderScale is off.

#include "engine/core/Component.h"

namespace engine {

class RenderScaleGovernor final : public Component {
  public:
    static constexpr double kTargetFrameSeconds = 1.0 / 60.0;
    // How much slower than the target a window's average may be and still count as on target: about one
    // frame missed in thirty (paced frames average the refresh within a fraction of this).
    static constexpr double kTolerance = 0.03;
    static constexpr float kWindowSeconds = 1.0f;

    // The scale after a window whose frames took `averageFrameSeconds`: unchanged when on target (within
    // kTolerance), else lowered by the square root of the shortfall, by at least a twentieth and at most to
    // 0.7 of `scale` in one step, and never below RenderSettings::kMinRenderScale.
    static float NextScale(float scale, double averageFrameSeconds);

    void Update() override;

  private:
    void StartWindow();

    double windowSeconds_ = 0.0;
    double windowLongest_ = 0.0;
    int windowFrames_ = 0;
};

}  // namespace engine
