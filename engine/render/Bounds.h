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

    // The box from its lowest to its highest corner.
    static Bounds FromMinMax(const Vector3& lo, const Vector3& hi) {
        return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
    }
};

}  // namespace engine
