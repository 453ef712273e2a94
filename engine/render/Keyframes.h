#pragma once
// Linear interpolation between time-sorted keys; the end values hold outside them. Curve and Gradient share
// it, inline in their headers: particles and trails evaluate them for every particle and point.

#include <algorithm>
#include <vector>

namespace engine {

template <typename Key, typename Mix>
auto EvaluateKeys(const std::vector<Key>& keys, float t, Mix mix) {
    if (t <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        if (t <= b.time) {
            const float span = b.time - a.time;
            return span <= 0.0f ? b.value : mix(a.value, b.value, (t - a.time) / span);
        }
    }
    return keys.back().value;
}

template <typename Key>
void SortKeys(std::vector<Key>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

}  // namespace engine
