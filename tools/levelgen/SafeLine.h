#pragma once
// The level's safe line: a roll angle for every depth that passes every gate through a free arc when the
// rider rides at the timeline's pace and begins to move `levelSeconds` after the level was built. Before a
// gate the line holds its angle for a while, then turns steadily to the angle it passes the next gate at,
// taking the least roll. Angles are unwrapped (they may pass 360) so the line turns continuously.

#include <vector>

#include "content/levels/LevelData.h"
#include "tools/levelgen/RideTimeline.h"

namespace levelgen {

class SafeLine {
  public:
    struct Point {
        float depth = 0.0f;
        float angle = 0.0f;
    };
    // The part of a gap between gates for which the line holds the angle it left the last gate at.
    static constexpr float kHoldShare = 0.4f;
    // How far before a gate the line has reached the gate's angle, and how far after it keeps it.
    static constexpr float kApproach = 4.0f;

    SafeLine(const content::LevelData& level, const RideTimeline& timeline, float levelSeconds);

    const std::vector<Point>& Points() const { return points_; }
    // The line's angle at `depth` (linear between points).
    float AngleAt(float depth) const;

  private:
    std::vector<Point> points_;
};

}  // namespace levelgen
