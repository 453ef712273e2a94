// The steering bot on a shipped level that a player who never steers loses within seconds; the raises at
// the end of both runs, their level-finish events and the mission counter after them.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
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

}  // namespace
}  // namespace scenario
