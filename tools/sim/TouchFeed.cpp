/*
 * Scales touches to pixels for the engine and back again, by the ratio of the screen to the touch
 * space on each axis.
 */
#include "tools/sim/TouchFeed.h"

#include "engine/input/Input.h"
#include "tools/sim/InputFile.h"

namespace sim {

void TouchFeed::Touch(std::int64_t frame, engine::TouchEvent::Kind kind, double x, double y) {
    engine::TouchEvent event;
    event.kind = kind;
    event.fingerId = 0;
    // On a 540-pixel-wide screen, x = 270 becomes 270 * 540 / 1080 = 135.
    event.position = {static_cast<float>(x * screen_.x / kTouchSpace.x),
                      static_cast<float>(y * screen_.y / kTouchSpace.y)};
    engine::Input::QueueEvent(event);
    // Records the unscaled doubles, so the recording doesn't depend on screen size.
    if (recorder_) recorder_->Add(frame, kind, x, y);
}

double TouchFeed::TouchX(float pixelX) const {
    return static_cast<double>(pixelX) * kTouchSpace.x / screen_.x;
}

double TouchFeed::TouchY(float pixelY) const {
    return static_cast<double>(pixelY) * kTouchSpace.y / screen_.y;
}

engine::Vector2 TouchFeed::ToTouchSpace(engine::Vector2 pixels) const {
    return {static_cast<float>(TouchX(pixels.x)), static_cast<float>(TouchY(pixels.y))};
}

}  // namespace sim
