/*
 * Covers small static helpers: seeded random numbers, log formatting and capture, the replaceable
 * UTC clock and the application version. Their state is shared by the process, so the clock test
 * removes its override when done.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

TEST(Random, RangesAndDeterminism) {
    engine::Random::InitState(42);
    std::vector<int> first;
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        // The integer range leaves out its upper bound, so it yields the five values from -2 to 2.
        // The float check allows the upper bound itself.
        const int v = engine::Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
        first.push_back(v);
        const float f = engine::Random::Range(1.5f, 2.5f);
        ASSERT_GE(f, 1.5f);
        ASSERT_LE(f, 2.5f);
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(engine::Random::Range(4, 4), 4);  // empty range gives min
    EXPECT_EQ(engine::Random::Range(4, 1), 4);
    engine::Random::InitState(42);
    for (int i = 0; i < 2000; ++i) {
        ASSERT_EQ(engine::Random::Range(-2, 3), first[static_cast<std::size_t>(i)]);
        // The result is unused, but the draw advances the same generator. Without it the integers
        // would fall out of step with the first pass.
        engine::Random::Range(1.5f, 2.5f);
    }
}

TEST(Log, FormatsPlaceholdersAndCaptures) {
    EXPECT_EQ(engine::Log::Format("Problem with SoundManager - {0}", "boom"),
              "Problem with SoundManager - boom");
    // Doubled braces give literal ones, while an index without an argument and a name that is not
    // a number stay as written.
    EXPECT_EQ(engine::Log::Format("{1}{0} {{0}} {2} {x}", 1, "a"), "a1 {0} {2} {x}");
    EXPECT_EQ(engine::Log::Format("{0} {1}", true, 2.5), "True 2.5");
    engine::LogCapture capture;
    engine::Log::Warning("moved {0} aside", "prefs.sqlite3");
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "moved prefs.sqlite3 aside"));
    EXPECT_FALSE(capture.Contains(engine::LogLevel::Error, "moved"));
}

TEST(Clock, UtcNowCanBeOverridden) {
    const auto fixed = engine::Clock::TimePoint(std::chrono::seconds(1704067200));  // 2024-01-01
    engine::Clock::SetUtcNowOverride([fixed] { return fixed; });
    EXPECT_EQ(engine::Clock::UtcNow(), fixed);
    // Passing null brings the real clock back, which must read later than the fixed moment.
    engine::Clock::SetUtcNowOverride(nullptr);
    EXPECT_GT(engine::Clock::UtcNow(), fixed);
}

TEST(Application, VersionComesFromTheBuild) {
    EXPECT_EQ(engine::Application::version(), ZEDAVAVO_VERSION);
    EXPECT_FALSE(engine::Application::version().empty());
}
