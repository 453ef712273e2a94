#pragma once
// An axis-aligned rectangle: x, y is its minimum corner (y grows upwards, as everywhere in the UI).

#include <algorithm>

#include "engine/math/Vector.h"

namespace engine {

struct Rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

    static Rect MinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }

    // Edges included, so that touching two neighbours at their shared edge hits the upper one (drawn later).
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    // The overlap; empty (zero size) when there is none.
    Rect Intersect(const Rect& o) const {
        const Vector2 lo{std::max(x, o.x), std::max(y, o.y)};
        const Vector2 hi{std::max(lo.x, std::min(xMax(), o.xMax())),
                         std::max(lo.y, std::min(yMax(), o.yMax()))};
        return MinMax(lo, hi);
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine
