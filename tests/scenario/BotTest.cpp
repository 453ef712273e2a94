// The steering bot on a shipped level that a player who never steers loses within seconds; the level-finish
// event and the mission counter of both runs.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "game/profile/Player.h"
#include "tests/scenario/SimulatorFixture.h"

namespace scenario {
namespace {

// Plays one level three times and compares the outcomes: one press and no steering, then the bot
// with recording on, then that recording with the bot off. The data directory is removed between
// runs, so no run starts from what the one before it saved. Each run leaves its trace in the
// fixture, and the finish check reads that trace, so it has to be called before the next run
// replaces it.
class BotTest : public SimulatorFixture {
  protected:
    // The level-finish event of the run in the trace: its result, and its whole seconds against the frames
    // between the start and the finish (truncated, not rounded).
    void ExpectFinishEvent(const char* result) const {
        const std::int64_t start = FrameOf("GameManager.LevelStartAction");
        const std::int64_t finish = FrameOf("GameManager.LevelFinishAction");
        for (const auto& line : trace) {
            if (line["kind"] != "analytics" || line["event"] != "level_finish") continue;
            EXPECT_EQ(line["frame"], finish);
            EXPECT_EQ(line["parameters"]["result"], result);
            EXPECT_EQ(line["parameters"]["level_number"], "0");
            // The parameter is text, hence the parse. Integer division drops the rest: 1859 frames
            // give 30, not 31.
            EXPECT_EQ(std::stoi(line["parameters"]["time"].get<std::string>()), (finish - start) / 60);
            return;
        }
        // Reached when the loop found no event; without it a trace lacking the event would pass
        // with nothing checked.
        ADD_FAILURE() << "no level_finish event";
    }
    static int Mission(const sim::Outcome& outcome) {
        return game::Player::FromJson(outcome.profile).value_or(game::Player()).PlayerCurrentMission();
    }
};

TEST_F(BotTest, ALevelLostUnsteeredIsWonByTheBotsDragsAndItsRecordingReplaysTheSameRun) {
    sim::SimOptions options = Options(70.0);
    options.levelWorld = "Second";
    options.levelMission = 0;
    options.until = sim::Until::Finish;

    // A copy, so the press script stays out of the options that the steered and replayed runs use
    // later.
    sim::SimOptions idle = options;
    idle.scriptFile = File("play.jsonl");
    Write(idle.scriptFile, "{\"t\": 2.0, \"press\": \"Canvas/MainPanel/PlayArea\"}\n");
    const sim::Outcome unsteered = Run(idle);
    ASSERT_EQ(unsteered.runs.size(), 1u);
    ASSERT_EQ(unsteered.runs[0].result, "Lose") << "the level needs steering";
    ExpectFinishEvent("Lose");
    ASSERT_TRUE(unsteered.runs[0].closest);
    EXPECT_LE(*unsteered.runs[0].closest, 0.0) << "the rider ran into an obstacle";
    EXPECT_EQ(Mission(unsteered), 0) << "a loss plays the same level again";

    // Both runs use this directory. Removing it makes the bot start from the same state as the
    // unsteered run.
    std::filesystem::remove_all(options.dataDirectory);
    options.bot = true;
    options.recordFile = File("run.jsonl");
    const sim::Outcome steered = Run(options);
    ASSERT_EQ(steered.runs.size(), 1u);
    EXPECT_EQ(steered.runs[0].result, "Win");
    EXPECT_GE(steered.runs[0].seconds, unsteered.runs[0].seconds);
    std::ifstream recording(options.recordFile);
    int drags = 0;
    // Counts lines, not moves: each line that holds the word adds 1, however often it appears
    // there.
    for (std::string line; std::getline(recording, line);)
        drags += line.find("\"move\"") != std::string::npos;
    EXPECT_GT(drags, 10) << "it steers by moving the finger";
    bool tutorialHidden = false;  // by the first drag
    for (const auto& line : trace)
        tutorialHidden |= line["kind"] == "channel" &&
                          line["channel"] == "GamePanelController.ShowTutorialAction" &&
                          line["payload"] == false;
    EXPECT_TRUE(tutorialHidden);
    ExpectFinishEvent("Win");
    ASSERT_TRUE(steered.runs[0].closest);
    EXPECT_GT(*steered.runs[0].closest, 0.0) << "no obstacle was touched";
    EXPECT_GT(steered.runs[0].coinsTaken, 0);
    // Each coin taken pays 55, so 12 taken must give 660.
    EXPECT_EQ(steered.runs[0].coins, steered.runs[0].coinsTaken * 55);
    EXPECT_EQ(Mission(steered), 1) << "a win moves the mission on";

    // The bot's win moved the profile to mission 1. The replay has to begin where the recording
    // began, or hash and summary could not match.
    std::filesystem::remove_all(options.dataDirectory);
    options.bot = false;
    // Cleared because the recording is now the input; left set, it would name the same file for
    // writing.
    options.recordFile.clear();
    options.replayFile = File("run.jsonl");
    const sim::Outcome replayed = Run(options);
    EXPECT_EQ(replayed.hash, steered.hash);
    EXPECT_EQ(replayed.SummaryJson(), steered.SummaryJson());
}

}  // namespace
}  // namespace scenario
