#pragma once
// The demo that `scripts/play` shows until the game's own scene replaces it.

#include "engine/core/Scene.h"

namespace content {

// Builds a small scene: a rider stand-in that moves down the z axis and a spinner that turns, each writing
// what it does to the log.
engine::GameObject& BuildDemoScene(engine::Scene& scene);

}  // namespace content
