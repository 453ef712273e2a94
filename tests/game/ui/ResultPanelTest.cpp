/*
 * Raises level results and follows the result panel through its timeline: everything hides, the
 * panel appears after 1.5 s, the progress bar fills for about half a second, and then a new board
 * may be unlocked or the rate popup requested. Finish plays the part of the game flow, and Seconds
 * runs the frames in which the delays and animations advance. The outcome is read from the
 * widgets, the profile and the listener's records. Tests with several cases put a new Player in
 * place first, because unlocked boards and progress would otherwise carry over.
 */
#include "game/ui/ResultPanelController.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/EnviromentController.h"
#include "game/core/GameManager.h"
#include "game/ui/RatePopupController.h"
#include "tests/game/ui/ScreensFixture.h"

namespace {

using game::BoardType;
using game::LevelResult;
using game::UIPanelType;
using game::World;

class ResultPanelTest : public screens_testing::ScreensFixture {
  protected:
    // The game flow's share of a finish: a win advances the mission before the result panel hears of it.
    void Finish(LevelResult result) {
        // The mission index counts from 0, so winning with index 9 in a ten-level world leaves 10,
        // a full bar; a loss leaves the index as it was.
        if (result == LevelResult::Win) player().SetPlayerCurrentMission(player().PlayerCurrentMission() + 1);
        game::GameManager::LevelFinishAction.Raise(result);
    }
    bool Owns(BoardType b) {
        const auto& owned = player().AvailableBoards();
        return std::any_of(owned.begin(), owned.end(),
                           [b](const game::PlayerBoard& p) { return p.Type() == b; });
    }
    // Asks for the state in the hierarchy, so an active popup under a hidden parent does not count
    // as shown.
    bool PopupShown() { return panels.result->containerNewItem->gameObject().activeInHierarchy(); }
    bool PanelShown() { return panels.result->panelContainer->gameObject().activeSelf(); }
};

TEST_F(ResultPanelTest, BoardProgressFollowsThePositionInTheWorld) {
    struct Case {
        const char* what;
        World world;
        int missionBefore;
        LevelResult result;
        int percent;
        bool unlocks;
    };
    // The percentage is a whole-number share per level times the mission index after the finish.
    // Ten levels give 10 each, so index 9 shows 90. Fifteen give 6, since 100 / 15 is cut to 6,
    // and 15 x 6 stops at 90. Twenty give 5, so index 19 comes to 95, which is expected to be
    // treated as 100 and to unlock.
    const Case cases[] = {
        {"10 levels, 9th won", World::First, 8, LevelResult::Win, 90, false},
        {"10 levels, 10th won", World::First, 9, LevelResult::Win, 100, true},
        {"10 levels, a loss on the 4th", World::First, 3, LevelResult::Lose, 30, false},
        {"15 levels, 15th won: 6 per level peaks at 90", World::Second, 14, LevelResult::Win, 90, false},
        {"20 levels, 19th won: 95 counts as full", World::Third, 18, LevelResult::Win, 100, true},
        {"20 levels, a loss on the 20th", World::Third, 19, LevelResult::Lose, 100, true},
        {"20 levels, 20th won", World::Third, 19, LevelResult::Win, 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player() = game::Player();
        player().SetPlayerWorld(c.world);
        player().SetPlayerCurrentMission(c.missionBefore);
        Finish(c.result);
        // Long enough for the delay, the filling of the bar and an unlock popup to be over, so the
        // checks see final values.
        Seconds(3.0f);
        EXPECT_EQ(panels.result->progressText->text(), std::to_string(c.percent) + "%");
        EXPECT_FLOAT_EQ(panels.result->progressImage->fillAmount(), static_cast<float>(c.percent) / 100.0f);
        EXPECT_EQ(Owns(BoardType::Third), c.unlocks);
        EXPECT_EQ(PopupShown(), c.unlocks);
        // A fresh profile owns the first two boards and is earning the third. A full bar therefore
        // hands over the third and starts the fourth at 0, while a partial bar leaves the third in
        // progress with its percentage stored.
        if (c.unlocks) {
            EXPECT_EQ(player().BoardInProgress(), BoardType::Fourth) << "the next unowned board, from 0";
            EXPECT_EQ(player().BoardProgress(), 0);
            EXPECT_EQ(panels.result->imageNewItem->sprite()->name, "board_third");
            EXPECT_EQ(listener->sounds.back(), game::SoundType::RewardPopup);
        } else {
            EXPECT_EQ(player().BoardInProgress(), BoardType::Third);
            EXPECT_EQ(player().BoardProgress(), c.percent);
        }
        // Pressed in every case, so that a popup opened by an unlock is gone before the next case
        // begins.
        panels.result->buttonCloseNewItem->onClick.Invoke();
        Seconds(0.1f);
    }
}

TEST_F(ResultPanelTest, TheResultAppearsAfterOneAndAHalfSecondsAndTheBarFillsFromNothing) {
    player().SetPlayerCurrentMission(4);
    // Set before the finish is raised, because the coin text is checked straight after the event,
    // with no frame run in between.
    dependencies.RewardedCoins = 165;
    Finish(LevelResult::Win);
    EXPECT_EQ(listener->alone, (std::vector<UIPanelType>{UIPanelType::None}));
    EXPECT_EQ(panels.result->resultText->text(), "Win");
    EXPECT_EQ(panels.result->coinsText->text(), "x165");
    EXPECT_EQ(panels.result->levelText->text(), "5") << "the level just won, 1-based";
    EXPECT_TRUE(panels.result->winParticles->activeSelf());
    // 1.45 s is 87 frames and the next 0.1 s adds 6, so the two checks lie on either side of frame
    // 90, the 1.5 s mark.
    Seconds(1.45f);
    EXPECT_FALSE(PanelShown());
    Seconds(0.1f);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(listener->alone.back(), UIPanelType::LevelResult);
    // The final value is 50%, index 5 of 10 levels, so anything below half shows that the bar is
    // still on its way.
    EXPECT_LT(panels.result->progressImage->fillAmount(), 0.5f);
    EXPECT_EQ(panels.result->progressImage->sprite()->name, "board_third") << "the board in progress";
    Seconds(1.0f);
    EXPECT_EQ(panels.result->progressText->text(), "50%");

    // The same panel is used again without a new profile, so text, particles, sprite or bar values
    // left from the win would show up here. The index stays 5, which a win displayed as level 5
    // and a loss displays as level 6.
    Finish(LevelResult::Lose);
    EXPECT_EQ(panels.result->resultText->text(), "Lose");
    EXPECT_EQ(panels.result->levelText->text(), "6") << "a loss does not advance: the level played again";
    EXPECT_FALSE(panels.result->winParticles->activeSelf());
    EXPECT_EQ(panels.result->imageResult->sprite()->name, "result_lose");
    // Stops just short of the delay, then the loop goes on frame by frame, so the checks below
    // read the bar in the first frame that shows the panel, before it has had time to grow.
    Seconds(1.45f);
    while (!PanelShown()) Seconds(kFrame);
    EXPECT_LT(std::stoi(panels.result->progressText->text()), 10) << "the percentage counts again from 0";
    EXPECT_LT(panels.result->progressImage->fillAmount(), 0.1f) << "and the bar fills again from nothing";
    Seconds(1.0f);
    EXPECT_EQ(panels.result->progressText->text(), "50%") << "a loss shows the same value as before";
}

TEST_F(ResultPanelTest, SelectTakesTheNewBoardAndCloseKeepsTheOldOne) {
    for (const bool select : {true, false}) {
        SCOPED_TRACE(select ? "select" : "close");
        player() = game::Player();
        // Index 9 of 10 levels: the win fills the bar and offers the third board.
        player().SetPlayerCurrentMission(9);
        Finish(LevelResult::Win);
        Seconds(2.2f);
        ASSERT_TRUE(PopupShown());
        (select ? panels.result->buttonSelectNewItem : panels.result->buttonCloseNewItem)->onClick.Invoke();
        EXPECT_FALSE(PopupShown());
        EXPECT_EQ(player().CurrencyBoard(), select ? BoardType::Third : BoardType::First);
        // A newly unlocked board is added at the end of the owned list. Selecting it clears its
        // new mark; closing the popup leaves the mark in place, along with the board used before.
        EXPECT_EQ(player().AvailableBoards().back().IsNew(), !select);
        EXPECT_EQ(listener->sounds.back(), game::SoundType::ButtonClick);
    }
}

TEST_F(ResultPanelTest, OnceEveryBoardIsOwnedAFullBarUnlocksNothing) {
    // These five are the fixture's whole catalogue, so there is no unowned board left to move on
    // to. The finish must neither add a second entry for the fifth board nor change the board in
    // progress.
    player().SetAvailableBoards({{BoardType::First, false},
                                 {BoardType::Second, false},
                                 {BoardType::Third, false},
                                 {BoardType::Fourth, false},
                                 {BoardType::Fifth, false}});
    player().SetBoardInProgress(BoardType::Fifth);
    player().SetPlayerCurrentMission(9);
    Finish(LevelResult::Win);
    Seconds(3.0f);
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(player().AvailableBoards().size(), 5u);
    EXPECT_EQ(player().BoardInProgress(), BoardType::Fifth);
    EXPECT_EQ(panels.result->progressImage->sprite()->name, "board_fifth");
}

TEST_F(ResultPanelTest, ASelectedBoardStillInProgressIsTakenWithoutOfferAndProgressMovesOn) {
    // Only a hand-edited save selects a board it does not own; its bar must not stay stuck at 100%.
    player().SetCurrencyBoard(BoardType::Third);
    player().SetPlayerCurrentMission(9);
    Finish(LevelResult::Win);
    Seconds(3.0f);
    EXPECT_TRUE(Owns(BoardType::Third));
    // The board is already the one in use, so there is nothing to offer; it still has to join the
    // owned list for progress to reach the fourth.
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(player().BoardInProgress(), BoardType::Fourth);
}

TEST_F(ResultPanelTest, BackPreparesTheNextLevelAndRefreshesTheBoard) {
    // Counts how often a level preparation is requested. It unsubscribes in OnDisable because the
    // fixture's destructor expects no listener to remain on any channel.
    struct Prepares : engine::Component {
        int count = 0;
        void Prepare() { ++count; }
        void OnEnable() override {
            game::EnviromentController::PrepareLevelAction.Subscribe(*this, &Prepares::Prepare);
        }
        void OnDisable() override {
            game::EnviromentController::PrepareLevelAction.Unsubscribe(*this, &Prepares::Prepare);
        }
    };
    Prepares& prepares = frames.scene.CreateGameObject("Prepares").AddComponent<Prepares>();
    Finish(LevelResult::Lose);
    Seconds(1.6f);
    panels.result->backButton->onClick.Invoke();
    EXPECT_EQ(prepares.count, 1);
    EXPECT_EQ(listener->boardChanges, 1);
    EXPECT_EQ(listener->sounds.back(), game::SoundType::ButtonClick);
}

TEST_F(ResultPanelTest, AWinAsksToRateOnceTheBarHasFilledWhenThePolicyAllows) {
    struct Case {
        const char* what;
        int missionBefore;
        LevelResult result;
        bool rated;
        bool goesOnAtOnce;  // leaves the result before its bar has filled
        bool asks;
    };
    // Finish adds one on a win, so -1 gives the panel index 0, below the level for asking, while 3
    // gives 4, which is high enough. The case that goes on to the menu passes the same policy and
    // differs only in leaving early.
    for (const Case c : {Case{"a win", 3, LevelResult::Win, false, false, true},
                         Case{"a loss", 3, LevelResult::Lose, false, false, false},
                         Case{"already rated", 3, LevelResult::Win, true, false, false},
                         Case{"below the level to ask", -1, LevelResult::Win, false, false, false},
                         Case{"gone on to the menu", 3, LevelResult::Win, false, true, false}}) {
        SCOPED_TRACE(c.what);
        player() = game::Player();
        player().SetIsRateUs(c.rated);
        player().SetPlayerCurrentMission(c.missionBefore);
        listener->along.clear();
        Finish(c.result);
        // The bar is full at about 2 s, the 1.5 s delay plus the filling. This check falls at 1.9
        // s and the next at 2.1 s, so the question has to arrive between them.
        Seconds(1.9f);
        EXPECT_TRUE(listener->along.empty()) << "not before the bar has filled";
        // The level preparation after the back button shows the menu alone.
        if (c.goesOnAtOnce) game::UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Main);
        Seconds(0.2f);
        EXPECT_EQ(listener->along == std::vector<UIPanelType>{UIPanelType::PU_RateUs}, c.asks);
        EXPECT_EQ(panels.rateUs->panelContainer->gameObject().activeSelf(), c.asks);
        if (c.asks) {
            EXPECT_TRUE(PanelShown()) << "the popup comes over the result";
        }
        // Puts the popup away directly rather than through a button, so the next case starts with
        // it hidden.
        panels.rateUs->Hide();
    }
}

TEST_F(ResultPanelTest, AfterAnUnlockTheRateQuestionWaitsForThePopup) {
    player().SetPlayerCurrentMission(9);
    Finish(LevelResult::Win);
    Seconds(3.0f);
    // At 3 s the bar has long been full and a plain win would have asked by now; here the open
    // unlock popup holds the question back until it is answered.
    EXPECT_TRUE(listener->along.empty());
    panels.result->buttonSelectNewItem->onClick.Invoke();
    EXPECT_EQ(listener->along, (std::vector<UIPanelType>{UIPanelType::PU_RateUs}));
}

}  // namespace
