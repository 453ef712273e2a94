#pragma once
// The one way touches get into a simulated run, from a script, a replay or the bot: each is converted from
// the touch space (1080×1920, bottom-left origin) to the screen's pixels, queued into engine::Input for the
// coming frame, and written to the recording when there is one.

#include <cstdint>

#include "engine/input/TouchEvent.h"
#include "engine/math/Vector.h"

namespace sim {

class InputRecorder;

class TouchFeed {
  public:
    TouchFeed(engine::Vector2 screen, InputRecorder* recorder) : screen_(screen), recorder_(recorder) {}

    // Finger 0 in the touch space, into the frame about to run.
    void Touch(std::int64_t frame, engine::TouchEvent::Kind kind, double x, double y);
    // The touch space point of a screen pixel.
    engine::Vector2 ToTouchSpace(engine::Vector2 pixels) const;
    // Touch-space coordinates as doubles (the feed's exact form).
    double TouchX(float pixelX) const;
    double TouchY(float pixelY) const;

  private:
    engine::Vector2 screen_;
    InputRecorder* recorder_;
};

}  // namespace sim
