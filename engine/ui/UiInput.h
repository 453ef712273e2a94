#pragma once
// UiInput: feeds the event system from engine::Input (fingers, and the mouse as touch 0), whose positions
// are already screen pixels from the bottom-left corner:
//   engine::EventSystem events(scene, &engine::UiInput::ReadTouches);
// The Input phase runs before the UI-events phase, so the UI sees this frame's touches.

#include <vector>

#include "engine/ui/PointerEventData.h"

namespace engine {

class UiInput {
  public:
    static void ReadTouches(std::vector<PointerSample>& out);
};

}  // namespace engine
