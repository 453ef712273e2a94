#pragma once
// Scene-wide look: hemispheric ambient light, distance fog and bloom. Game code changes them directly (an
// environment colour change, a settings switch).

#include "engine/math/Color.h"

namespace engine {

struct RenderSettings {
    // Ambient light from above (sky) and below (ground), blended by the surface normal's y.
    Color ambientSky{0.35f, 0.35f, 0.5f, 1.0f};
    Color ambientGround{0.1f, 0.08f, 0.12f, 1.0f};

    // Linear fog between fogStart and fogEnd metres from the camera.
    bool fog = true;
    Color fogColor{0.05f, 0.05f, 0.1f, 1.0f};
    float fogStart = 20.0f;
    float fogEnd = 80.0f;

    // Bloom: what is brighter than the threshold bleeds light around it.
    bool bloom = true;
    float bloomThreshold = 0.8f;
    float bloomIntensity = 0.9f;

    // The 3D scene's resolution as a fraction of the drawable's (kept within [kMinRenderScale, 1]); it is
    // scaled up to the full size, and the UI is drawn over it at full resolution. Below 1 for weak GPUs.
    static constexpr float kMinRenderScale = 0.25f;
    float renderScale = 1.0f;
    // While true, a RenderScaleGovernor (where the platform runs one) picks renderScale; false keeps the
    // scale as set (the player's fixed choice).
    bool automaticRenderScale = true;

    // The settings the renderer reads; `current() = {}` restores the defaults.
    static RenderSettings& current();
};

}  // namespace engine
