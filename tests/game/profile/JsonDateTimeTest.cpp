/*
 * Checks the conversion between dates and a count of 100-ns ticks since 1601, in both directions.
 * Known moments fix the scale and the origin, and values outside the years 1601 to 9999 must be
 * pulled back to the nearer end instead of failing.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/profile/JsonDateTime.h"

namespace {

using game::JsonDateTime;
using std::chrono::seconds;
using std::chrono::system_clock;

TEST(JsonDateTime, FileTimeCountOfKnownMoments) {
    // 2024-01-01 00:00:00 UTC is 1704067200 s after 1970.
    const std::chrono::sys_seconds newYear2024{seconds(1704067200)};  // any resolution of the clock
    // The seconds on both sides of 1970 add up: 1704067200 + 11644473600 = 13348540800 s, times
    // 10000000 ticks.
    EXPECT_EQ(JsonDateTime::FromDateTime(newYear2024).Value(), 133485408000000000);
    EXPECT_EQ(JsonDateTime(133485408000000000).ToDateTime().time_since_epoch(), seconds(1704067200));

    // 1601-01-01 is 11644473600 s before 1970: value 0, read as never set.
    const JsonDateTime::DateTime start1601{seconds(-11644473600)};
    EXPECT_EQ(JsonDateTime::FromDateTime(start1601).Value(), 0);
    EXPECT_FALSE(JsonDateTime::FromDateTime(start1601).IsSet());
    EXPECT_EQ(JsonDateTime().ToDateTime(), start1601);
    EXPECT_EQ(JsonDateTime().Value(), 0);

    // Sub-second precision survives: 100-ns ticks.
    const system_clock::time_point withTicks = newYear2024 + std::chrono::microseconds(1234567);
    // The clock may count finer than 100 ns, so the input is cut to ticks before comparing; here
    // 1.234567 s is 12345670 whole ticks and nothing is lost.
    EXPECT_EQ(JsonDateTime::FromDateTime(withTicks).ToDateTime(),
              std::chrono::time_point_cast<JsonDateTime::Ticks>(withTicks));
}

TEST(JsonDateTime, ValuesOutsideTheDateRangeReadAsItsEnds) {
    const JsonDateTime::DateTime first = JsonDateTime(0).ToDateTime();
    const JsonDateTime::DateTime last = JsonDateTime(JsonDateTime::kMaxValue).ToDateTime();
    struct Case {
        std::int64_t value;
        JsonDateTime::DateTime expected;
    };
    const Case cases[] = {
        {-1, first},
        {std::numeric_limits<std::int64_t>::min(), first},
        {JsonDateTime::kMaxValue + 1, last},
        {std::numeric_limits<std::int64_t>::max(), last},
    };
    for (const Case& c : cases) EXPECT_EQ(JsonDateTime(c.value).ToDateTime(), c.expected) << c.value;
    // 9999-12-31 23:59:59.9999999 UTC.
    EXPECT_EQ(last.time_since_epoch(), seconds(253402300800) - JsonDateTime::Ticks(1));
    // Moments before 1601 have no file time.
    EXPECT_EQ(JsonDateTime::FromDateTime(first - seconds(1)).Value(), 0);
}

}  // namespace
