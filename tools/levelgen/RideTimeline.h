#pragma once
// How far the rider has come, frame by frame, after it begins to move: it starts at the run's start speed
// and settles to the cruising speed over the start boost (the rider's own tween, with the tweens' default
// ease), then holds the cruising speed. The level tools place things by it: the finish after so many
// seconds of riding, the gates so many seconds apart, an obstacle's phase when the rider reaches it.

#include <vector>

namespace levelgen {

class RideTimeline {
  public:
    explicit RideTimeline(float cruiseSpeed);

    float CruiseSpeed() const { return cruise_; }
    // The fastest the rider ever goes (the start of the boost, or the cruise if that is faster).
    float TopSpeed() const;
    // Depth ridden `seconds` after the rider began to move.
    float DepthAfter(float seconds) const;
    // Seconds from the rider beginning to move until it reaches `depth` (linear between frames).
    float SecondsTo(float depth) const;

  private:
    void ExtendTo(float depth) const;

    float cruise_;
    // depths_[i]: depth after i frames; grown on demand.
    mutable std::vector<float> depths_;
    mutable float speed_ = 0.0f;
};

}  // namespace levelgen
