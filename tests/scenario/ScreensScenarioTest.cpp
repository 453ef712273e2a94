// The screens in the whole game through the simulator: scripted presses by UI path, the trace, and the
// profile as the run last saved it.

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "content/levels/LevelCatalogue.h"
#include "tools/sim/InputFile.h"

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

    sim::Outcome RunScript(const std::string& script, double seconds) {
        sim::SimOptions options = Options(seconds);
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

TEST_F(ScreensScenarioTest, AWinLeadsToTheNextLevelAndALossToTheSameOneAgain) {
    // Play, then every second press the result's back button and half a second later the play area: during
    // the run neither touch steers, on the result only the back button does something, and on the menu the
    // play area starts the next level. Unsteered, the rider wins some levels and loses others.
    const sim::Outcome outcome = RunScript(Press("Canvas/MainPanel/PlayArea", 2.5) +
                                               Presses("Canvas/ResultPanel/BackButton", 6.0, 150.0, 1.0) +
                                               Presses("Canvas/MainPanel/PlayArea", 6.5, 150.0, 1.0),
                                           150.0);
    ASSERT_GE(outcome.runs.size(), 3u);
    EXPECT_EQ(outcome.runs[0].mission, 0);
    bool won = false, lost = false;
    for (std::size_t i = 1; i < outcome.runs.size(); ++i) {
        const sim::RunRecord& before = outcome.runs[i - 1];
        SCOPED_TRACE(before.world + ":" + std::to_string(before.mission) + " " + before.result);
        EXPECT_EQ(outcome.runs[i].world, before.world);
        EXPECT_EQ(outcome.runs[i].mission, before.mission + (before.result == "Win" ? 1 : 0));
        (before.result == "Win" ? won : lost) = true;
    }
    EXPECT_TRUE(won && lost) << "the unsteered runs both won and lost";
    EXPECT_TRUE(
        InOrder(PanelsShown(), {"Promo", "Main", "Game", "LevelResult", "Main", "Game", "LevelResult"}))
        << ::testing::PrintToString(PanelsShown());
    // Every won result flew its coins to the counter.
    int flights = 0;
    for (const std::string& raise : Raises())
        flights += raise == "InfoBarController.ShowMoneyAnimationAction";
    int wins = 0;
    for (const sim::RunRecord& run : outcome.runs) wins += run.result == "Win" && run.coins > 0;
    EXPECT_EQ(flights, wins);
}

TEST_F(ScreensScenarioTest, TheLastLevelOfAWorldFillsTheBarAndOffersTheBoardToSelect) {
    // The last level of the third world; its bar is full at m = n - 1 when (n - 1) x (100 / n) > 90, which
    // holds for the shipped 14 levels (91), so even a loss there unlocks the board in progress.
    const int n = static_cast<int>(
        std::distance(std::filesystem::directory_iterator(content::LevelDirectory() + "/Third"),
                      std::filesystem::directory_iterator()));
    ASSERT_GT((n - 1) * (100 / n), 90) << "the shipped third world no longer fills the bar on its last level";
    sim::SimOptions options = Options(120.0);
    options.levelWorld = "Third";
    options.levelMission = n - 1;
    options.until = sim::Until::Finish;
    options.scriptFile = File("play.jsonl");
    Write(options.scriptFile, Press("Canvas/MainPanel/PlayArea", 2.5));
    Run(options);
    const double finish = static_cast<double>(FrameOf("GameManager.LevelFinishAction")) / sim::kFrameRate;
    ASSERT_GT(finish, 2.5);

    std::filesystem::remove_all(options.dataDirectory);
    options.until = sim::Until::Never;
    options.seconds = finish + 6.0;
    Write(options.scriptFile, Press("Canvas/MainPanel/PlayArea", 2.5) +
                                  Press("Canvas/ResultPanel/Select", finish + 2.6) +
                                  Press("Canvas/ResultPanel/BackButton", finish + 3.5));
    const sim::Outcome outcome = Run(options);
    const std::vector<std::string> raises = Raises();
    EXPECT_TRUE(InOrder(
        raises, {"UIController.ShowUIPanelAloneAction:LevelResult",
                 "SoundManager.PlaySomeSoundOnce:RewardPopup", "SoundManager.PlaySomeSoundOnce:ButtonClick",
                 "EnviromentController.PrepareLevelAction", "ZedavavoController.ChangedBoardAction"}))
        << ::testing::PrintToString(raises);
    const auto profile = Profile(outcome);
    EXPECT_EQ(profile["currecyBoard"], 2) << "the unlocked board is selected";
    ASSERT_EQ(profile["availableBoards"].size(), 3u);
    EXPECT_EQ(profile["availableBoards"][2]["boardType"], 2);
    EXPECT_EQ(profile["availableBoards"][2]["isNew"], false);
    EXPECT_EQ(profile["boardInProgress"], 3);
    EXPECT_EQ(profile["boardProgress"], 0);
}

TEST_F(ScreensScenarioTest, AWinAsksToRateAndTheAnswerIsRecordedAndRespected) {
    // When the first level is won, unsteered, and how long the win takes.
    sim::SimOptions options = Options(120.0);
    options.until = sim::Until::Finish;
    options.scriptFile = File("play.jsonl");
    Write(options.scriptFile, Press("Canvas/MainPanel/PlayArea", 2.5));
    Run(options);
    const std::vector<std::string> raises = Raises();
    ASSERT_NE(std::find(raises.begin(), raises.end(), "GameManager.LevelFinishAction:Win"), raises.end())
        << "the first level is won unsteered";
    const double finish = static_cast<double>(FrameOf("GameManager.LevelFinishAction")) / sim::kFrameRate;

    struct Case {
        const char* button;
        const char* result;
        bool rated;
    };
    for (const Case c : {Case{"NotGood", "1", false}, Case{"Rate", "5", true}}) {
        SCOPED_TRACE(c.button);
        std::filesystem::remove_all(options.dataDirectory);
        options.until = sim::Until::Never;
        options.seconds = finish + 45.0;
        // Answer, go on, and win the next level (it is won unsteered too) to see whether it asks again.
        Write(options.scriptFile, Press("Canvas/MainPanel/PlayArea", 2.5) +
                                      Press(std::string("Canvas/RatePopup/") + c.button, finish + 2.6) +
                                      Press("Canvas/ResultPanel/BackButton", finish + 3.5) +
                                      Press("Canvas/MainPanel/PlayArea", finish + 4.5));
        const sim::Outcome outcome = Run(options);
        ASSERT_EQ(outcome.runs.size(), 2u);
        ASSERT_EQ(outcome.runs[1].result, "Win");
        int asked = 0;
        for (const std::string& raise : Raises())
            asked += raise == "UIController.ShowUIPanelAlongAction:PU_RateUs";
        EXPECT_EQ(asked, 1) << "asked after the first win only: answered, or rated, it waits";
        std::vector<sim::Trace::Json> answers;
        for (const auto& line : trace)
            if (line["kind"] == "analytics" && line["event"] == "rate_us")
                answers.push_back(line["parameters"]);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0]["show_reason"], "new_player");
        EXPECT_EQ(answers[0]["rate_result"], c.result);
        const auto profile = Profile(outcome);
        EXPECT_EQ(profile["isRateUs"], c.rated);
        EXPECT_NE(profile["dateLastRateTry"]["value"], 0) << "the attempt's time starts the re-ask delay";
    }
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
