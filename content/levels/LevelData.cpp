/*
 * Answers questions about a level's plain data: the tube's radius at a depth and the spread of
 * coin groups into single coins.
 */
#include "content/levels/LevelData.h"

namespace content {

float LevelData::RadiusAt(float depth) const {
    for (const TubeSegmentData& segment : tube) {
        if (depth < segment.depth + segment.length) return segment.radius;
    }
    return tube.empty() ? 6.0f : tube.back().radius;
}

std::vector<CoinPlacement> LevelData::CoinPlacements() const {
    std::vector<CoinPlacement> placements;
    for (const CoinGroupData& group : coins) {
        for (int i = 0; i < group.count; ++i) {
            const auto step = static_cast<float>(i);
            float angle = group.angle;
            // Both ends get a coin: 5 coins from 0 to 90 stand 22.5 apart. A count of 1 would
            // divide by zero.
            if (group.kind == CoinKind::Arc && group.count > 1)
                angle += (group.toAngle - group.angle) * step / static_cast<float>(group.count - 1);
            placements.push_back({group.depth + group.spacing * step, angle});
        }
    }
    return placements;
}

}  // namespace content
