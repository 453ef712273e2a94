/*
 * Steps the ride one frame at a time into a table of depths and reads it both ways: by time in
 * DepthAfter, by depth in SecondsTo. Both grow the table on demand even though they are const, so
 * one timeline must not be queried from two threads at once. Rows are added strictly in order,
 * each built on the one before.
 */
#include "tools/levelgen/RideTimeline.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Ease.h"
#include "game/gameplay/PlayerController.h"

namespace levelgen {

namespace {
// The game's frame rate, at which the rider advances.
constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr float kStart = game::PlayerController::kStartSpeed;
constexpr float kBoost = game::PlayerController::kBoostSeconds;
}  // namespace

RideTimeline::RideTimeline(float cruiseSpeed) : cruise_(cruiseSpeed), depths_{0.0f} {}

float RideTimeline::TopSpeed() const {
    return std::max(kStart, cruise_);
}

void RideTimeline::ExtendTo(float depth) const {
    while (depths_.back() < depth) {
        // The table's size is the number of the frame being added: the first step, from one row,
        // is at 1/60 s.
        const float t = static_cast<float>(depths_.size()) * kFrameSeconds;
        speed_ = kStart + (cruise_ - kStart) * engine::ApplyEase(engine::kDefaultEase, t / kBoost);
        depths_.push_back(depths_.back() + speed_ * kFrameSeconds);
    }
}

float RideTimeline::DepthAfter(float seconds) const {
    const float frames = std::max(0.0f, seconds) / kFrameSeconds;
    const auto whole = static_cast<std::size_t>(frames);
    while (depths_.size() <= whole + 1) ExtendTo(depths_.back() + 1.0f);
    const float part = frames - static_cast<float>(whole);
    return depths_[whole] + (depths_[whole + 1] - depths_[whole]) * part;
}

float RideTimeline::SecondsTo(float depth) const {
    if (depth <= 0.0f) return 0.0f;
    ExtendTo(depth);
    // Depth is above zero and the first row is zero, so the row found is at least the second and
    // after - 1 stays in range.
    const auto after =
        static_cast<std::size_t>(std::lower_bound(depths_.begin(), depths_.end(), depth) - depths_.begin());
    const float from = depths_[after - 1], to = depths_[after];
    const float part = to > from ? (depth - from) / (to - from) : 0.0f;
    return (static_cast<float>(after - 1) + part) * kFrameSeconds;
}

}  // namespace levelgen
