/*
 * Checks the main menu: the row of level marks, the world pictures, the marker for new boards, the
 * store button and the play area. Tests set the player's world and mission first and then request
 * the main panel, because the panel reads the profile when it is shown. Completed and current
 * marks pop in turn, so a test either waits for the pops to end or looks in the middle of them.
 * Buttons and pointer events are judged by the requests, sounds and level starts they cause.
 */
#include "game/ui/MainPanelController.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/core/GameManager.h"
#include "tests/game/ui/ScreensFixture.h"

namespace {

using game::UIPanelType;
using game::World;

class MainPanelTest : public screens_testing::ScreensFixture {
  protected:
    // The longest row of pops in these tests has 15 marks at 0.15 s each, 2.25 s in all, well
    // within the wait.
    void ShowMain() {
        game::UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Main);
        Seconds(5.0f);  // every pop of the bar has ended
    }
    // The picture sits on the same object as the mark's layout element; the result is dereferenced
    // unchecked, so a mark without one must not be passed.
    engine::Image& MarkImage(std::size_t i) {
        return *panels.main->levelBarMarks[i]->GetComponent<engine::Image>();
    }
    const std::string& SpriteName(const engine::Image* image) { return image->sprite()->name; }
};

TEST_F(MainPanelTest, TheLevelBarShowsWhereThePlayerStandsInTheWorld) {
    struct Case {
        const char* what;
        World world;
        int mission;
        int levels;
    };
    // One panel serves all the cases, with 10, 10, 20 and then 15 levels, so marks have to be
    // switched on again as well as off.
    for (const Case c :
         {Case{"a fresh profile", World::First, 0, 10}, Case{"the last level", World::First, 9, 10},
          Case{"the middle of a long world", World::Third, 12, 20},
          Case{"the last of 15", World::Second, 14, 15}}) {
        SCOPED_TRACE(c.what);
        player().SetPlayerWorld(c.world);
        player().SetPlayerCurrentMission(c.mission);
        ShowMain();
        game::MainPanelController& main = *panels.main;
        // The loop below indexes up to 19, so a shorter row must end the test here.
        ASSERT_EQ(main.levelBarMarks.size(), 20u) << "as many marks as the largest world has levels";
        for (int i = 0; i < 20; ++i) {
            engine::LayoutElement& mark = *main.levelBarMarks[static_cast<std::size_t>(i)];
            EXPECT_EQ(mark.gameObject().activeSelf(), i < c.levels) << "mark " << i;
            if (i >= c.levels) continue;
            // For mission 12 of 20, marks 0 to 11 are completed, 12 is current and 13 to 19 keep
            // the default colour.
            const engine::Color expected = i < c.mission    ? main.compliteLevelMark
                                           : i == c.mission ? main.currencyLevelMark
                                                            : main.defaultLevelMark;
            EXPECT_EQ(MarkImage(static_cast<std::size_t>(i)).color(), expected) << "mark " << i;
            // Completed marks grow too but settle back to 96, and only the current one stays at
            // 112.
            EXPECT_FLOAT_EQ(mark.preferredHeight(), i == c.mission ? 112.0f : 96.0f) << "mark " << i;
        }
        // The prize changes parent with the world: with 15 levels it hangs on mark 14, and its
        // offset of zero is relative to that mark.
        EXPECT_EQ(main.prizeImage->parent(),
                  &main.levelBarMarks[static_cast<std::size_t>(c.levels - 1)]->transform())
            << "the prize sits over the world's last mark";
        EXPECT_FLOAT_EQ(main.prizeImage->anchoredPosition().x, 0.0f);
        // After the third world the order wraps round to the first.
        const World next =
            c.world == World::Third ? World::First : static_cast<World>(static_cast<int>(c.world) + 1);
        EXPECT_EQ(SpriteName(main.imageCurrencyWorld), content::GameSprites::WorldSprite(c.world));
        EXPECT_EQ(SpriteName(main.imageNextWorld), content::GameSprites::WorldSprite(next));
    }
}

TEST_F(MainPanelTest, HighlightedMarksPopOneAfterAnotherFromTheStartOfTheBar) {
    player().SetPlayerCurrentMission(3);
    // Raised directly, since ShowMain would wait until the pops are over.
    game::UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Main);
    EXPECT_FLOAT_EQ(panels.main->SequenceLevelBar().Duration(), 4 * 0.15f)
        << "three completed marks and the current";
    // Each mark starts 0.15 s after the one before, so at 0.2 s the second is 0.05 s into its
    // growth and the fourth, due at 0.45 s, has not moved.
    Seconds(0.15f + 0.05f);  // the first mark has grown and is settling; the second is growing
    EXPECT_LT(panels.main->levelBarMarks[0]->preferredHeight(), 112.0f);
    EXPECT_GT(panels.main->levelBarMarks[1]->preferredHeight(), 96.0f);
    EXPECT_FLOAT_EQ(panels.main->levelBarMarks[3]->preferredHeight(), 96.0f)
        << "the current mark has not begun";
}

TEST_F(MainPanelTest, EqualColoursGiveEveryMarkItsHeightAtOnce) {
    game::MainPanelController& main = *panels.main;
    // With all three colours equal no mark stands out, so the sequence stays empty and the heights
    // must be right without a frame being run.
    main.compliteLevelMark = main.currencyLevelMark = main.defaultLevelMark;
    player().SetPlayerCurrentMission(2);
    game::UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Main);
    EXPECT_FLOAT_EQ(main.SequenceLevelBar().Duration(), 0.0f);
    EXPECT_FLOAT_EQ(main.levelBarMarks[2]->preferredHeight(), 112.0f);
    EXPECT_FLOAT_EQ(main.levelBarMarks[1]->preferredHeight(), 96.0f);
}

TEST_F(MainPanelTest, TheNewMarkerFollowsTheOwnedBoardsAndTheStoreButtonOpensTheStore) {
    ShowMain();
    EXPECT_TRUE(panels.main->imageNewStore->enabled()) << "a fresh profile's second board is new";
    // The loop takes references, so it changes the player's own boards. The marker follows only
    // when the panel is shown again.
    for (game::PlayerBoard& b : player().AvailableBoards()) b.SetIsNew(false);
    ShowMain();
    EXPECT_FALSE(panels.main->imageNewStore->enabled());
    EXPECT_TRUE(panels.main->imageNewStore->gameObject().activeSelf()) << "only the image is switched";

    // Removes the requests for the main panel that ShowMain recorded, so the list holds just what
    // the button asks for.
    listener->alone.clear();
    panels.main->buttonStore->onClick.Invoke();
    EXPECT_EQ(listener->sounds.back(), game::SoundType::ButtonClick);
    EXPECT_EQ(listener->alone, (std::vector<UIPanelType>{UIPanelType::Store}));
}

TEST_F(MainPanelTest, TheLevelStartsOnPointerDownInThePlayArea) {
    // Counts level starts and listens only while enabled.
    struct Starts : engine::Component {
        int count = 0;
        void Started() { ++count; }
        void OnEnable() override { game::GameManager::LevelStartAction.Subscribe(*this, &Starts::Started); }
        void OnDisable() override {
            game::GameManager::LevelStartAction.Unsubscribe(*this, &Starts::Started);
        }
    };
    Starts& starts = frames.scene.CreateGameObject("Starts").AddComponent<Starts>();
    ShowMain();
    engine::PointerEventData e;
    panels.main->eventTriggerPlay->OnPointerDown(e);
    EXPECT_EQ(starts.count, 1);
    // The list has not been cleared in this test, so showing the menu has made no sound either.
    EXPECT_TRUE(listener->sounds.empty()) << "no click sound";
    // Completes the tap. A start bound to release or click as well would push the count above one.
    panels.main->eventTriggerPlay->OnPointerUp(e);
    panels.main->eventTriggerPlay->OnPointerClick(e);
    EXPECT_EQ(starts.count, 1) << "only the touch down starts";
}

}  // namespace
