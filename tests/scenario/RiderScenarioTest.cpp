// A run of a shipped level as the rider plays it in the whole game, read from the simulator's trace: the
// camera's flight before the rider moves, the win's slowdown, dance and finish placement, and a loss at once
// on an obstacle, each with its raises in the game's order.

#include <gtest/gtest.h>

#include <string>

#include "tests/scenario/SimulatorFixture.h"
#include "tools/sim/InputFile.h"

namespace scenario {
namespace {

using RiderScenarioTest = SimulatorFixture;

constexpr std::int64_t Frames(double seconds) {
    return static_cast<std::int64_t>(seconds * sim::kFrameRate + 0.5);
}

// The frame of the first line of `channel` (with that string payload, when given) at or after `from`, or -1.
std::int64_t FrameAfter(const std::vector<sim::Trace::Json>& trace, const std::string& channel,
                        std::int64_t from, const std::string& payload = "") {
    for (const auto& line : trace) {
        if (line["kind"] != "channel" || line["channel"] != channel || line["frame"] < from) continue;
        if (!payload.empty() && !(line.contains("payload") && line["payload"] == payload)) continue;
        return line["frame"];
    }
    return -1;
}

TEST_F(RiderScenarioTest, AWonRunFliesInMovesSlowsDancesAndPlacesTheBodyInTheGamesOrder) {
    // Past the win by a few seconds (the bot wins this level in about 30 s), for the finish placement.
    sim::SimOptions options = Options(45.0);
    options.levelWorld = "First";
    options.levelMission = 0;
    options.bot = true;
    const sim::Outcome outcome = Run(options);
    ASSERT_GE(outcome.runs.size(), 1u);
    ASSERT_EQ(outcome.runs[0].result, "Win");

    const std::int64_t start = FrameOf("GameManager.LevelStartAction");
    ASSERT_GE(start, 0);
    // The camera flies for 1.5 s; the rider begins to move when it arrives, and only then shows the display.
    const std::int64_t moving = FrameAfter(trace, "CameraController.SetTargetAction", start);
    EXPECT_NEAR(moving - start, Frames(1.5), 1);
    EXPECT_EQ(FrameAfter(trace, "UIController.ShowUIPanelAloneAction", start, "Game"), moving);
    EXPECT_EQ(FrameAfter(trace, "SoundManager.PlaySomeSoundContinuous", moving), moving);

    // The finish: the display goes at once, the camera flies to the finish after the 2 s straightening,
    // the engine stops and the win is raised after the 3.2 s slowdown, the board goes 0.5 s later.
    const std::int64_t finish = FrameAfter(trace, "UIController.ShowUIPanelAloneAction", moving, "None");
    const std::int64_t finishFlight =
        FrameAfter(trace, "CameraController.SetTweenCameraPositionAction", finish);
    const std::int64_t win = FrameAfter(trace, "GameManager.LevelFinishAction", finish, "Win");
    const std::int64_t hidden = FrameAfter(trace, "ZedavavoController.HideBoardAtion", win);
    EXPECT_NEAR(finishFlight - finish, Frames(2.0), 1);
    EXPECT_NEAR(win - finish, Frames(3.2), 1);
    EXPECT_EQ(FrameAfter(trace, "SoundManager.StopSomeSoundNow", finish, "BoardEngine"), win);
    EXPECT_NEAR(hidden - win, Frames(0.5), 1);
    EXPECT_TRUE(
        InOrder(Raises(),
                {"GameManager.LevelStartAction", "CameraController.SetTweenCameraPositionAction",
                 "CameraController.SetTargetAction:CameraTarget", "UIController.ShowUIPanelAloneAction:Game",
                 "UIController.ShowUIPanelAloneAction:None", "CameraController.SetTweenCameraPositionAction",
                 "SoundManager.StopSomeSoundNow:BoardEngine", "GameManager.LevelFinishAction:Win",
                 "ZedavavoController.HideBoardAtion"}));
}

TEST_F(RiderScenarioTest, ARunIntoAnObstacleThrowsTheBodyOffAndLosesInThatFrame) {
    sim::SimOptions options = Options(60.0);
    options.levelWorld = "First";
    options.levelMission = 0;
    options.scriptFile = File("play.jsonl");
    options.until = sim::Until::Lose;
    Write(options.scriptFile, "{\"t\": 2.0, \"press\": \"Canvas/MainPanel/PlayArea\"}\n");
    const sim::Outcome outcome = Run(options);
    ASSERT_EQ(outcome.runs.size(), 1u);
    ASSERT_EQ(outcome.runs[0].result, "Lose") << "an unsteered ride meets an obstacle";

    const std::int64_t fall = FrameAfter(trace, "SoundManager.PlaySomeSoundOnce", 0, "PlayerFall");
    ASSERT_GE(fall, 0);
    EXPECT_EQ(FrameAfter(trace, "GameManager.LevelFinishAction", fall, "Lose"), fall);
    EXPECT_TRUE(InOrder(
        Raises(), {"SoundManager.PlaySomeSoundOnce:PlayerFall", "SoundManager.StopSomeSoundNow:BoardEngine",
                   "UIController.ShowUIPanelAloneAction:None", "GameManager.LevelFinishAction:Lose"}));
}

}  // namespace
}  // namespace scenario
