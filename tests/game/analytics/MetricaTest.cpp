/*
 * Checks the names, parameters and sending mode of the analytics events produced by the static
 * Metrica calls, and the text form of prices. The fixture installs recording services in the
 * global analytics and attribution slots, so a call that would report to a service leaves a record
 * the test can read back. Parameters are compared as ordered lists, so a changed key order fails
 * as surely as a changed value. Numbers are expected as text, while the connection state is a real
 * boolean.
 */
#include <gtest/gtest.h>

#include "engine/services/Analytics.h"
#include "engine/services/Reachability.h"
#include "game/analytics/Metrica.h"
#include "game/analytics/PriceText.h"

using engine::AnalyticsParameters;
using engine::AnalyticsValue;
using engine::RecordingAnalytics;
using engine::RecordingAttribution;
using game::Metrica;

namespace {

// The services are global, so they are installed before each test and taken out after it to keep
// one test's events away from the next.
class MetricaTest : public testing::Test {
  protected:
    // The raw pointers are taken before the move because ownership passes to the global slots.
    // They are for reading only and must not be used after TearDown.
    void SetUp() override {
        auto a = std::make_unique<RecordingAnalytics>();
        analytics = a.get();
        engine::Analytics::Use(std::move(a));
        auto b = std::make_unique<RecordingAttribution>();
        attribution = b.get();
        engine::Attribution::Use(std::move(b));
    }
    void TearDown() override {
        engine::Analytics::Use(nullptr);
        engine::Attribution::Use(nullptr);
        // SetUp installs no reachability, but the video ad test does, so it is taken out here as
        // well.
        engine::Reachability::Use(nullptr);
    }
    // Returns the recorded event itself, not a copy. Callers use it for tests that send a single
    // event, and a second one would fail the size check.
    const RecordingAnalytics::Event& Only() {
        EXPECT_EQ(analytics->events().size(), 1u);
        return analytics->events().front();
    }
    static std::vector<std::string> Keys(const AnalyticsParameters& p) {
        std::vector<std::string> keys;
        for (const auto& [k, v] : p) keys.push_back(k);
        return keys;
    }
    // Builds a std::string first so that the value surely holds text. A plain literal is a
    // pointer, and pointers convert to bool, which the value type also accepts.
    static AnalyticsValue Text(const char* s) { return std::string(s); }

    RecordingAnalytics* analytics = nullptr;
    RecordingAttribution* attribution = nullptr;
};

}  // namespace

TEST_F(MetricaTest, LevelStartIsSentAtOnce) {
    // Level zero must still be sent, as the text "0", and not be treated as a missing number.
    Metrica::StartLevelEvent(0);
    const auto& e = Only();
    EXPECT_EQ(e.name, "level_start");
    EXPECT_EQ(e.parameters, (AnalyticsParameters{{"level_number", Text("0")}}));
    EXPECT_TRUE(e.sentAtOnce);
}

TEST_F(MetricaTest, LevelFinishCarriesNumberResultAndTime) {
    // The result travels as the enumerator's name and the time as text, so 42 becomes "42".
    Metrica::EndLevelEvent(3, game::LevelResult::Lose, 42);
    const auto& e = Only();
    EXPECT_EQ(e.name, "level_finish");
    EXPECT_EQ(
        e.parameters,
        (AnalyticsParameters{{"level_number", Text("3")}, {"result", Text("Lose")}, {"time", Text("42")}}));
    EXPECT_TRUE(e.sentAtOnce);
}

TEST_F(MetricaTest, RateUsSendsTheAnswerNumberAndIsNotSentAtOnce) {
    // The two enums are written differently: the reason goes out by name, but the answer goes out
    // by number, so Rate becomes "5".
    Metrica::RateUsEvent(game::RateUsReason::new_player, game::RateUsResultType::Rate);
    const auto& e = Only();
    EXPECT_EQ(e.name, "rate_us");
    EXPECT_EQ(e.parameters,
              (AnalyticsParameters{{"show_reason", Text("new_player")}, {"rate_result", Text("5")}}));
    EXPECT_FALSE(e.sentAtOnce);
    // Besides the flag on the event, no separate send request may have been made.
    EXPECT_EQ(analytics->sendRequests(), 0);
}

TEST_F(MetricaTest, VideoAdEventsReportConnectionAsABoolean) {
    // Reachability is read when an event is made, so it is set before the first call and replaced
    // before the second. The third call still runs under the carrier network.
    engine::Reachability::Use(
        std::make_unique<engine::FixedReachability>(engine::NetworkReachability::NotReachable));
    Metrica::VideoAdsAvailableEvent(game::ADSType::rewarded, game::PlacementType::rwd_x2_money,
                                    game::ADSResult::not_available);
    engine::Reachability::Use(std::make_unique<engine::FixedReachability>(
        engine::NetworkReachability::ReachableViaCarrierDataNetwork));
    Metrica::VideoAdsStartedEvent(game::ADSType::interstitial, game::PlacementType::int_on_level_complite,
                                  game::ADSResult::start);
    Metrica::VideoAdsWatchEvent(game::ADSType::rewarded, game::PlacementType::rwd_skip_level,
                                game::ADSResult::watched);
    const auto& events = analytics->events();
    // An ASSERT, because the indexing below would run past the list if an event were absent.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].name, "video_ads_available");
    EXPECT_EQ(events[0].parameters, (AnalyticsParameters{{"ad_type", Text("rewarded")},
                                                         {"placement", Text("rwd_x2_money")},
                                                         {"result", Text("not_available")},
                                                         {"connection", false}}));
    EXPECT_EQ(events[1].name, "video_ads_started");
    // The connection is the last parameter, so back() finds it. A carrier network counts as
    // connected, just as NotReachable gives false above.
    EXPECT_EQ(events[1].parameters.back().second, AnalyticsValue(true));
    EXPECT_EQ(events[2].name, "video_ads_watch");
    EXPECT_EQ(analytics->sendRequests(), 0);
}

TEST_F(MetricaTest, SkipLevelKeysInOrder) {
    // The arguments differ from one another, except that Win and bonus are sent by name, so a
    // mix-up between positions would show in the values checked below.
    Metrica::SkipLevelEvent(-7, 2, 1, game::LevelResult::Win, 30, 80, game::LevelType::bonus);
    const auto& e = Only();
    EXPECT_EQ(e.name, "level_skipped");
    EXPECT_EQ(Keys(e.parameters),
              (std::vector<std::string>{"level_number", "level_name", "level_count", "result", "time",
                                        "level_loop", "progress", "level_type"}));
    EXPECT_EQ(e.parameters[0].second, Text("-7"));
    // The level name repeats the level number, so -7 appears under both keys. The negative value
    // also shows that the sign is kept.
    EXPECT_EQ(e.parameters[1].second, Text("-7"));
    EXPECT_EQ(e.parameters[7].second, Text("bonus"));
    EXPECT_TRUE(e.sentAtOnce);
}

TEST_F(MetricaTest, PurchaseGoesToAnalyticsAndAttribution) {
    // One purchase feeds two services with different event names and keys. The product id "no_ads"
    // is passed on unchanged to both, while the analytics event also gives it the type
    // "disable_ads".
    Metrica::AppPurchaseEvent(0.99f, "USD", "no_ads");
    const auto& e = Only();
    EXPECT_EQ(e.name, "payment_succeed");
    EXPECT_EQ(e.parameters, (AnalyticsParameters{{"inapp_id", Text("no_ads")},
                                                 {"currency", Text("USD")},
                                                 {"price", Text("0.99")},
                                                 {"inapp_type", Text("disable_ads")}}));
    // The attribution list is separate from the one Only() checks, so its size needs its own test
    // before indexing.
    ASSERT_EQ(attribution->events().size(), 1u);
    EXPECT_EQ(attribution->events()[0].name, "af_purchase");
    EXPECT_EQ(attribution->events()[0].parameters,
              (engine::AttributionParameters{
                  {"af_currency", "USD"}, {"af_revenue", "0.99"}, {"af_content_id", "no_ads"}}));
}

TEST(PriceText, GeneralFormatOfAFloat) {
    // The text uses just enough digits to identify the float: 0.1 stays "0.1", while a third needs
    // "0.33333334". Small values stay plain at 0.0001 but take an exponent at 1.5E-05. Large ones
    // depend on their digits as well: 1e7 becomes "1E+07", yet 16777216 is written in full.
    // Exponents have a sign and at least two digits.
    const std::vector<std::pair<float, std::string>> cases = {
        {0.99f, "0.99"},
        {2.0f, "2"},
        {1.5e-05f, "1.5E-05"},
        {0.0001f, "0.0001"},
        {-4.25f, "-4.25"},
        {0.0f, "0"},
        {1e7f, "1E+07"},
        {1234567.0f, "1234567"},
        {16777216.0f, "16777216"},
        {3.4028235e38f, "3.4028235E+38"},
        {0.1f, "0.1"},
        {1.0f / 3.0f, "0.33333334"},
        {100.0f, "100"},
    };
    // The value is streamed into the message because a failure inside the loop would not otherwise
    // show which case it was.
    for (const auto& [value, text] : cases) EXPECT_EQ(game::PriceText(value), text) << value;
}
