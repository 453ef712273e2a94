#include "tools/sim/SafePath.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "game/core/Tags.h"
#include "game/gameplay/Motion.h"

namespace sim {

namespace {

// The rolls tried around the tube, this many degrees apart.
constexpr int kStepDegrees = 3;
constexpr int kSteps = 360 / kStepDegrees;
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

std::vector<const SafePath::Part*> SafePath::NextGate(const RiderView& rider) const {
    const float riderBack = rider.position.z + HalfExtentAlong(rider.trigger, {0, 0, 1});
    float nearest = -std::numeric_limits<float>::infinity();
    for (const Part& part : parts_) {
        if (!part.collider || !part.collider->gameObject().activeInHierarchy()) continue;
        const Box box = WorldBox(*part.collider, part.local);
        if (box.center.z - HalfExtentAlong(box, {0, 0, 1}) <= riderBack)
            nearest = std::max(nearest, box.center.z);
    }
    std::vector<const Part*> gate;
    for (const Part& part : parts_) {
        if (!part.collider || !part.collider->gameObject().activeInHierarchy()) continue;
        const float z = part.collider->transform().position().z;
        if (z <= nearest + 0.01f && z >= nearest - kGateDepth) gate.push_back(&part);
    }
    return gate;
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

std::optional<SafePath::Aim> SafePath::SafeRoll(const RiderView& rider, float horizontal,
                                                float degreesPerFrame) const {
    if (rider.unitsPerFrame <= 0.0f) return std::nullopt;
    const std::vector<const Part*> gate = NextGate(rider);
    if (gate.empty()) return std::nullopt;
    const float depth = gate.front()->collider->transform().position().z;
    const float framesToGate = (rider.position.z - depth) / rider.unitsPerFrame;

    // Offsets from the current steering value, -180 to 177 degrees; the room kept shrinks when no gap
    // has all of it.
    int hits[kSteps];
    int fewest = std::numeric_limits<int>::max();
    for (float margin : {kClearance, kClearance / 3.0f, 0.0f}) {
        fewest = std::numeric_limits<int>::max();
        for (int k = 0; k < kSteps; ++k) {
            hits[k] = Hits(rider, gate, horizontal + static_cast<float>(k * kStepDegrees - 180), margin);
            fewest = std::min(fewest, hits[k]);
        }
        if (fewest == 0) break;
    }
    // The runs of offsets with the fewest hits (none, when a gap is free), around the circle.
    int start = 0;
    while (start < kSteps && hits[start] == fewest) ++start;
    if (start == kSteps) return Aim{horizontal, depth};  // the same at every roll
    float best = 0.0f, bestCost = std::numeric_limits<float>::infinity();
    for (int k = start + 1; k <= start + kSteps; ++k) {
        if (hits[k % kSteps] != fewest) continue;
        const int first = k;
        while (hits[(k + 1) % kSteps] == fewest) ++k;
        const float low = static_cast<float>(first * kStepDegrees - 180);
        const float high = static_cast<float>(k * kStepDegrees - 180);
        const float inset = std::min((high - low) * 0.5f, kInsetDegrees);
        // The point of the run nearest to the current roll, taking the run once round either way.
        for (float shift : {-360.0f, 0.0f, 360.0f}) {
            const float aim = std::clamp(0.0f, low + shift + inset, high + shift - inset);
            const bool reachable = std::abs(aim) / degreesPerFrame + kSettleFrames <= framesToGate;
            const float cost = std::abs(aim) + (reachable ? 0.0f : 1000.0f);
            if (cost < bestCost) {
                bestCost = cost;
                best = aim;
            }
        }
    }
    return Aim{horizontal + best, depth};
}

}  // namespace sim
