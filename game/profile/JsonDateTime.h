#pragma once
// A moment in time as one number, so that it survives the profile's JSON text: the count of 100-nanosecond
// intervals since 1601-01-01 00:00:00 UTC (the Windows file-time count). 0 means "never set".

#include <chrono>
#include <cstdint>

namespace game {

class JsonDateTime {
  public:
    // 100-nanosecond ticks.
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // A UTC date-time with the file-time resolution; reaches from 1601 to 9999 and beyond.
    using DateTime = std::chrono::time_point<std::chrono::system_clock, Ticks>;

    // File-time count of 1970-01-01 00:00:00 UTC.
    static constexpr std::int64_t kUnixEpochValue = 116'444'736'000'000'000;
    // File-time count of 9999-12-31 23:59:59.9999999 UTC, the last moment a date-time can name.
    static constexpr std::int64_t kMaxValue = 2'650'467'743'999'999'999;

    JsonDateTime() = default;
    explicit JsonDateTime(std::int64_t _value) : value(_value) {}

    // The moment as a count of 100-ns intervals since 1601; 0 when never set.
    std::int64_t Value() const { return value; }
    bool IsSet() const { return value != 0; }

    // The date-time `value` intervals after 1601-01-01 00:00:00 UTC. A stored value outside 1601..9999 (only
    // a damaged or edited save holds one) reads as the nearest end of that range.
    DateTime ToDateTime() const;
    // The file-time count of a UTC moment (system_clock counts UTC), at any resolution of that clock; moments
    // before 1601 give 0.
    template <typename Duration>
    static JsonDateTime FromDateTime(std::chrono::time_point<std::chrono::system_clock, Duration> _dateTime) {
        return FromTicksSinceUnixEpoch(
            std::chrono::time_point_cast<Ticks>(_dateTime).time_since_epoch().count());
    }

    friend bool operator==(const JsonDateTime&, const JsonDateTime&) = default;

  private:
    static JsonDateTime FromTicksSinceUnixEpoch(std::int64_t _ticks);

    std::int64_t value = 0;
};

}  // namespace game
