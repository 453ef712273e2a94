#pragma once
// An axis-aligned box: centre and half extents.

#include <algorithm>

#include "engine/math/Vector.h"

namespace engine {

struct Bounds {
    Vector3 center{0.0f};
    Vector3 extents{0.0f};

    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    float radius() const { return glm::length(extents); }
};

}  // namespace engine
