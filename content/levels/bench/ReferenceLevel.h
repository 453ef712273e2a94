#pragma once
// The reference level: a fixed workload, described exactly, for measuring the game's frame cost against other
// ways of running the same work (bench/reference_level_bench). It is made at start from its description, not
// read from a file, and built by the game's level builders: a tube of radius 6 in segments of 100 units,
// turning bars lying on the wall, coins along the rider's path (every 4th on the opposite side), smashable
// walls on the path, chasing neon strips and decorative pipes. `scale` K puts K times the objects over a K
// times longer tube, spaced as at K = 1.

#include "content/SceneAssets.h"
#include "content/levels/LevelData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace content {

// The rider's speed along the tube, units per second.
inline constexpr float kReferenceSpeed = 25.0f;
// The tube's length at scale 1.
inline constexpr float kReferenceLength = 1000.0f;

// The roll (degrees, the level's `angle`) the rider follows `seconds` into the ride: 90 × sin(2π t / 10 s).
float ReferencePathAngle(float seconds);

// What the level holds at a scale (every kind K times the scale-1 count).
struct ReferenceLevelSize {
    int bars = 0;
    int coins = 0;
    int walls = 0;
    int strips = 0;
    int pipes = 0;
};
ReferenceLevelSize ReferenceSizeAt(int scale);

// Everything but the bars, as level data (the bars lie on the wall, a shape the level format does not have).
LevelData ReferenceLevelData(int scale);

// Builds the whole level into `scene` and returns its root. Throws std::invalid_argument when scale < 1.
engine::GameObject& BuildReferenceLevel(engine::Scene& scene, const SceneAssets& assets, int scale);

}  // namespace content
