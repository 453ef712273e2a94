#pragma once
// A colour gradient over time in [0, 1], linear between keys (colour over a particle's life, along a trail).
// No keys: constant white.

#include <vector>

#include "engine/math/Color.h"

namespace engine {

class Gradient {
  public:
    struct Key {
        float time;
        Color value;
    };

    Gradient() = default;
    Gradient(std::vector<Key> keys);
    // Two keys: `from` at 0, `to` at 1.
    Gradient(const Color& from, const Color& to) : Gradient(std::vector<Key>{{0.0f, from}, {1.0f, to}}) {}

    Color Evaluate(float t) const;

  private:
    std::vector<Key> keys_;  // sorted by time
};

}  // namespace engine
