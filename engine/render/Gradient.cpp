/*
 * Sorts the keys once at construction, since evaluation scans them in time order.
 */
#include "engine/render/Gradient.h"

#include "engine/render/Keyframes.h"

namespace engine {

Gradient::Gradient(std::vector<Key> keys) : keys_(std::move(keys)) {
    SortKeys(keys_);
}

Color Gradient::Evaluate(float t) const {
    // EvaluateKeys reads the first key unconditionally, so an empty list must be answered here.
    if (keys_.empty()) return Color::White();
    return EvaluateKeys(keys_, t, [](const Color& a, const Color& b, float f) { return Lerp(a, b, f); });
}

}  // namespace engine
