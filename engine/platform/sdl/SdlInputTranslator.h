#pragma once
// Turns SDL's finger and mouse events into touch events for engine::Input. Fingers keep SDL's finger ids;
// the mouse is one more finger (kMouseFingerId) while its left button is down. Positions are drawable pixels
// from the bottom-left corner: SDL's normalised finger positions are scaled by the drawable size, mouse
// positions (screen coordinates, from the top) by the drawable / window ratio. SDL's own copies (touches
// turned into mouse events and back) are skipped so that nothing counts twice.

#include <cstdint>
#include <limits>

union SDL_Event;

namespace engine {

class SdlInputTranslator {
  public:
    static constexpr std::int64_t kMouseFingerId = std::numeric_limits<std::int64_t>::min();

    void SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);
    // True when the event was touch or mouse input (queued or deliberately skipped).
    bool Handle(const SDL_Event& event);

  private:
    int windowWidth_ = 1, windowHeight_ = 1, drawableWidth_ = 1, drawableHeight_ = 1;
    bool mouseDown_ = false;
};

}  // namespace engine
