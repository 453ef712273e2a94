#pragma once
// The value below which `share` (0 to 1) of the frame figures lie, nearest rank, from figures sorted rising.

#include <cstddef>
#include <vector>

namespace bench {

inline double Percentile(const std::vector<double>& sorted, double share) {
    return sorted[static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1) + 0.5)];
}

}  // namespace bench
