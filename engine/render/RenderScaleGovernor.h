#pragma once
// RenderScaleGovernor: picks RenderSettings::renderScale from the measured frame time, so that a weak or
// software-rendered GPU still holds 60 frames per second. Over each window of about a second it averages the
// frames' real durations; while they run slower than the target it lowers the scale in proportion (the 3D
// scene's cost follows its pixel count, the square of the scale). It never raises the scale on its own: at
// the display's refresh rate a frame's duration shows no spare time to spend. It rests while
// RenderSettings::automaticRenderScale is off.

#include "engine/core/Component.h"

namespace engine {

class RenderScaleGovernor final : public Component {
  public:
    static constexpr double kTargetFrameSeconds = 1.0 / 60.0;
    static constexpr float kWindowSeconds = 1.0f;

    // The scale after a window whose frames took `averageFrameSeconds`: unchanged when on target (within a
    // tenth), else lowered by the square root of the shortfall, at most to 0.7 of `scale` in one step and
    // never below RenderSettings::kMinRenderScale.
    static float NextScale(float scale, double averageFrameSeconds);

    void Update() override;

  private:
    double windowSeconds_ = 0.0;
    int windowFrames_ = 0;
};

}  // namespace engine
