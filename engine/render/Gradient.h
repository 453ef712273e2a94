#pragma once
// A colour gradient over time in [0, 1], linear between keys (colour over a particle's life, along a trail).
// No keys: constant white.

#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Keyframes.h"

namespace engine {

class Gradient {
  public:
    struct Key {
        float time;
        Color value;
        bool operator==(const Key&) const = default;
    };

    Gradient() = default;
    Gradient(std::vector<Key> keys);
    // Two keys: `from` at 0, `to` at 1.
    Gradient(const Color& from, const Color& to) : Gradient(std::vector<Key>{{0.0f, from}, {1.0f, to}}) {}

    Color Evaluate(float t) const {
        if (keys_.empty()) return Color::White();
        return EvaluateKeys(keys_, t, [](const Color& a, const Color& b, float f) { return Lerp(a, b, f); });
    }
    bool operator==(const Gradient&) const = default;

  private:
    std::vector<Key> keys_;  // sorted by time
};

}  // namespace engine
