#pragma once
// A piecewise-linear curve over time in [0, 1] (width over a trail, size over a particle's life). A curve
// with no keys is the constant `constant`; before the first key and after the last the end values hold.

#include <vector>

#include "engine/render/Keyframes.h"

namespace engine {

class Curve {
  public:
    struct Key {
        float time;
        float value;
        bool operator==(const Key&) const = default;
    };

    Curve(float constant = 1.0f) : constant_(constant) {}
    Curve(std::vector<Key> keys);

    float Evaluate(float t) const {
        if (keys_.empty()) return constant_;
        return EvaluateKeys(keys_, t, [](float a, float b, float f) { return a + (b - a) * f; });
    }
    bool operator==(const Curve&) const = default;

  private:
    float constant_ = 1.0f;
    std::vector<Key> keys_;  // sorted by time
};

}  // namespace engine
