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

    // The steering value nearest to `horizontal` (in degrees, unbounded, as the rider keeps it), inside a
    // free gap of the next obstacle ahead from which the rider can also pass the two after it, when the
    // steering value changes by at most `degreesPerFrame` a frame; none when no obstacle is ahead. When no
    // such line exists, the roll with the fewest parts in the way of the next obstacle.
    struct Aim {
        float roll;   // the steering value to reach
        float depth;  // z of the obstacle it passes
    };
    std::optional<Aim> SafeRoll(const RiderView& rider, float horizontal, float degreesPerFrame,
                                std::optional<float> held = std::nullopt) const;

    // The least gap (see Gap in Box.h) between `trigger`, the rider's trigger box in the world, and the parts
    // now within `depth` of it along the tube; none when no part is that near.
    std::optional<float> Clearance(const Box& trigger, float depth = 4.0f) const;

    std::size_t partCount() const { return parts_.size(); }

  private:
    // The rolls tried around the tube, this many degrees apart.
    static constexpr int kStepDegrees = 3;
    static constexpr int kSteps = 360 / kStepDegrees;
    // How many obstacles ahead a line is planned through.
    static constexpr std::size_t kLookAhead = 3;

    struct Part {
        engine::Ref<engine::Collider> collider;
        Box local;
        float lastRoll = 0;
        float turned = 0;  // degrees about z since Read, unwrapped
        float axisX = 0, axisY = 0;
    };
    // The parts of one obstacle, or of obstacles at nearly the same depth.
    struct Gate {
        std::vector<const Part*> parts;
        float depth;  // z of the nearest part
    };
    // Parts whose boxes come within `margin` of the rider at steering value `roll` when it reaches them.
    int Hits(const RiderView& rider, const std::vector<const Part*>& gate, float roll, float margin) const;
    // The next `count` gates ahead of the rider, nearest first.
    std::vector<Gate> Gates(const RiderView& rider, std::size_t count) const;
    static float Choose(const bool (&good)[kSteps], float framesToGate, float degreesPerFrame,
                        std::optional<float> held);
    float RatePerFrame(const Part& part) const;

    std::vector<Part> parts_;
    int watchedFrames_ = 0;
};

}  // namespace sim
