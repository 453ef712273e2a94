/*
 * Sorts a level's obstacles by depth, groups neighbours into gates and works out the arcs a gate
 * blocks. GateArcs takes each obstacle's phase and sweep from the ride times and leaves the shape
 * to BlockedArcs. A gate holds pointers into the level's own obstacle list, so that list must
 * outlive it and not be resized meanwhile.
 */
#include "tools/levelgen/Gates.h"

#include <algorithm>
#include <cmath>

namespace levelgen {

std::vector<Gate> GatesOf(const content::LevelData& level) {
    std::vector<const content::ObstacleData*> sorted;
    for (const content::ObstacleData& o : level.obstacles) sorted.push_back(&o);
    std::stable_sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->depth < b->depth; });
    std::vector<Gate> gates;
    for (const content::ObstacleData* o : sorted) {
        // Measured from the previous obstacle, not the gate's first, so 80, 88 and 96 make one
        // gate although its ends are 16 apart.
        if (gates.empty() || o->depth - gates.back().to >= kGateJoin)
            gates.push_back({o->depth, o->depth, {}});
        gates.back().to = o->depth;
        gates.back().obstacles.push_back(o);
    }
    return gates;
}

float PassageSeconds(const content::ObstacleData& obstacle, const content::LevelData& level,
                     const RideTimeline& timeline) {
    const float reach = (obstacle.thickness + kRiderDepth) * 0.5f;
    const float depth = obstacle.depth - level.spawn.depth;
    return timeline.SecondsTo(depth + reach) - timeline.SecondsTo(depth - reach);
}

std::vector<Arc> GateArcs(const Gate& gate, const content::LevelData& level, const RideTimeline& timeline,
                          std::optional<float> levelSeconds) {
    std::vector<Arc> arcs;
    for (const content::ObstacleData* o : gate.obstacles) {
        float phase = o->angle;
        if (levelSeconds)
            phase += TurnIn(*o, *levelSeconds + timeline.SecondsTo(o->depth - level.spawn.depth));
        const float sweep = std::fabs(TurnIn(*o, PassageSeconds(*o, level, timeline)));
        for (const Arc& arc : BlockedArcs(*o, level.RadiusAt(o->depth), phase, sweep)) arcs.push_back(arc);
    }
    return arcs;
}

}  // namespace levelgen
