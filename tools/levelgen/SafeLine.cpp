#include "tools/levelgen/SafeLine.h"

#include <algorithm>
#include <cmath>

#include "tools/levelgen/Gates.h"
#include "tools/levelgen/ObstacleArcs.h"

namespace levelgen {

namespace {

// How far inside a free arc's edges the line keeps, when the arc is wide enough.
constexpr float kEdgeKeep = 10.0f;

// The signed least roll from `from` to `to` (both any angles), in (-180, 180].
float Roll(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

// The unwrapped angle nearest `current` at which the rider is inside one of the free arcs.
float Target(float current, const std::vector<Arc>& free) {
    float best = current;
    float bestRoll = 1e9f;
    for (const Arc& arc : free) {
        const float keep = std::min(arc.width * 0.5f, kEdgeKeep);
        const float lo = arc.from + keep, hi = arc.from + arc.width - keep;
        // Inside already, or the nearer end of the arc.
        const float toLo = Roll(current, lo), toHi = Roll(current, hi);
        float roll = std::fabs(toLo) < std::fabs(toHi) ? toLo : toHi;
        if (Wrap(current - lo) <= hi - lo) roll = 0.0f;
        if (std::fabs(roll) < std::fabs(bestRoll)) {
            bestRoll = roll;
            best = current + roll;
        }
    }
    return best;
}

}  // namespace

SafeLine::SafeLine(const content::LevelData& level, const RideTimeline& timeline, float levelSeconds) {
    float angle = level.spawn.angle;
    float leftAt = level.spawn.depth;
    points_.push_back({leftAt, angle});
    for (const Gate& gate : GatesOf(level)) {
        const float target = Target(angle, FreeArcs(GateArcs(gate, level, timeline, levelSeconds)));
        const float reachAt = std::max(leftAt, gate.from - kApproach);
        points_.push_back({leftAt + (reachAt - leftAt) * kHoldShare, angle});
        points_.push_back({reachAt, target});
        leftAt = gate.to + kApproach;
        points_.push_back({leftAt, target});
        angle = target;
    }
    points_.push_back({std::max(leftAt, level.finish.depth + level.finish.length), angle});
}

float SafeLine::AngleAt(float depth) const {
    if (depth <= points_.front().depth) return points_.front().angle;
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const Point& a = points_[i - 1];
        const Point& b = points_[i];
        if (depth <= b.depth) {
            const float span = b.depth - a.depth;
            return span > 0.0f ? a.angle + (b.angle - a.angle) * (depth - a.depth) / span : b.angle;
        }
    }
    return points_.back().angle;
}

}  // namespace levelgen
