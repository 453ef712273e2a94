/*
 * Checks what the simulator takes in from outside: command-line arguments, script files of touches
 * and presses, and a recorded run played back. The argument, time and file readers are called
 * directly, without running the game; the last two tests start the simulator itself. The argument
 * and file readers return a variant of either the parsed value or an error, so a test first picks
 * the alternative it expects. Script files are written into the fixture's temporary directory, and
 * runs that should be refused bypass the fixture's own run helper, since that one expects exit
 * code 0.
 */
#include <gtest/gtest.h>

#include "tests/scenario/SimulatorFixture.h"
#include "tools/sim/InputFile.h"
#include "tools/sim/SimOptions.h"

namespace scenario {
namespace {

using SimulatorInputTest = SimulatorFixture;

TEST(SimulatorArgumentsTest, EveryBadArgumentIsRefusedWithAMessageNamingItsFlag) {
    struct Case {
        std::vector<std::string> arguments;
        // The message has to begin with this text; the space after a flag's name keeps a longer
        // flag with the same beginning from matching.
        const char* start;
    };
    // Each row leaves one fault to find: noise of 1.5 comes with --bot so that only its range is
    // wrong, while 0.5 is in range and lacks --bot.
    const Case cases[] = {
        {{"--seconds", "0"}, "--seconds "},
        {{"--seconds", "ten"}, "--seconds "},
        {{"--seed", "-3"}, "--seed "},
        {{"--bot-noise", "1.5", "--bot"}, "--bot-noise "},
        {{"--bot-noise", "0.5"}, "--bot-noise needs --bot"},
        {{"--level", "Fourth:1"}, "--level "},
        {{"--level", "Second"}, "--level "},
        {{"--level", "Second:-1"}, "--level "},
        {{"--screenshot", "shot.png"}, "--screenshot "},
        {{"--screenshot", "1:"}, "--screenshot "},
        {{"--size", "540"}, "--size "},
        {{"--size", "0x960"}, "--size "},
        {{"--until", "draw"}, "--until "},
        {{"--runs", "0"}, "--runs "},
        {{"--runs", "many"}, "--runs "},
        {{"--path", ""}, "--path "},
        {{"--replay", "a.jsonl", "--bot"}, "--replay "},
        {{"--trace"}, "--trace needs a value"},
        {{"--fast"}, "unknown argument '--fast'"},
    };
    for (const Case& c : cases) {
        const auto parsed = sim::ParseArguments(c.arguments);
        const auto* error = std::get_if<sim::ArgumentError>(&parsed);
        // Must stop the test here, because the next lines dereference the pointer.
        ASSERT_NE(error, nullptr) << ::testing::PrintToString(c.arguments);
        // Searching backwards from position 0 can match only at the very start, so 0 means the
        // message has this prefix.
        EXPECT_EQ(error->message.rfind(c.start, 0), 0u) << error->message;
        EXPECT_EQ(error->message.find('\n'), std::string::npos);
    }
}

TEST(SimulatorArgumentsTest, FlagsAreReadWithTheirDefaults) {
    // Getting the options out of the variant throws if parsing gave an error, which fails the
    // test.
    const auto defaults = std::get<sim::SimOptions>(sim::ParseArguments({}));
    EXPECT_EQ(defaults.seconds, 60.0);
    EXPECT_EQ(defaults.seed, 1u);
    EXPECT_EQ(defaults.width, 540);
    EXPECT_EQ(defaults.height, 960);
    const auto options = std::get<sim::SimOptions>(
        sim::ParseArguments({"--level", "Second:3",    "--screenshot", "1.5:a.png", "--screenshot",
                             "3:b.png", "--size",      "720x1280",     "--until",   "lose",
                             "--bot",   "--bot-noise", "0.25",         "--seed",    "42",
                             "--runs",  "7",           "--census",     "--path",    "p.jsonl"}));
    EXPECT_EQ(options.levelWorld, "Second");
    EXPECT_EQ(options.levelMission, 3);
    // The flag given twice adds two entries in order; the size is asserted before they are
    // indexed.
    ASSERT_EQ(options.screenshots.size(), 2u);
    EXPECT_EQ(options.screenshots[0].time, 1.5);
    EXPECT_EQ(options.screenshots[1].file, "b.png");
    EXPECT_EQ(options.width, 720);
    EXPECT_EQ(options.until, sim::Until::Lose);
    EXPECT_EQ(options.botNoise, 0.25);
    EXPECT_EQ(options.seed, 42u);
    EXPECT_EQ(options.runs, 7);
    EXPECT_TRUE(options.census);
    EXPECT_EQ(options.pathFile, "p.jsonl");
}

// Frame n covers the time up to (n + 1) / 60 s, so 0.02 s is past the end of frame 0 (0.0167) and
// falls in frame 1, which ends at 0.0333. A time exactly on a boundary stays in the frame ending
// there: 0.5 s is frame 29, not 30.
TEST(SimulatorInputFileTest, AStepGoesIntoTheFirstFrameEndingAtOrAfterItsTime) {
    EXPECT_EQ(sim::FrameOfTime(0.0), 0);
    EXPECT_EQ(sim::FrameOfTime(1.0 / 60.0), 0);
    EXPECT_EQ(sim::FrameOfTime(0.02), 1);
    EXPECT_EQ(sim::FrameOfTime(0.5), 29);
    EXPECT_EQ(sim::FrameOfTime(2.0), 119);
}

TEST_F(SimulatorInputTest, BadScriptLinesNameTheFileAndTheLine) {
    struct Case {
        const char* line;
        const char* reason;
    };
    const Case cases[] = {
        {"not json", "not a JSON object"},
        {"{\"down\": [1, 2]}", "needs \"t\""},
        {"{\"t\": -1, \"down\": [1, 2]}", "needs \"t\""},
        {"{\"t\": 1}", "exactly one of"},
        {"{\"t\": 1, \"down\": [1, 2], \"up\": [1, 2]}", "exactly one of"},
        {"{\"t\": 1, \"move\": [1]}", "\"move\" needs [x, y]"},
        {"{\"t\": 1, \"up\": \"here\"}", "\"up\" needs [x, y]"},
        {"{\"t\": 1, \"press\": 3}", "\"press\" needs a path"},
        {"{\"frame\": 1.5, \"down\": [1, 2]}", "\"frame\" must be"},
    };
    for (const Case& c : cases) {
        const std::string file = File("script.jsonl");
        // A good step and an empty line come first, so the bad line is the third: the reader has
        // to accept both and still count the empty one.
        Write(file, std::string("{\"t\": 0.5, \"down\": [10, 20]}\n\n") + c.line + "\n");
        const auto read = sim::ReadInputFile(file);
        const auto* message = std::get_if<std::string>(&read);
        ASSERT_NE(message, nullptr) << c.line;
        EXPECT_EQ(message->rfind(file + ":3: ", 0), 0u) << *message;
        EXPECT_NE(message->find(c.reason), std::string::npos) << *message;
    }
    const auto missing = sim::ReadInputFile(File("none.jsonl"));
    EXPECT_NE(std::get<std::string>(missing).find("cannot be read"), std::string::npos);
}

TEST_F(SimulatorInputTest, ARunRefusesAMissingScriptAndAnUnknownPressPath) {
    sim::SimOptions options = Options(1.0);
    options.scriptFile = File("none.jsonl");
    // An unreadable script ends with exit code 2 and a message naming the flag, whereas a readable
    // script pressing an unknown path ends with 1.
    sim::Outcome outcome = sim::Simulator(options).Run();
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_EQ(outcome.message.rfind("--script ", 0), 0u) << outcome.message;

    // The press at 0.2 s lies well inside the run of 1 s, so its path does get looked up.
    Write(File("press.jsonl"), "{\"t\": 0.2, \"press\": \"Canvas/NoSuchPanel/Button\"}\n");
    options.scriptFile = File("press.jsonl");
    outcome = sim::Simulator(options).Run();
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_NE(outcome.message.find("\"Canvas/NoSuchPanel/Button\""), std::string::npos) << outcome.message;
}

TEST_F(SimulatorInputTest, AReplayOfARecordedRunFeedsTheSameTouchesAndGivesTheSameHash) {
    Write(File("drag.jsonl"),
          "{\"t\": 0.3, \"down\": [540, 500]}\n{\"t\": 0.4, \"move\": [700.25, 500]}\n"
          "{\"t\": 0.5, \"up\": [700.25, 520]}\n{\"t\": 0.6, \"press\": \"Canvas/PromoPanel/LoadingBar\"}\n");
    sim::SimOptions recording = Options(2.0);
    recording.scriptFile = File("drag.jsonl");
    recording.recordFile = File("run.jsonl");
    const sim::Outcome recorded = Run(recording);

    sim::SimOptions replay = Options(2.0);
    // Both runs share one data directory, so it is emptied to keep the first run's saved profile
    // from changing the replay's start. The recording lies beside that directory, not in it, and
    // survives.
    std::filesystem::remove_all(replay.dataDirectory);
    replay.replayFile = File("run.jsonl");
    replay.recordFile = File("again.jsonl");
    const sim::Outcome replayed = Run(replay);
    EXPECT_EQ(replayed.hash, recorded.hash);
    EXPECT_EQ(replayed.SummaryJson(), recorded.SummaryJson());

    std::ifstream a(File("run.jsonl")), b(File("again.jsonl"));
    const std::string first((std::istreambuf_iterator<char>(a)), {}),
        second((std::istreambuf_iterator<char>(b)), {});
    // Down, move and up give three lines and the press two more, so the recording holds one line
    // per touch and nothing else.
    EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 5) << first;  // the press is a down and an up
    // Recording the replay again must give the same text, including the fractional coordinate
    // 700.25.
    EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace scenario
