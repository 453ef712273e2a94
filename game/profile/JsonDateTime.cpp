#include "game/profile/JsonDateTime.h"

#include <algorithm>

namespace game {

JsonDateTime::DateTime JsonDateTime::ToDateTime() const {
    const std::int64_t clamped = std::clamp<std::int64_t>(value, 0, kMaxValue);
    return DateTime(Ticks(clamped - kUnixEpochValue));
}

JsonDateTime JsonDateTime::FromDateTime(DateTime _dateTime) {
    const std::int64_t sinceUnixEpoch = _dateTime.time_since_epoch().count();
    // Far moments would overflow the count: before 1601 there is no file time, after it the count saturates.
    if (sinceUnixEpoch < -kUnixEpochValue) return JsonDateTime(0);
    if (sinceUnixEpoch > INT64_MAX - kUnixEpochValue) return JsonDateTime(INT64_MAX);
    return JsonDateTime(sinceUnixEpoch + kUnixEpochValue);
}

JsonDateTime JsonDateTime::FromDateTime(std::chrono::system_clock::time_point _dateTime) {
    return FromDateTime(std::chrono::time_point_cast<Ticks>(_dateTime));
}

}  // namespace game
