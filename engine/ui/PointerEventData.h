#pragma once
// PointerEventData: one finger (or the mouse) as the event system tracks it between its press and release.
// Handlers get it by reference during the event; do not store it.

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector.h"

namespace engine {

// One pointer's state this frame, in screen pixels (bottom-left origin, y up), in the phases of a touch.
struct PointerSample {
    std::int64_t pointerId = 0;
    Vector2 position{0.0f, 0.0f};
    TouchPhase phase = TouchPhase::Began;
};

struct PointerEventData {
    std::int64_t pointerId = 0;
    Vector2 position{0.0f, 0.0f};
    Vector2 delta{0.0f, 0.0f};  // since the previous sample
    Vector2 pressPosition{0.0f, 0.0f};
    Ref<GameObject> pointerEnter;     // the raycast hit's object the pointer is over
    Ref<GameObject> pointerPress;     // the object that took the press (gets up and click)
    Ref<GameObject> rawPointerPress;  // the object hit at the press
    Ref<GameObject> pointerDrag;      // the object that takes drags for this press
    bool eligibleForClick = false;
    bool dragging = false;
};

}  // namespace engine
