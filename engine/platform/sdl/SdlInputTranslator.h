#pragma once
// Turns SDL's finger and mouse events into touch events for engine::Input. Fingers keep SDL's finger ids;
// the mouse is one more finger (kMouseFingerId) while its left button is down. Positions are drawable pixels
// from the bottom-left corner: SDL's normalised finger positions are scaled by the drawable size, mouse
// positions (screen coordinates, from the top) by the drawable / window ratio. SDL's own copies (touches
// turned into mouse events and back) are skipped so that nothing counts twice.
//
// For players without a touch screen, the left and right arrow keys (and A / D) are one more finger
// (kKeyboardFingerId): it goes down at the middle of the screen when the first of them is pressed, slides
// sideways at kKeySlidePixelsPerSecond each time Advance is called while one direction is held (both at
// once hold it still), and lifts when the last is released.

#include <cstdint>
#include <limits>

#include "engine/math/Vector.h"

union SDL_Event;

namespace engine {

class SdlInputTranslator {
  public:
    static constexpr std::int64_t kMouseFingerId = std::numeric_limits<std::int64_t>::min();
    static constexpr std::int64_t kKeyboardFingerId = kMouseFingerId + 1;
    static constexpr float kKeySlidePixelsPerSecond = 900.0f;

    void SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);
    // True when the event was touch, mouse or steering-key input (queued or deliberately skipped).
    bool Handle(const SDL_Event& event);
    // Slides the keyboard's finger for `seconds` of held keys; the platform calls it once per frame.
    void Advance(double seconds);

  private:
    bool HandleKey(int key, bool down);

    int windowWidth_ = 1, windowHeight_ = 1, drawableWidth_ = 1, drawableHeight_ = 1;
    bool mouseDown_ = false;
    bool leftHeld_ = false, rightHeld_ = false;
    Vector2 keyFinger_{0.0f};
};

}  // namespace engine
