#include "tools/levelgen/ObstacleArcs.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace levelgen {

namespace {

constexpr float kPi = 3.14159265358979f;

float Degrees(float radians) {
    return radians * 180.0f / kPi;
}

// Half the blocked arc of a radial part of tangential half-thickness `half` reaching in to `inner` from the
// axis: the rider's box touches it within this angle of the part's centre line.
float RadialHalfWidth(float half, float inner) {
    return Degrees(std::atan((half + kRiderWidth * 0.5f) / std::max(kRiderInner, inner))) + kArcMargin;
}

}  // namespace

float Wrap(float angle) {
    const float wrapped = std::fmod(angle, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

float TurnIn(const content::ObstacleData& obstacle, float seconds) {
    return obstacle.speedRotate * seconds / engine::Time::fixedDeltaTime();
}

std::vector<Arc> BlockedArcs(const content::ObstacleData& o, float radius, float phase, float sweep) {
    std::vector<float> centres;
    float half = 0.0f;
    switch (o.shape) {
        case content::ObstacleShape::Bar:
        case content::ObstacleShape::Cross: {
            const int bars = o.shape == content::ObstacleShape::Bar ? 2 : 4;
            for (int i = 0; i < bars; ++i) centres.push_back(360.0f * static_cast<float>(i) / bars);
            half = RadialHalfWidth(o.thickness * 0.5f, 0.0f);
            break;
        }
        case content::ObstacleShape::Blades:
            for (int i = 0; i < o.count; ++i) centres.push_back(360.0f * static_cast<float>(i) / o.count);
            half = RadialHalfWidth(o.thickness * 0.5f, radius - o.length);
            break;
        case content::ObstacleShape::Ring: {
            // The closed part, opposite the gap; its end pieces are chords that reach a little past the
            // gap's edge on the inside.
            const float closed = 360.0f - o.gap;
            const float step = closed / std::ceil(closed / 20.0f);
            const float middle = radius - o.length * 0.5f;
            const float chordHalf = middle * std::tan(step * 0.5f * kPi / 180.0f) + 0.025f;
            centres.push_back(180.0f);
            half = closed * 0.5f - step * 0.5f + RadialHalfWidth(chordHalf, radius - o.length);
            break;
        }
    }
    std::vector<Arc> arcs;
    for (float c : centres) arcs.push_back({Wrap(phase + c - half - sweep), 2.0f * (half + sweep)});
    return arcs;
}

std::vector<Arc> FreeArcs(const std::vector<Arc>& blocked) {
    // Sweep the circle twice over the blocked arcs sorted by start, so arcs that wrap past 360 count.
    std::vector<Arc> sorted = blocked;
    std::sort(sorted.begin(), sorted.end(), [](const Arc& a, const Arc& b) { return a.from < b.from; });
    std::vector<Arc> free;
    if (sorted.empty()) return {{0.0f, 360.0f}};
    float covered = sorted.front().from + std::min(sorted.front().width, 360.0f);
    for (std::size_t i = 1; i <= sorted.size(); ++i) {
        const Arc next =
            i < sorted.size() ? sorted[i] : Arc{sorted.front().from + 360.0f, sorted.front().width};
        if (next.from > covered) free.push_back({Wrap(covered), next.from - covered});
        covered = std::max(covered, next.from + next.width);
        if (covered >= sorted.front().from + 360.0f) break;
    }
    std::sort(free.begin(), free.end(), [](const Arc& a, const Arc& b) { return a.width > b.width; });
    return free;
}

float GuaranteedFreeWidth(const std::vector<Arc>& blocked) {
    float total = 0.0f;
    for (const Arc& arc : blocked) total += arc.width;
    if (blocked.empty()) return 360.0f;
    return std::max(0.0f, (360.0f - total) / static_cast<float>(blocked.size()));
}

}  // namespace levelgen
