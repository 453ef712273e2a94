#pragma once
// The bot's reading of a level's turning obstacles: every part tagged "Barrier" as the box of its collider,
// how fast each turns about the tube's axis (watched frame by frame, as a player watches them spin), and the
// roll of the rider that passes the next obstacle ahead untouched.
//   path.Read(scene);                                  // when a run starts
//   path.Watch();                                      // every frame
//   auto aim = path.SafeRoll(rider, horizontal, 12);   // the steering value to reach, when an obstacle is
//   ahead

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "tools/sim/Box.h"

namespace sim {

// What the bot knows of the rider at this frame.
struct RiderView {
    engine::Vector3 position;  // of the root, on the tube's axis
    Box trigger;               // the root's trigger box in the root's frame (scale applied)
    float unitsPerFrame = 0;   // forward speed; the rider travels toward -z
};

class SafePath {
  public:
    // Extra room kept around the rider's trigger, in world units.
    static constexpr float kClearance = 0.45f;

    // Takes the barrier parts of the scene (the level the run plays) and forgets the old ones.
    void Read(const engine::Scene& scene);
    // Notes how far every part turned since the last frame.
    void Watch();

    // The steering value nearest to `horizontal` (in degrees, unbounded, as the rider keeps it) at the centre
    // of a free gap of the next obstacle ahead, reachable in time when the steering value can change by at
    // most `degreesPerFrame` a frame; none when no obstacle is ahead. When no gap is free, the widest
    // near-miss: the roll with the fewest parts in the way.
    struct Aim {
        float roll;   // the steering value to reach
        float depth;  // z of the obstacle it passes
    };
    std::optional<Aim> SafeRoll(const RiderView& rider, float horizontal, float degreesPerFrame) const;

    std::size_t partCount() const { return parts_.size(); }

  private:
    struct Part {
        engine::Ref<engine::Collider> collider;
        Box local;
        float lastRoll = 0;
        float turned = 0;  // degrees about z since Read, unwrapped
        float axisX = 0, axisY = 0;
    };
    // Parts whose boxes come within `margin` of the rider at steering value `roll` when it reaches them.
    int Hits(const RiderView& rider, const std::vector<const Part*>& gate, float roll, float margin) const;
    std::vector<const Part*> NextGate(const RiderView& rider) const;
    float RatePerFrame(const Part& part) const;

    std::vector<Part> parts_;
    int watchedFrames_ = 0;
};

}  // namespace sim
