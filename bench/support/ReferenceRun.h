#pragma once
// The reference level ridden by the game's own rider, as the reference benchmark and its tests run it: the
// level's objects, the particle pool, the fifteen-bone rider with its camera rig, physics, tweens, tasks and
// animators on a fixed 1/60 s clock, drawn offscreen or on the null device. A scripted finger steers the
// rider along the level's path roll at the level's speed; the rider's trigger is a 1 × 2 × 1 box on the
// board, and barrier contacts are counted instead of ending the run.

#include <memory>

#include "engine/platform/headless/HeadlessPlatform.h"

namespace game {
class PlayerController;
}

namespace bench {

// What a ride counts: the rider's trigger entries by kind, and what the level's objects did.
struct ReferenceCounts {
    int obstacleEntries = 0;
    int coinEntries = 0;
    int wallEntries = 0;
    int coinsTaken = 0;
    int coinBursts = 0;
    int wallsHit = 0;
    int wallsDissolved = 0;

    int Entries() const { return obstacleEntries + coinEntries + wallEntries; }
    bool operator==(const ReferenceCounts&) const = default;
};

// The counts of a whole ride at scale 1, as the level's description gives them.
ReferenceCounts DescribedReferenceCounts();

// Frames from the ride's start that are not steady yet: the particle pool's first copies, the first trigger
// pairs.
inline constexpr int kWarmUpFrames = 60;

class ReferenceRun {
  public:
    struct Options {
        int scale = 1;
        bool draw = false;
        int width = 540;
        int height = 960;
    };

    explicit ReferenceRun(Options options);
    ~ReferenceRun();
    ReferenceRun(const ReferenceRun&) = delete;
    ReferenceRun& operator=(const ReferenceRun&) = delete;

    // One frame: the finger moves to this frame's roll, then the whole frame loop runs.
    void Frame();
    // Frames from the start to the tube's end at the level's speed.
    int WholeRideFrames() const;
    int frames() const { return frame_; }
    ReferenceCounts Counts() const;
    // Walls fired plus walls hit so far.
    int WallEvents() const;
    // Colliders in the physics world now, and all the colliders of the level, in or out.
    int CollidersInWorld();
    int LevelColliders() const;

    bool drawing() const;
    engine::HeadlessPlatform& platform();

  private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
    int frame_ = 0;
};

}  // namespace bench
