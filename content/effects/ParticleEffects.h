#pragma once
// The pooled effects of a run and the pool that plays them: a burst of glass shards and sparks for a wall
// that is shot (Explosion), a small golden twinkle for a coin taken (Coin).

#include <vector>

#include "engine/core/Scene.h"
#include "game/gameplay/ParticleController.h"

namespace content {

// One template per ParticleType.
std::vector<game::ParticleTemplate> ParticleTemplates();

// The pool, under `parent`, with the templates and two copies of each effect made up front.
game::ParticleController& BuildParticlePool(engine::Scene& scene, engine::Transform* parent = nullptr);

}  // namespace content
