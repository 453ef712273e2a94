#pragma once
// The demo that `scripts/play` shows until the game's own scene replaces it: a rider stand-in racing down a
// lit tube with neon rings, leaving a trail, followed by the camera, past objects that dissolve in and out,
// with a particle burst every 1.5 seconds.

#include "engine/core/Scene.h"

namespace content {

// Builds the demo into `scene` (camera, light, render settings included); returns its root.
engine::GameObject& BuildDemoScene(engine::Scene& scene);

}  // namespace content
