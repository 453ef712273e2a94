// The steering bot on a shipped level that a player who never steers loses within seconds; the raises at
// the end of both runs, their level-finish events and the mission counter after them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <string>

#include "game/profile/Player.h"
#include "tests/scenario/SimulatorFixture.h"

namespace scenario {
namespace {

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
            // The run's length is known to within the physics step in which a trigger may end it (0.02 s)
            // and a frame; a rounded length would be one more whenever the fraction passes a half.
            const double length = static_cast<double>(finish - start) / 60.0;
            const int seconds = std::stoi(line["parameters"]["time"].get<std::string>());
            EXPECT_TRUE(seconds == static_cast<int>(length - 0.04) ||
                        seconds == static_cast<int>(length + 0.04))
                << seconds << " s for " << length << " s";
            return;
        }
        ADD_FAILURE() << "no level_finish event";
    }
    // The channel raises from the first one named `from` on (payloads as Raises() gives them), with frames.
    std::vector<std::pair<std::int64_t, std::string>> RaisesFrom(const std::string& from) const {
        std::vector<std::pair<std::int64_t, std::string>> raises;
        for (const auto& line : trace) {
            if (line["kind"] != "channel") continue;
            std::string entry = line["channel"];
            if (line.contains("payload") && line["payload"].is_string())
                entry += ":" + line["payload"].get<std::string>();
            if (raises.empty() && entry != from) continue;
            raises.emplace_back(line["frame"].get<std::int64_t>(), entry);
        }
        return raises;
    }
    // The frame of the first raise named `name` in `raises`, or -1.
    static std::int64_t FrameIn(const std::vector<std::pair<std::int64_t, std::string>>& raises,
                                const std::string& name) {
        for (const auto& [frame, entry] : raises)
            if (entry == name) return frame;
        return -1;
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

    sim::SimOptions idle = options;
    idle.scriptFile = File("play.jsonl");
    Write(idle.scriptFile, "{\"t\": 2.0, \"press\": \"Canvas/MainPanel/PlayArea\"}\n");
    const sim::Outcome unsteered = Run(idle);
    ASSERT_EQ(unsteered.runs.size(), 1u);
    ASSERT_EQ(unsteered.runs[0].result, "Lose") << "the level needs steering";
    ExpectFinishEvent("Lose");
    // A loss ends at once: the engine sound, the panels hidden, the finish.
    const auto loss = RaisesFrom("SoundManager.StopSomeSoundNow:BoardEngine");
    ASSERT_GE(loss.size(), 3u);
    EXPECT_EQ(loss[1].second, "UIController.ShowUIPanelAloneAction:None");
    EXPECT_EQ(loss[2].second, "GameManager.LevelFinishAction:Lose");
    EXPECT_EQ(loss[2].first, loss[0].first);
    ASSERT_TRUE(unsteered.runs[0].closest);
    EXPECT_LE(*unsteered.runs[0].closest, 0.0) << "the rider ran into an obstacle";
    EXPECT_EQ(Mission(unsteered), 0) << "a loss plays the same level again";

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
    ExpectFinishEvent("Win");
    // A win: the panels hidden as the finish is touched, the camera's flight to the finish 2 s later, the
    // engine sound stopped and the finish raised 3.2 s after the touch.
    auto fromGame = RaisesFrom("UIController.ShowUIPanelAloneAction:Game");
    const auto touch = std::find_if(fromGame.begin(), fromGame.end(), [](const auto& r) {
        return r.second == "UIController.ShowUIPanelAloneAction:None";
    });
    ASSERT_NE(touch, fromGame.end());
    const std::vector<std::pair<std::int64_t, std::string>> win(touch, fromGame.end());
    EXPECT_NEAR(FrameIn(win, "CameraController.SetTweenCameraPositionAction") - win[0].first, 120, 1);
    const std::int64_t stop = FrameIn(win, "SoundManager.StopSomeSoundNow:BoardEngine");
    EXPECT_NEAR(stop - win[0].first, 192, 1);
    EXPECT_EQ(FrameIn(win, "GameManager.LevelFinishAction:Win"), stop);
    ASSERT_TRUE(steered.runs[0].closest);
    EXPECT_GT(*steered.runs[0].closest, 0.0) << "no obstacle was touched";
    EXPECT_GT(steered.runs[0].coinsTaken, 0);
    EXPECT_EQ(steered.runs[0].coins, steered.runs[0].coinsTaken * 55);
    EXPECT_EQ(Mission(steered), 1) << "a win moves the mission on";

    std::filesystem::remove_all(options.dataDirectory);
    options.bot = false;
    options.recordFile.clear();
    options.replayFile = File("run.jsonl");
    const sim::Outcome replayed = Run(options);
    EXPECT_EQ(replayed.hash, steered.hash);
    EXPECT_EQ(replayed.SummaryJson(), steered.SummaryJson());
}

// Several runs in one process: it stops after their count, takes a census as each starts, keeps no trace
// lines (they would pile up), still reports each run's seconds, and writes the path the rider rode.
TEST_F(BotTest, RunsInOneProcessStopAfterTheirCountWithACensusAndThePathRidden) {
    sim::SimOptions options = Options(600.0);
    options.bot = true;
    options.botNoise = 1.0;
    options.levelWorld = "First";
    options.levelMission = 7;
    options.runs = 2;
    options.census = true;
    options.pathFile = File("path.jsonl");
    const sim::Outcome outcome = Run(options);
    ASSERT_EQ(outcome.runs.size(), 2u);
    for (const sim::RunRecord& run : outcome.runs) {
        EXPECT_FALSE(run.result.empty());
        EXPECT_GT(run.seconds, 0);
        EXPECT_GT(run.coinsPlaced, 0);
    }
    EXPECT_TRUE(trace.empty());
    // At the start, as each run starts, at the end.
    ASSERT_EQ(outcome.census.size(), 4u);
    EXPECT_EQ(outcome.census[1].world, "First");
    EXPECT_EQ(outcome.census[1].mission, 7);
    EXPECT_EQ(outcome.census[2].runs, 1);
    EXPECT_GT(outcome.census[1].levelObjects, 100u);
    EXPECT_GT(outcome.census[1].objects, outcome.census[1].levelObjects);
    EXPECT_GE(outcome.census[3].soundPool, 10u);
    EXPECT_GT(outcome.census[3].heapBytes, 0);
    EXPECT_GT(outcome.census[3].residentBytes, outcome.census[3].heapBytes / 2);

    // The first run's path: from the start into the level, always deeper, steered off the bottom somewhere.
    std::ifstream in(File("path.jsonl"));
    std::vector<std::pair<double, double>> first;
    std::set<int> runs;
    for (std::string line; std::getline(in, line);) {
        const auto point = sim::Trace::Json::parse(line);
        runs.insert(point["run"].get<int>());
        if (point["run"] == 0) first.emplace_back(point["depth"], point["angle"]);
    }
    EXPECT_EQ(runs, (std::set<int>{0, 1}));
    ASSERT_GT(first.size(), 60u);
    EXPECT_LT(first.front().first, 1.0);
    EXPECT_GT(first.back().first, 40.0);
    EXPECT_TRUE(std::is_sorted(first.begin(), first.end(),
                               [](const auto& a, const auto& b) { return a.first < b.first; }));
    EXPECT_TRUE(
        std::any_of(first.begin(), first.end(), [](const auto& p) { return std::abs(p.second) > 5.0; }));
}

}  // namespace
}  // namespace scenario
