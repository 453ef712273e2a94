#include "tools/sim/SafePath.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "game/core/Tags.h"
#include "game/gameplay/Motion.h"

namespace sim {

namespace {

// How far inside a free gap the bot aims, at most, so that a small miss stays free.
constexpr float kInsetDegrees = 12.0f;
// Frames the rider's roll takes to settle on a new steering value.
constexpr float kSettleFrames = 10.0f;
// Parts this close behind the nearest one belong to the same obstacle.
constexpr float kGateDepth = 2.0f;

float Roll(const engine::Transform& t) {
    const engine::Vector3 x = t.rotation() * engine::Vector3(1, 0, 0);
    return std::atan2(x.y, x.x) * 57.29578f;
}

float Wrap(float degrees) {
    return degrees - 360.0f * std::floor((degrees + 180.0f) / 360.0f);
}

Box WorldBox(const engine::Collider& collider, const Box& local) {
    const engine::Transform& t = collider.transform();
    return Place(local, t.position(), t.rotation(), t.lossyScale());
}

}  // namespace

void SafePath::Read(const engine::Scene& scene) {
    parts_.clear();
    watchedFrames_ = 0;
    for (const engine::GameObject* root : scene.roots()) {
        for (engine::Collider* collider : root->GetComponentsInChildren<engine::Collider>()) {
            if (!collider->gameObject().CompareTag(game::Tags::Barrier)) continue;
            const engine::Transform& t = collider->transform();
            // A part turns with its obstacle, about the obstacle's pivot on the axis.
            const engine::Vector3 pivot = t.parent() ? t.parent()->position() : t.position();
            parts_.push_back({*collider, LocalBox(*collider), Roll(t), 0.0f, pivot.x, pivot.y});
        }
    }
}

void SafePath::Watch() {
    for (Part& part : parts_) {
        if (!part.collider) continue;
        const float roll = Roll(part.collider->transform());
        part.turned += Wrap(roll - part.lastRoll);
        part.lastRoll = roll;
    }
    ++watchedFrames_;
}

float SafePath::RatePerFrame(const Part& part) const {
    return watchedFrames_ > 0 ? part.turned / static_cast<float>(watchedFrames_) : 0.0f;
}

std::optional<float> SafePath::Clearance(const Box& trigger, float depth) const {
    std::optional<float> least;
    for (const Part& part : parts_) {
        if (!part.collider || !part.collider->gameObject().activeInHierarchy()) continue;
        const Box box = WorldBox(*part.collider, part.local);
        if (std::abs(box.center.z - trigger.center.z) > depth) continue;
        const float gap = Gap(trigger, box);
        if (!least || gap < *least) least = gap;
    }
    return least;
}

std::vector<SafePath::Gate> SafePath::Gates(const RiderView& rider, std::size_t count) const {
    const float riderBack = rider.position.z + HalfExtentAlong(rider.trigger, {0, 0, 1});
    std::vector<std::pair<float, const Part*>> ahead;  // by depth, nearest first
    for (const Part& part : parts_) {
        if (!part.collider || !part.collider->gameObject().activeInHierarchy()) continue;
        const Box box = WorldBox(*part.collider, part.local);
        const float halfDepth = HalfExtentAlong(box, {0, 0, 1});
        if (box.center.z - halfDepth <= riderBack) ahead.emplace_back(box.center.z, &part);
    }
    std::sort(ahead.begin(), ahead.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<Gate> gates;
    for (const auto& [z, part] : ahead) {
        if (gates.empty() || z < gates.back().depth - kGateDepth) {
            if (gates.size() == count) break;
            gates.push_back({{}, z});
        }
        gates.back().parts.push_back(part);
    }
    return gates;
}

int SafePath::Hits(const RiderView& rider, const std::vector<const Part*>& gate, float roll,
                   float margin) const {
    const engine::Quaternion rotation = game::motion::RollTarget(roll);
    const float riderDepth = HalfExtentAlong(rider.trigger, {0, 0, 1});
    int hits = 0;
    for (const Part* part : gate) {
        const Box now = WorldBox(*part->collider, part->local);
        const float rate = RatePerFrame(*part);
        const float frames = std::max(0.0f, (rider.position.z - now.center.z) / rider.unitsPerFrame);
        // While the rider crosses the part, the part goes on turning.
        const float crossing = 2.0f * (riderDepth + HalfExtentAlong(now, {0, 0, 1})) / rider.unitsPerFrame;
        const float sweep = std::abs(rate) * crossing * 0.5f + 1.0f;
        const Box riderBox = Place(rider.trigger, {rider.position.x, rider.position.y, now.center.z},
                                   rotation, engine::Vector3(1));
        for (float turn : {-sweep, 0.0f, sweep}) {
            const Box later = TurnAboutAxis(now, part->axisX, part->axisY, rate * frames + turn);
            if (Overlap(riderBox, later, margin)) {
                ++hits;
                break;
            }
        }
    }
    return hits;
}

// The offset to aim at among the offsets marked good: the point nearest to the current value of a run of
// good offsets, kept inside the run; the run holding `held` (the offset of the aim before) when it can be
// reached in time; a run that cannot be reached in `framesToGate` only when none can.
float SafePath::Choose(const bool (&good)[kSteps], float framesToGate, float degreesPerFrame,
                       std::optional<float> held) {
    int start = 0;
    while (start < kSteps && good[start]) ++start;
    if (start == kSteps) return 0.0f;  // good everywhere: stay
    float best = 0.0f, bestCost = std::numeric_limits<float>::infinity();
    for (int k = start + 1; k <= start + kSteps; ++k) {
        if (!good[k % kSteps]) continue;
        const int first = k;
        while (good[(k + 1) % kSteps]) ++k;
        const float low = static_cast<float>(first * kStepDegrees - 180);
        const float high = static_cast<float>(k * kStepDegrees - 180);
        const float inset = std::min((high - low) * 0.5f, kInsetDegrees);
        // The point of the run nearest to the current roll, taking the run once round either way.
        for (float shift : {-360.0f, 0.0f, 360.0f}) {
            const float aim = std::clamp(0.0f, low + shift + inset, high + shift - inset);
            const bool reachable = std::abs(aim) / degreesPerFrame + kSettleFrames <= framesToGate;
            // The run that holds the aim of the frame before stays chosen, so that the aim does not flip
            // between two runs about as near.
            const bool holds = held && *held >= low + shift && *held <= high + shift;
            const float cost = std::abs(aim) + (reachable ? 0.0f : 1000.0f) - (holds ? 360.0f : 0.0f);
            if (cost < bestCost) {
                bestCost = cost;
                best = aim;
            }
        }
    }
    return best;
}

std::optional<SafePath::Aim> SafePath::SafeRoll(const RiderView& rider, float horizontal,
                                                float degreesPerFrame, std::optional<float> held) const {
    if (rider.unitsPerFrame <= 0.0f) return std::nullopt;
    const std::vector<Gate> gates = Gates(rider, kLookAhead);
    if (gates.empty()) return std::nullopt;
    const auto framesTo = [&](const Gate& gate) {
        return (rider.position.z - gate.depth) / rider.unitsPerFrame;
    };
    // Frames the rider's trigger takes to cross a gate, during which its roll must hold.
    const float crossing = 2.0f * (HalfExtentAlong(rider.trigger, {0, 0, 1}) + 0.5f) / rider.unitsPerFrame;

    // good[i][k]: from offset k at gate i (k × step − 180 degrees from the current steering value) the rider
    // passes gate i and every gate after it, moving its roll in time between them. The room kept around the
    // rider shrinks when no such line has all of it.
    const std::size_t n = gates.size();
    std::vector<std::array<bool, kSteps>> good(n);
    bool found = false;
    for (float margin : {kClearance, kClearance / 3.0f, 0.0f}) {
        for (std::size_t i = n; i-- > 0;) {
            const float between =
                i + 1 < n ? framesTo(gates[i + 1]) - framesTo(gates[i]) - crossing - kSettleFrames : 0.0f;
            const int reach =
                i + 1 < n ? static_cast<int>(std::max(0.0f, between) * degreesPerFrame / kStepDegrees) : 0;
            for (int k = 0; k < kSteps; ++k) {
                good[i][k] = Hits(rider, gates[i].parts,
                                  horizontal + static_cast<float>(k * kStepDegrees - 180), margin) == 0;
                if (!good[i][k] || i + 1 == n) continue;
                bool onward = reach * 2 + 1 >= kSteps;
                for (int d = -reach; d <= reach && !onward; ++d)
                    onward = good[i + 1][((k + d) % kSteps + kSteps) % kSteps];
                good[i][k] = onward;
            }
        }
        found = std::find(good[0].begin(), good[0].end(), true) != good[0].end();
        if (found) break;
    }
    bool choice[kSteps];
    if (found) {
        std::copy(good[0].begin(), good[0].end(), choice);
    } else {
        // No line passes: the rolls with the fewest parts in the way at the next gate.
        int hits[kSteps];
        for (int k = 0; k < kSteps; ++k)
            hits[k] =
                Hits(rider, gates[0].parts, horizontal + static_cast<float>(k * kStepDegrees - 180), 0.0f);
        const int fewest = *std::min_element(hits, hits + kSteps);
        for (int k = 0; k < kSteps; ++k) choice[k] = hits[k] == fewest;
    }
    const std::optional<float> heldOffset = held ? std::optional<float>(*held - horizontal) : std::nullopt;
    return Aim{horizontal + Choose(choice, framesTo(gates[0]), degreesPerFrame, heldOffset), gates[0].depth};
}

}  // namespace sim
