/*
 * Runs a buffered line log against real files: lines go in with Append, reach the disk on Flush or
 * on the frame loop's interval, and are read back by their number. Because the lines are numbered
 * in order, a lost, repeated or reordered one shows as a difference from an expected range.
 * Failures come from real conditions: a file size limit on the process, a missing directory, a
 * torn last line and a symbolic link. After a failed flush the tests check both sides, what the
 * file holds and what is still buffered.
 */
#include "engine/services/JsonLinesFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/TempDirectory.h"

namespace fs = std::filesystem;

namespace {

// A last line without a newline is returned too, so a torn one reaches Numbers and fails there. A
// missing file gives no lines.
std::vector<std::string> ReadLines(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string Numbered(int n) {
    return nlohmann::json{{"event", "e"}, {"n", n}}.dump();
}

// The numbers of the "n" lines in order; fails the test on a line that is not a JSON object.
std::vector<int> Numbers(const std::vector<std::string>& lines) {
    std::vector<int> numbers;
    for (const std::string& line : lines) {
        // The false turns exceptions off: a malformed line gives a discarded value, which is not
        // an object, so it is reported and the remaining lines are still read.
        const auto json = nlohmann::json::parse(line, nullptr, false);
        EXPECT_TRUE(json.is_object()) << "not an event line: " << line;
        // The marker for dropped lines is valid JSON without an "n", so it is skipped, not
        // counted.
        if (json.is_object() && json.contains("n")) numbers.push_back(json["n"].get<int>());
    }
    return numbers;
}

// Half open: Range(7, 12) is 7 to 11, and equal bounds give an empty list.
std::vector<int> Range(int from, int to) {
    std::vector<int> numbers;
    for (int n = from; n < to; ++n) numbers.push_back(n);
    return numbers;
}

// Files larger than `bytes` cannot be written while it lives: a write that crosses the limit is cut short
// and the next one fails, as on a full disk.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        // By default this signal ends the process at the first write past the limit; ignored, the
        // write fails with an error the code under test can handle.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        // Only the soft limit is lowered. The hard one stays, since an unprivileged process could
        // not raise it again in the destructor.
        limit.rlim_cur = bytes;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        // Restored after the limit, so no write can meet the low limit with the default handler
        // back in place.
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit previous_{};
    void (*previousHandler_)(int);
};

}  // namespace

TEST(JsonLinesFileTest, AShortWriteKeepsOnlyTheUnwrittenRestAndLeavesNoTornLine) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the browser's file system has no file size limit to fill";
#endif
    testing_support::TempDirectory dir;
    const fs::path file = dir / "analytics.jsonl";
    engine::LogCapture log;
    engine::JsonLinesFile lines(file);
    for (int n = 0; n < 100; ++n) lines.Append(Numbered(n));
    {
        // With newlines the hundred lines take 10 × 20 + 90 × 21 = 2090 bytes, so the limit falls
        // inside a line: 48 whole ones make 998 bytes, and the cut would come two bytes into the
        // next.
        const FileSizeLimit full(1000);
        EXPECT_FALSE(lines.Flush());
        EXPECT_FALSE(lines.Flush());  // still full: nothing more, nothing twice
        const std::string text = ReadAll(file);
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.back(), '\n');
        const std::vector<int> written = Numbers(ReadLines(file));
        EXPECT_EQ(written, Range(0, static_cast<int>(written.size())));
        // Each line is either in the file or still in the buffer, so the two counts add up to 100.
        EXPECT_EQ(lines.buffered(), 100u - written.size());
    }
    // The limit ended with the scope above; the rest must now follow what is already written,
    // without a gap or a repeat.
    EXPECT_TRUE(lines.Flush());
    EXPECT_EQ(Numbers(ReadLines(file)), Range(0, 100));
    EXPECT_EQ(lines.buffered(), 0u);
}

TEST(JsonLinesFileTest, ATornLineLeftByACrashIsCutBeforeTheNextAppend) {
    testing_support::TempDirectory dir;
    const fs::path file = dir / "analytics.jsonl";
    {
        std::ofstream(file, std::ios::binary) << Numbered(0) << "\n"
                                              << R"({"event":"e","n":1,"par)";
    }
    engine::JsonLinesFile lines(file);
    lines.Append(Numbered(2));
    EXPECT_TRUE(lines.Flush());
    EXPECT_EQ(Numbers(ReadLines(file)), (std::vector<int>{0, 2}));
}

TEST(JsonLinesFileTest, AFullBufferKeepsTheNewestLinesAndTheFileSaysHowManyWereDropped) {
    testing_support::TempDirectory dir;
    const fs::path file = dir / "not-yet" / "analytics.jsonl";  // its directory is missing: open fails
    engine::LogCapture log;
    engine::JsonLinesFile lines(file, nullptr, {.maxBufferedLines = 5});
    // Five of the twelve fit: 0 to 6 are dropped, 7 to 11 stay.
    for (int n = 0; n < 12; ++n) lines.Append(Numbered(n));
    EXPECT_EQ(lines.buffered(), 5u);
    EXPECT_EQ(lines.dropped(), 7u);
    EXPECT_FALSE(lines.Flush());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "analytics.jsonl"));

    fs::create_directories(file.parent_path());
    EXPECT_TRUE(lines.Flush());
    const auto written = ReadLines(file);
    // The marker comes first, standing where the dropped lines would have been, then the five kept
    // lines.
    ASSERT_EQ(written.size(), 6u);
    const auto marker = nlohmann::json::parse(written[0]);
    EXPECT_EQ(marker["dropped"], 7);
    EXPECT_FALSE(marker.contains("event"));
    EXPECT_EQ(Numbers(written), Range(7, 12));
    EXPECT_EQ(lines.dropped(), 0u);
}

TEST(JsonLinesFileTest, TheFileIsRotatedAtItsSizeLimitKeepingAFewOldFiles) {
    testing_support::TempDirectory dir;
    const fs::path file = dir / "analytics.jsonl";
    const std::uintmax_t limit = 200;
    engine::JsonLinesFile lines(file, nullptr, {.maxFileBytes = limit, .keptOldFiles = 2});
    for (int n = 0; n < 60; ++n) {
        lines.Append(Numbered(n));
        // Flushing after each line lets the file pass its limit by one line at most, which the
        // size check below relies on: 200 + 20 + 1 = 221 bytes.
        ASSERT_TRUE(lines.Flush());
    }
    std::vector<std::string> all;
    // Oldest first, so the joined lines should count upwards. All sixty take 1250 bytes and three
    // files hold at most 663, so the earliest must be gone.
    for (const fs::path& part : {fs::path(file.string() + ".2"), fs::path(file.string() + ".1"), file}) {
        ASSERT_TRUE(fs::exists(part)) << part;
        EXPECT_LE(fs::file_size(part), limit + Numbered(99).size() + 1) << part;
        for (std::string& line : ReadLines(part)) all.push_back(std::move(line));
    }
    EXPECT_FALSE(fs::exists(file.string() + ".3"));
    const std::vector<int> kept = Numbers(all);
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept, Range(60 - static_cast<int>(kept.size()), 60));  // the newest lines, each once, in order
}

TEST(JsonLinesFileTest, BufferedLinesReachTheFileOnTheLoopsIntervalWithoutAFlushRequest) {
    testing_support::TempDirectory dir;
    const fs::path file = dir / "analytics.jsonl";
    testing_support::FrameLoop frames;
    engine::JsonLinesFile lines(file, &frames.loop, {.flushInterval = 2.0});
    // A second passes with nothing buffered. If the interval ran from construction, the line would
    // be written 1.0 s after its append and the check at 1.9 s would fail.
    frames.Run(10, 0.1f);
    lines.Append(Numbered(0));
    frames.Run(19, 0.1f);  // 1.9 s waited
    EXPECT_TRUE(ReadLines(file).empty());
    frames.Run(2, 0.1f);
    EXPECT_EQ(Numbers(ReadLines(file)), (std::vector<int>{0}));
}

TEST(JsonLinesFileTest, ASymbolicLinkIsRefusedAndItsTargetLeftAlone) {
    testing_support::TempDirectory dir;
    const fs::path target = dir / "elsewhere.txt";
    const fs::path file = dir / "analytics.jsonl";
    { std::ofstream(target) << "keep\n"; }
    ::chmod(target.c_str(), 0644);
    fs::create_symlink(target, file);
    engine::LogCapture log;
    {
        // The scope destroys the log before the target is checked, so a write made on destruction
        // would be noticed as well.
        engine::JsonLinesFile lines(file);
        lines.Append(Numbered(0));
        EXPECT_FALSE(lines.Flush());
        EXPECT_EQ(lines.buffered(), 1u);
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "symbolic link"));
    EXPECT_EQ(ReadAll(target), "keep\n");
    struct stat info {};
    // stat follows links, so this reads the target's mode, which must still be the one set above.
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);
    EXPECT_TRUE(fs::is_symlink(file));
}
