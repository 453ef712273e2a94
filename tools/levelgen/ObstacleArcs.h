#pragma once
// Which of the rider's roll angles an obstacle blocks at its depth. The rider's trigger is a box 1 wide,
// 2 high and 1 deep centred on its board, 5 units from the axis, so it reaches from 4 to 6 units out; a part
// of an obstacle blocks the roll angles at which that box would touch it, plus a margin. Angles are degrees
// in the level's frame (0 at the bottom of the tube, growing with the rider's roll).

#include <vector>

#include "content/levels/LevelData.h"

namespace levelgen {

// The rider's trigger box, and how much more every blocked arc takes on each side.
inline constexpr float kRiderWidth = 1.0f;
inline constexpr float kRiderDepth = 1.0f;
inline constexpr float kRiderInner = 4.0f;
inline constexpr float kArcMargin = 2.0f;

// From `from` for `width` degrees toward growing angles.
struct Arc {
    float from = 0.0f;
    float width = 0.0f;
    float centre() const { return from + width * 0.5f; }
};

// Degrees an obstacle turns in `seconds` (its turn is per physics step).
float TurnIn(const content::ObstacleData& obstacle, float seconds);
// The arcs the obstacle blocks when it has turned to `phase` (its roll), each widened by `sweep` degrees on
// both sides for the turning while the rider passes.
std::vector<Arc> BlockedArcs(const content::ObstacleData& obstacle, float tubeRadius, float phase,
                             float sweep);
// The free arcs around the circle left by the blocked ones (which may overlap and wrap), widest first.
std::vector<Arc> FreeArcs(const std::vector<Arc>& blocked);
// The free arc there is whatever the phases of the obstacles: n blocked arcs of total width B always leave
// one free arc at least (360 - B) / n wide.
float GuaranteedFreeWidth(const std::vector<Arc>& blocked);
// `angle` brought into [0, 360).
float Wrap(float angle);

}  // namespace levelgen
