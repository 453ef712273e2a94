#pragma once
// What makes a level fair whenever the player starts it: obstacles keep turning from the moment the level is
// built, so their phases when the rider comes are anyone's guess, and a level is fair only if every phase
// leaves a way through. Checked on every level the generator writes and on every shipped level.
//   - every gate leaves a free arc at least kMinFreeWidth wide whatever its obstacles' phases;
//   - the first gate comes at least kFirstGateSeconds after the rider begins to move;
//   - between two gates the rider rides at least kMinGapSeconds, time for a half turn;
//   - every gate is passed before the finish.

#include <string>
#include <vector>

#include "content/levels/LevelData.h"
#include "tools/levelgen/RideTimeline.h"

namespace levelgen {

inline constexpr float kMinFreeWidth = 25.0f;
inline constexpr float kFirstGateSeconds = 2.0f;
inline constexpr float kMinGapSeconds = 0.9f;

// One line per fault, naming the gate by its depth; empty when the level is fair.
std::vector<std::string> SafetyProblems(const content::LevelData& level, const RideTimeline& timeline);

}  // namespace levelgen
