/*
 * Opens the store through the panel manager's action and checks its board cells, its slide in and
 * out, and the camera flights that go with it. Each cell is reduced to a Look, so a whole store
 * can be compared as a short table. The slides take half a second and run on frames, while the
 * camera's arrival comes from the test, so the two can be told apart. Several tests depend on the
 * exact point within a slide at which the next action is raised.
 */
#include "game/ui/StorePanelController.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/ui/BoardView.h"
#include "game/ui/MainPanelController.h"
#include "tests/game/ui/ScreensFixture.h"

namespace {

using game::BoardType;
using game::BoardView;
using game::BoardViewType;
using game::UIPanelType;

class StorePanelTest : public screens_testing::ScreensFixture {
  protected:
    void OpenStore() {
        game::UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Store);
        // Runs past the half-second slide-in, so callers start with a store at rest and a back
        // button that responds.
        Seconds(0.6f);
    }
    BoardView& Cell(int i) { return *panels.store->BoardViews()[static_cast<std::size_t>(i)]; }
    engine::Button& Back() { return *panels.store->buttonBack; }
    bool StoreShown() { return panels.store->panelContainer->gameObject().activeSelf(); }

    // What a player sees on one cell.
    struct Look {
        BoardViewType state;
        bool frame;
        bool badge;
        // Taken from whether the trigger has a click listener, not from how the button looks.
        bool tappable;
        // Compares all four fields, which lets a cell be checked against a table row in one
        // expectation.
        bool operator==(const Look&) const = default;
    };
    Look LookOf(int i) {
        BoardView& c = Cell(i);
        const bool opened = c.containerOpened->gameObject().activeSelf();
        const bool progress = c.containerInProgress->gameObject().activeSelf();
        const bool closed = c.containerClosed->gameObject().activeSelf();
        // The three flags add up as 0 or 1, so both a cell with no layer and one with two layers
        // fail here.
        EXPECT_EQ(opened + progress + closed, 1) << "one state layer per cell";
        return {opened     ? BoardViewType::Opened
                : progress ? BoardViewType::InProgress
                           : BoardViewType::Closed,
                c.openedSelectedImage->enabled(), c.imageNew->enabled(),
                c.buttonTrigger->onClick.ListenerCount() > 0};
    }
    void ExpectLooks(const std::vector<Look>& expected) {
        // A mismatch returns from this helper before the loop could index past the last cell.
        ASSERT_EQ(panels.store->BoardViews().size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(LookOf(static_cast<int>(i)), expected[i]) << "cell " << i;
    }
};

constexpr auto Opened = BoardViewType::Opened;
constexpr auto InProgress = BoardViewType::InProgress;
constexpr auto Closed = BoardViewType::Closed;

TEST_F(StorePanelTest, ANewProfileShowsItsTwoBoardsTheOneBeingEarnedAndTwoLocked) {
    OpenStore();
    // Each row reads state, frame, badge, tappable. The frame marks the board in use, which takes
    // no taps; the other owned board is new and can be tapped; boards not yet owned cannot.
    ExpectLooks({{Opened, true, false, false},
                 {Opened, false, true, true},
                 {InProgress, false, false, false},
                 {Closed, false, false, false},
                 {Closed, false, false, false}});
    EXPECT_EQ(Cell(1).openedImage->sprite()->name, "board_second");
    EXPECT_EQ(Cell(2).inProgressImage->sprite()->name, "board_third");
    EXPECT_FLOAT_EQ(Cell(2).inProgressSlider->value(), 0.0f);
    EXPECT_EQ(Cell(2).inProgressText->text(), "0%");
}

TEST_F(StorePanelTest, ChoosingAnOwnedBoardMovesTheFrameClearsTheBadgeAndChangesTheRider) {
    player().SetBoardProgress(45);
    OpenStore();
    // A copy of the cell pointers made before the tap, so the later comparison can show that the
    // update did not create new cells.
    const auto cells = panels.store->BoardViews();
    Cell(1).buttonTrigger->onClick.Invoke();
    EXPECT_EQ(player().CurrencyBoard(), BoardType::Second);
    EXPECT_FALSE(player().AvailableBoards()[1].IsNew());
    EXPECT_EQ(listener->boardChanges, 1);
    EXPECT_TRUE(listener->sounds.empty()) << "choosing plays no sound";
    ExpectLooks({{Opened, false, false, true},
                 {Opened, true, false, false},
                 {InProgress, false, false, false},
                 {Closed, false, false, false},
                 {Closed, false, false, false}});
    EXPECT_EQ(panels.store->BoardViews(), cells) << "the cells are reused";
    EXPECT_EQ(Cell(2).inProgressText->text(), "45%");
    // The slider works in percent, the same 45 as the text, not in a fraction of 1.
    EXPECT_FLOAT_EQ(Cell(2).inProgressSlider->value(), 45.0f);

    Cell(1).buttonTrigger->onClick.Invoke();  // the current board: nothing happens
    EXPECT_EQ(listener->boardChanges, 1);

    game::UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Main);
    // The second board was the one new board in a fresh profile, so choosing it also puts out the
    // store badge on the main menu.
    EXPECT_FALSE(panels.main->imageNewStore->enabled()) << "no owned board is new any more";
}

TEST_F(StorePanelTest, AnOwnedBoardThatIsAlsoBeingEarnedShowsOpened) {
    // Ownership must win over progress, so the second board stays opened. With progress moved
    // there, the third is neither owned nor being earned and counts as closed.
    player().SetBoardInProgress(BoardType::Second);
    EXPECT_EQ(panels.store->GetBoardViewType(BoardType::Second), Opened);
    EXPECT_EQ(panels.store->GetBoardViewType(BoardType::Third), Closed);
}

TEST_F(StorePanelTest, TheStoreSlidesInWithTheCameraAndTheBackButtonWaitsForItsSlide) {
    // Raised directly instead of through OpenStore, because the checks that follow need the slide
    // at its very start, 400 units below its resting place.
    game::UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Store);
    ASSERT_EQ(listener->cameraTargets.size(), 1u);
    EXPECT_EQ(listener->cameraTargets[0], storeAnchor->position());
    EXPECT_FALSE(listener->cameraArrival) << "no callback for the flight to the store";
    EXPECT_TRUE(StoreShown());
    EXPECT_FLOAT_EQ(panels.store->boardContainer->anchoredPosition().y, -400.0f);
    Seconds(0.25f);
    EXPECT_FALSE(Back().interactable()) << "taps ignored during the slide-in";
    // The second quarter and one more frame make 31 frames in all, just past the 30 of the slide,
    // so rounding in the summed frame times cannot leave it unfinished.
    Seconds(0.25f + kFrame);
    EXPECT_TRUE(Back().interactable());
    EXPECT_FLOAT_EQ(panels.store->boardContainer->anchoredPosition().y, 0.0f);

    // Back: everything hides, the camera flies home, and only its arrival shows the main menu.
    listener->alone.clear();
    Back().onClick.Invoke();
    EXPECT_EQ(listener->sounds.back(), game::SoundType::ButtonClick);
    EXPECT_EQ(listener->alone, (std::vector<UIPanelType>{UIPanelType::None}));
    ASSERT_EQ(listener->cameraTargets.size(), 2u);
    EXPECT_EQ(listener->cameraTargets[1], mainAnchor->position());
    Seconds(0.5f + kFrame);
    EXPECT_FALSE(StoreShown()) << "slid out and put away";
    // The slide-out is over but the camera has not arrived, so a main menu shown by elapsed time
    // rather than by the callback would fail here.
    EXPECT_FALSE(panels.main->panelContainer->gameObject().activeSelf());
    ASSERT_TRUE(listener->cameraArrival);
    listener->cameraArrival();
    EXPECT_EQ(listener->alone.back(), UIPanelType::Main);
    EXPECT_TRUE(panels.main->panelContainer->gameObject().activeSelf());
}

TEST_F(StorePanelTest, ShowingDuringTheSlideOutKeepsTheStoreAndHidingDuringTheSlideInDoesNotStopIt) {
    OpenStore();
    game::UIController::ShowUIPanelAloneAction.Raise(UIPanelType::None);
    // Leaves the slide-out 0.2 s into its half second, so the store is asked for again while it is
    // still moving away.
    Seconds(0.2f);
    game::UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Store);
    // Longer than the rest of the old slide-out, so if that had kept running, it would have hidden
    // the store by now.
    Seconds(0.6f);
    EXPECT_TRUE(StoreShown()) << "the stopped slide-out did not put the store away";
    EXPECT_FLOAT_EQ(panels.store->boardContainer->anchoredPosition().y, 0.0f);

    game::UIController::ShowUIPanelAloneAction.Raise(UIPanelType::None);
    Seconds(0.2f);
    game::UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Store);
    // No frame runs between the two requests, so the slide-in has only just been started when the
    // store is told to hide. The last request has to decide the final state.
    game::UIController::ShowUIPanelAloneAction.Raise(UIPanelType::None);
    Seconds(0.6f);
    EXPECT_FALSE(StoreShown()) << "the slide-out ends hidden though a slide-in ran beside it";
}

}  // namespace
