// The screens in the whole game through the simulator: scripted presses by UI path, the trace, and the
// profile as the run last saved it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/scenario/SimulatorFixture.h"

namespace scenario {
namespace {

class ScreensScenarioTest : public SimulatorFixture {
  protected:
    // A script of presses, one every `every` seconds from `from` while t < `to`, on `path`.
    static std::string Presses(const std::string& path, double from, double to, double every) {
        std::string lines;
        for (double t = from; t < to; t += every)
            lines += "{\"t\": " + std::to_string(t) + ", \"press\": \"" + path + "\"}\n";
        return lines;
    }
    static std::string Press(const std::string& path, double t) { return Presses(path, t, t + 0.001, 1.0); }

    sim::Outcome RunScript(const std::string& script, double seconds, int mission = 0) {
        sim::SimOptions options = Options(seconds);
        if (mission > 0) {
            options.levelWorld = "First";
            options.levelMission = mission;
        }
        options.scriptFile = File("script.jsonl");
        Write(options.scriptFile, script);
        return Run(options);
    }
    // The panels shown alone, in order.
    std::vector<std::string> PanelsShown() const {
        std::vector<std::string> panels;
        for (const auto& line : trace)
            if (line["kind"] == "panel") panels.push_back(line["panel"]);
        return panels;
    }
    static sim::Trace::Json Profile(const sim::Outcome& outcome) {
        return sim::Trace::Json::parse(outcome.profile);
    }
};

TEST_F(ScreensScenarioTest, ALossShowsTheResultAndBackReplaysTheSameLevel) {
    // Play, then every second press the result's back button and half a second later the play area: during
    // the run neither touch steers, on the result only the back button does something, and on the menu the
    // play area starts the level again. The eighth level of the first world is one that a rider who never
    // steers loses early (its obstacles keep turning from the level's start, so whether an unsteered ride
    // passes depends on the level and the moment Play is pressed; the run is deterministic).
    constexpr int kMission = 7;
    const sim::Outcome outcome = RunScript(Press("Canvas/MainPanel/PlayArea", 2.5) +
                                               Presses("Canvas/ResultPanel/BackButton", 6.0, 20.0, 1.0) +
                                               Presses("Canvas/MainPanel/PlayArea", 6.5, 20.0, 1.0),
                                           20.0, kMission);
    ASSERT_GE(outcome.runs.size(), 2u) << "lost and played again";
    EXPECT_EQ(outcome.runs[0].result, "Lose");
    EXPECT_EQ(outcome.runs[1].world, outcome.runs[0].world);
    EXPECT_EQ(outcome.runs[1].mission, outcome.runs[0].mission) << "the same level again";
    EXPECT_TRUE(InOrder(PanelsShown(), {"Promo", "Main", "Game", "LevelResult", "Main", "Game"}))
        << ::testing::PrintToString(PanelsShown());
    EXPECT_EQ(outcome.runs[0].mission, kMission);
    EXPECT_EQ(Profile(outcome)["playerCurrentMission"], kMission);
    EXPECT_EQ(Profile(outcome)["boardProgress"], kMission * (100 / 10))
        << "after a loss too, the bar shows the place in the world's ten levels";
}

TEST_F(ScreensScenarioTest, ChoosingAnOwnedBoardInTheStoreChangesTheRidersBoardAndClearsItsBadge) {
    const sim::Outcome outcome = RunScript(
        Press("Canvas/MainPanel/StoreButton", 2.0) + Press("Canvas/StorePanel/BoardSecond", 3.0) +
            Press("Canvas/StorePanel/BoardFirst", 3.5) + Press("Canvas/StorePanel/BoardSecond", 4.0) +
            Press("Canvas/StorePanel/BackButton", 4.5),
        8.0);
    const std::vector<std::string> raises = Raises();
    EXPECT_TRUE(InOrder(
        raises, {"UIController.ShowUIPanelAloneAction:Store", "CameraController.SetTweenCameraPositionAction",
                 "StorePanelController.RefreshBoardListAction", "ZedavavoController.ChangedBoardAction",
                 "StorePanelController.RefreshBoardListAction", "ZedavavoController.ChangedBoardAction",
                 "StorePanelController.RefreshBoardListAction", "ZedavavoController.ChangedBoardAction",
                 "UIController.ShowUIPanelAloneAction:None", "CameraController.SetTweenCameraPositionAction",
                 "UIController.ShowUIPanelAloneAction:Main"}))
        << ::testing::PrintToString(raises);
    const auto profile = Profile(outcome);
    EXPECT_EQ(profile["currecyBoard"], 1);
    EXPECT_EQ(profile["availableBoards"][1]["isNew"], false);
    EXPECT_EQ(PanelsShown().back(), "Main") << "the menu is back once the camera has arrived";
}

TEST_F(ScreensScenarioTest, SavedSettingsSurviveARestartAndCloseDiscardsToggles) {
    const std::string open = Press("Canvas/InfoBar/Settings", 2.0);
    // Closed without saving: nothing changes.
    sim::Outcome outcome =
        RunScript(open + Press("Canvas/InfoBar/Music", 2.6) + Press("Canvas/InfoBar/Close", 3.0), 4.0);
    EXPECT_EQ(Profile(outcome)["isMusicOn"], true);

    // Saved: music and vibration off, written at once and read again by the next start.
    outcome = RunScript(open + Press("Canvas/InfoBar/Music", 2.6) + Press("Canvas/InfoBar/Vibration", 2.9) +
                            Press("Canvas/InfoBar/Save", 3.2),
                        4.0);
    bool savedBySave = false;
    for (const auto& line : trace) {
        if (line["kind"] == "save" && line["frame"] < 230) {
            savedBySave = sim::Trace::Json::parse(line["profile"].get<std::string>())["isMusicOn"] == false;
        }
    }
    EXPECT_TRUE(savedBySave) << "the save button writes the profile at once";
    outcome = Run(Options(3.0));
    EXPECT_EQ(Profile(outcome)["isMusicOn"], false);
    EXPECT_EQ(Profile(outcome)["isVibrationcOn"], false);
    EXPECT_EQ(Profile(outcome)["isSoundOn"], true);
}

}  // namespace
}  // namespace scenario
