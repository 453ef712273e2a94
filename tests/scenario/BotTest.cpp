// The steering bot on a shipped level that a player who never steers loses within seconds.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/scenario/SimulatorFixture.h"

namespace scenario {
namespace {

using BotTest = SimulatorFixture;

TEST_F(BotTest, TheBotDragsPastEveryObstacleToTheFinishAndItsRecordingReplaysTheSameRun) {
    sim::SimOptions options = Options(70.0);
    options.levelWorld = "Second";
    options.levelMission = 0;
    options.until = sim::Until::Finish;

    sim::SimOptions idle = options;
    idle.scriptFile = File("play.jsonl");
    Write(idle.scriptFile, "{\"t\": 2.0, \"press\": \"Canvas/MainPanel/PlayArea\"}\n");
    const sim::Outcome unsteered = Run(idle);
    ASSERT_EQ(unsteered.runs.size(), 1u);
    ASSERT_EQ(unsteered.runs[0].result, "Lose") << "the level needs steering";

    std::filesystem::remove_all(options.dataDirectory);
    options.bot = true;
    options.recordFile = File("run.jsonl");
    const sim::Outcome steered = Run(options);
    ASSERT_EQ(steered.runs.size(), 1u);
    EXPECT_EQ(steered.runs[0].result, "Win");
    EXPECT_GE(steered.runs[0].seconds, unsteered.runs[0].seconds);
    std::ifstream recording(options.recordFile);
    int drags = 0;
    for (std::string line; std::getline(recording, line);)
        drags += line.find("\"move\"") != std::string::npos;
    EXPECT_GT(drags, 10) << "it steers by moving the finger";
    bool tutorialHidden = false;  // by the first drag
    for (const auto& line : trace)
        tutorialHidden |= line["kind"] == "channel" &&
                          line["channel"] == "GamePanelController.ShowTutorialAction" &&
                          line["payload"] == false;
    EXPECT_TRUE(tutorialHidden);

    std::filesystem::remove_all(options.dataDirectory);
    options.bot = false;
    options.recordFile.clear();
    options.replayFile = File("run.jsonl");
    const sim::Outcome replayed = Run(options);
    EXPECT_EQ(replayed.hash, steered.hash);
    EXPECT_EQ(replayed.SummaryJson(), steered.SummaryJson());
}

}  // namespace
}  // namespace scenario
