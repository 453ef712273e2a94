#include "game/profile/JsonDateTime.h"

#include <algorithm>
#include <limits>

namespace game {

JsonDateTime::DateTime JsonDateTime::ToDateTime() const {
    const std::int64_t clamped = std::clamp<std::int64_t>(value, 0, kMaxValue);
    return DateTime(Ticks(clamped - kUnixEpochValue));
}

JsonDateTime JsonDateTime::FromTicksSinceUnixEpoch(std::int64_t _ticks) {
    // Far moments would overflow the count: before 1601 there is no file time, after it the count saturates.
    if (_ticks < -kUnixEpochValue) return JsonDateTime(0);
    if (_ticks > std::numeric_limits<std::int64_t>::max() - kUnixEpochValue) {
        return JsonDateTime(std::numeric_limits<std::int64_t>::max());
    }
    return JsonDateTime(_ticks + kUnixEpochValue);
}

}  // namespace game
