#pragma once
// A piecewise-linear curve over time in [0, 1] (width over a trail, size over a particle's life). A curve
// with no keys is the constant `constant`; before the first key and after the last the end values hold.

#include <vector>

namespace engine {

class Curve {
  public:
    struct Key {
        float time;
        float value;
    };

    Curve(float constant = 1.0f) : constant_(constant) {}
    Curve(std::vector<Key> keys);

    float Evaluate(float t) const;

  private:
    float constant_ = 1.0f;
    std::vector<Key> keys_;  // sorted by time
};

}  // namespace engine
