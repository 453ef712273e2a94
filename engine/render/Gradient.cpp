#include "engine/render/Gradient.h"

#include <algorithm>

namespace engine {

Gradient::Gradient(std::vector<Key> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float t) const {
    if (keys_.empty()) return Color::White();
    if (t <= keys_.front().time) return keys_.front().color;
    for (std::size_t i = 1; i < keys_.size(); ++i) {
        const Key& a = keys_[i - 1];
        const Key& b = keys_[i];
        if (t <= b.time) {
            const float span = b.time - a.time;
            return span <= 0.0f ? b.color : Lerp(a.color, b.color, (t - a.time) / span);
        }
    }
    return keys_.back().color;
}

}  // namespace engine
