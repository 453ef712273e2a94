#pragma once
// A timeline of finger events for headless runs: each step is queued into engine::Input once the virtual
// clock reaches its time, so a run replays the same touches frame for frame.
//   script.Down(0.5, 0, {100, 400}).Move(0.6, 0, {180, 400}).Up(0.7, 0, {180, 400});
// A live session is recorded into a timeline with Input::SetRecorder and Add(time of the frame, event).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/input/TouchEvent.h"

namespace engine {

class ScriptedInput {
  public:
    struct Step {
        double time = 0.0;
        TouchEvent event;
    };

    ScriptedInput& Down(double time, std::int64_t finger, Vector2 position);
    ScriptedInput& Move(double time, std::int64_t finger, Vector2 position);
    ScriptedInput& Up(double time, std::int64_t finger, Vector2 position);
    ScriptedInput& Add(double time, const TouchEvent& event);

    // Queues every step whose time is at or before `now`, in time order (steps of equal time in the order
    // they were added).
    void Feed(double now);
    bool finished() const { return next_ >= steps_.size(); }

  private:
    std::vector<Step> steps_;
    std::size_t next_ = 0;
};

}  // namespace engine
