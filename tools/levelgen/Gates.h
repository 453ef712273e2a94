#pragma once
// A level's obstacles in gates: obstacles closer than kGateJoin along the tube are passed as one, so the
// rider must find one roll angle free of all of them. A gate's arcs are the union of its obstacles' blocked
// arcs, each widened by how far that obstacle turns while the rider's box passes it. The rider holds one
// angle through the gate; when it meets each obstacle, that obstacle may have any phase.

#include <optional>
#include <vector>

#include "content/levels/LevelData.h"
#include "tools/levelgen/ObstacleArcs.h"
#include "tools/levelgen/RideTimeline.h"

namespace levelgen {

inline constexpr float kGateJoin = 10.0f;

struct Gate {
    // The depths of the first and last obstacle's centres.
    float from = 0.0f;
    float to = 0.0f;
    std::vector<const content::ObstacleData*> obstacles;
};

// In depth order.
std::vector<Gate> GatesOf(const content::LevelData& level);

// Seconds the rider's box overlaps the obstacle's parts.
float PassageSeconds(const content::ObstacleData& obstacle, const content::LevelData& level,
                     const RideTimeline& timeline);

// The gate's blocked arcs whatever the phases (each obstacle at its file angle; only the widths count), or,
// with `levelSeconds`, at the phases the obstacles have turned to when the rider reaches them, the level
// having been built `levelSeconds` before the rider begins to move.
std::vector<Arc> GateArcs(const Gate& gate, const content::LevelData& level, const RideTimeline& timeline,
                          std::optional<float> levelSeconds = std::nullopt);

}  // namespace levelgen
