/*
 * Runs the JSON-lines analytics and attribution sinks against real files and reads back what
 * reached the disk. The fixture gives each test an empty directory of its own and a frozen UTC
 * clock, and undoes both afterwards. Events enter through the sink and wait in memory until a
 * flush point; Lines() then reads the file again from its start, so a test sees what was written
 * and not what is still buffered.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/services/Analytics.h"

namespace fs = std::filesystem;

namespace {

class JsonLinesTest : public testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test's name keep runs side by side out of each other's files. A
        // directory left by an earlier process with the same id is removed first.
        dir = fs::temp_directory_path() / ("zedavavo-jsonl-" + std::to_string(::getpid()) + "-" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / "analytics.jsonl";
        // 1704067200123 ms after the epoch is 2024-01-01T00:00:00.123Z; the last three digits show
        // that milliseconds survive into the "time" field.
        engine::Clock::SetUtcNowOverride(
            [] { return engine::Clock::TimePoint(std::chrono::milliseconds(1704067200123)); });
        engine::Application::ResetForTests();
    }
    void TearDown() override {
        engine::Clock::SetUtcNowOverride(nullptr);
        engine::Application::ResetForTests();
        fs::remove_all(dir);
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        // A file that does not exist yet fails to open and gives no lines, so an empty result
        // covers both "no file" and "nothing written".
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    fs::path dir;
    fs::path file;
};

}  // namespace

TEST_F(JsonLinesTest, WritesOnlyAtTheFlushPoints) {
    auto analytics = engine::MakeJsonLinesAnalytics(file);
    analytics->ReportEvent("level_start", {{"level_number", std::string("0")}});
    EXPECT_TRUE(Lines().empty());  // buffered
    analytics->SendEventsBuffer();
    EXPECT_EQ(Lines().size(), 1u);

    analytics->ReportEvent("a", {});
    engine::Application::NotifyPause(false);  // resuming is no flush point
    EXPECT_EQ(Lines().size(), 1u);
    engine::Application::NotifyPause(true);
    EXPECT_EQ(Lines().size(), 2u);

    analytics->ReportEvent("b", {});
    engine::Application::NotifyQuit();
    EXPECT_EQ(Lines().size(), 3u);

    analytics->ReportEvent("c", {});
    analytics.reset();  // destruction writes what is left
    EXPECT_EQ(Lines().size(), 4u);

    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The mask drops the file type bits from st_mode; 0600 leaves reading and writing to the owner
    // alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(JsonLinesTest, EachLineIsValidJsonWithTypesKept) {
    auto analytics = engine::MakeJsonLinesAnalytics(file);
    // A raw newline inside the value would split the event over two lines, so the count of two
    // below also proves that it is escaped.
    const std::string awkward = "say \"hi\"\nnew line, tab\t, caf\xC3\xA9, \xE2\x9C\x93";
    analytics->ReportEvent("video_ads_available", {{"placement", awkward}, {"connection", false}});
    // The byte FF cannot occur in UTF-8, and nlohmann's dump() throws on it by default. The event
    // must still give a parsable line; what stands in for the byte is left open.
    analytics->ReportEvent("broken", {{"bytes", std::string("bad \xFF utf8")}});
    analytics->SendEventsBuffer();

    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    const auto first = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(first["time"], "2024-01-01T00:00:00.123Z");
    EXPECT_EQ(first["event"], "video_ads_available");
    EXPECT_EQ(first["parameters"]["placement"], awkward);
    EXPECT_TRUE(first["parameters"]["connection"].is_boolean());
    EXPECT_EQ(first["parameters"]["connection"], false);
    EXPECT_NO_THROW(nlohmann::json::parse(lines[1]));
}

TEST_F(JsonLinesTest, AttributionAppendsToAnExistingFileAndTightensItsRights) {
    const fs::path attributionFile = dir / "attribution.jsonl";
    { std::ofstream(attributionFile) << "{\"event\":\"earlier\"}\n"; }
    ::chmod(attributionFile.c_str(), 0644);
    {
        auto attribution = engine::MakeJsonLinesAttribution(attributionFile);
        // Leaving the block destroys the sink, so the line must be on disk by then, whether it was
        // written at once or held until destruction.
        attribution->TrackEvent("af_purchase", {{"af_currency", "USD"}, {"af_revenue", "0.99"}});
    }
    std::ifstream in(attributionFile);
    std::string earlier, line;
    std::getline(in, earlier);
    std::getline(in, line);
    EXPECT_EQ(earlier, "{\"event\":\"earlier\"}");
    const auto json = nlohmann::json::parse(line);
    EXPECT_EQ(json["parameters"]["af_revenue"], "0.99");
    struct stat info {};
    ASSERT_EQ(::stat(attributionFile.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}
