#pragma once
// One touch as the game reads it for a frame. Positions are in drawable pixels with the origin at the
// bottom-left corner of the screen and y pointing up; deltaPosition is the movement since the previous frame.

#include <cstdint>

#include "engine/math/Vector.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    std::int64_t fingerId = 0;
    Vector2 position{0.0f};
    Vector2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Canceled;
};

}  // namespace engine
