#pragma once
// A raw finger event as a platform (SDL, the scripted timeline) reports it, before the frame's touches are
// made from it. Same coordinates as Touch.

#include <cstdint>

#include "engine/math/Vector.h"

namespace engine {

struct TouchEvent {
    enum class Kind { Down, Move, Up, Cancel };
    Kind kind = Kind::Down;
    std::int64_t fingerId = 0;
    Vector2 position{0.0f};
};

}  // namespace engine
