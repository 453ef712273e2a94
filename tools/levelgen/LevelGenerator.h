#pragma once
// Makes one level from its parameters, the same level for the same parameters and seed on every machine:
// the tube in the world's palettes, gates of turning obstacles that each keep `safeAngle` degrees free
// whatever their phases, `gap` seconds apart; then the safe line through them, coins along it and, as lures,
// off it; walls near it or off it; reaction triggers, neon strips and pipes. Every value is rounded as the
// level file writes it, so the level is exactly what reading its file gives.

#include "content/levels/LevelData.h"
#include "tools/levelgen/GeneratorParameters.h"

namespace levelgen {

// Throws std::runtime_error when the parameters ask for what no obstacle can give.
content::LevelData GenerateLevel(const GeneratorParameters& parameters, const WorldParameters& world,
                                 const LevelParameters& level);

}  // namespace levelgen
