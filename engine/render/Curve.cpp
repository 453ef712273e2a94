/*
 * Orders the keys once at construction, then evaluates by linear blending, or returns the constant
 * without keys.
 */
#include "engine/render/Curve.h"

#include "engine/render/Keyframes.h"

namespace engine {

Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)) {
    SortKeys(keys_);
}

float Curve::Evaluate(float t) const {
    if (keys_.empty()) return constant_;
    return EvaluateKeys(keys_, t, [](float a, float b, float f) { return a + (b - a) * f; });
}

}  // namespace engine
