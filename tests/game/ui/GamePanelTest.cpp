/*
 * Drives the in-game panel through its static actions and reads the resulting widgets: the
 * distance bar and text, the level number, the reaction and the tutorial overlay. A test raises an
 * action, lets simulated time pass with Seconds, then checks positions, scales and active flags.
 * The rider's transform reaches the panel through the shared dependencies, while the start and
 * finish arrive with SetPointsLevelsAction. Times add up from one Seconds call to the next, so
 * adding or removing a wait shifts the checks after it.
 */
#include "game/ui/GamePanelController.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "tests/game/ui/ScreensFixture.h"

namespace {

using game::GamePanelController;
using game::UIPanelType;

// Lays out a level 120 units long on the z axis, with a rider that the tests move by hand. The
// three objects belong to the scene; the pointers here only refer to them.
class GamePanelTest : public screens_testing::ScreensFixture {
  protected:
    GamePanelTest() {
        start = &frames.scene.CreateGameObject("Spawn").transform();
        finish = &frames.scene.CreateGameObject("Finish").transform();
        rider = &frames.scene.CreateGameObject("Rider").transform();
        start->SetPosition({0, 0, 0});
        finish->SetPosition({0, 0, 120});
        dependencies.PlayerTransform = *rider;
    }
    GamePanelController& panel() { return *panels.game; }
    // The overlay rests at -700 when put away and at 0 when in view.
    float OverlayY() { return panel().tutorialContaier->anchoredPosition().y; }

    engine::Transform* start = nullptr;
    engine::Transform* finish = nullptr;
    engine::Transform* rider = nullptr;
};

TEST_F(GamePanelTest, TheBarAndTheTextFollowTheDistanceCoveredClampedToTheLevel) {
    // The bar's range comes from the distance between the two points, here 0 to 120.
    GamePanelController::SetPointsLevelsAction.Raise(*start, *finish);
    EXPECT_FLOAT_EQ(panel().sliderProgressBar->minValue(), 0.0f);
    EXPECT_FLOAT_EQ(panel().sliderProgressBar->maxValue(), 120.0f);
    struct Case {
        const char* what;
        engine::Vector3 rider;
        float value;
        const char* text;
    };
    // The cases run in order on one panel, so the last two also show that the bar moves backwards.
    // The bar keeps the fraction while the text rounds: 36.6 gives 37 and 12.4 gives 12. A
    // position 30 behind the start is clamped to 0.
    for (const Case c :
         {Case{"at the spawn point", {0, 0, 0}, 0.0f, "0<color=orange>m</color>"},
          Case{"36.6 m on, off to the side", {0, 0, 36.6f}, 36.6f, "37<color=orange>m</color>"},
          Case{"at the finish", {0, 0, 120}, 120.0f, "120<color=orange>m</color>"},
          Case{"behind the spawn point", {0, 0, -30}, 0.0f, "0<color=orange>m</color>"},
          Case{"back to 12.4 m", {0, 0, 12.4f}, 12.4f, "12<color=orange>m</color>"}}) {
        SCOPED_TRACE(c.what);
        rider->SetPosition(c.rider);
        // The panel picks up the new position when a frame runs, not when the transform changes.
        Seconds(kFrame);
        EXPECT_NEAR(panel().sliderProgressBar->value(), c.value, 1e-3f);
        EXPECT_EQ(panel().progressText->text(), c.text);
    }
}

TEST_F(GamePanelTest, TheBarStaysStillWithoutPointsAndOnceTheLevelIsGone) {
    // The rider is moved before any points are given, so a bar that measured from a default origin
    // would show 50 here.
    rider->SetPosition({0, 0, 50});
    Seconds(kFrame);
    EXPECT_FLOAT_EQ(panel().sliderProgressBar->value(), 0.0f) << "no level has started";
    GamePanelController::SetPointsLevelsAction.Raise(*start, *finish);
    Seconds(kFrame);
    EXPECT_EQ(panel().progressText->text(), "50<color=orange>m</color>");
    // Destruction waits for the end of the frame, so the rider moves to 80 only after that frame
    // has passed. A text still at 50 then shows that the panel stopped measuring.
    frames.scene.Destroy(finish->gameObject());
    Seconds(kFrame);  // destroyed at the end of the frame
    rider->SetPosition({0, 0, 80});
    Seconds(kFrame);
    EXPECT_EQ(panel().progressText->text(), "50<color=orange>m</color>")
        << "the finish belonged to the old level";
}

TEST_F(GamePanelTest, TheLevelNumberIsTheMissionAtTheMomentOfShowing) {
    // Missions count from zero and the label from one, so mission 4 reads as level 5.
    player().SetPlayerCurrentMission(4);
    game::UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Game);
    EXPECT_EQ(panel().levelText->text(), "Level: 5");
    player().SetPlayerCurrentMission(0);
    EXPECT_EQ(panel().levelText->text(), "Level: 5") << "not redrawn while shown";
    game::UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Game);
    EXPECT_EQ(panel().levelText->text(), "Level: 1");
}

TEST_F(GamePanelTest, StartingTheLevelHidesEveryPanel) {
    game::GameManager::LevelStartAction.Raise();
    // Comparing the whole list also proves that exactly one request was made.
    EXPECT_EQ(listener->alone, (std::vector<UIPanelType>{UIPanelType::None}));
}

TEST_F(GamePanelTest, AReactionPopsSettlesAndShrinksAndASecondOneStartsAgainFromNothing) {
    engine::RectTransform& holder = *panel().rectReaction;
    EXPECT_FALSE(holder.gameObject().activeSelf()) << "hidden at creation";
    GamePanelController::ShowReactionAction.Raise();
    EXPECT_TRUE(holder.gameObject().activeSelf());
    // The checks below follow one timeline from the raise: full size 1.3 at 0.4 s, back to 1 by
    // 0.65 s, shrinking just after 0.7 s and gone at about 0.92 s.
    EXPECT_FLOAT_EQ(panel().SequenceReaction().Duration(), 0.7f);
    ASSERT_NE(panel().reactionImage->sprite(), nullptr);
    Seconds(0.4f);
    EXPECT_NEAR(holder.localScale().x, 1.3f, 0.02f);
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(holder.localScale().x, 1.0f) << "settled while it shakes";
    Seconds(0.05f + kFrame);
    EXPECT_LT(holder.localScale().x, 1.0f) << "the shrink follows the pop";
    EXPECT_NEAR(holder.localEulerAngles().z, 0.0f, 0.5f) << "the shake has faded out";
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(holder.localScale().x, 0.0f);
    EXPECT_TRUE(holder.gameObject().activeSelf()) << "the holder stays active at scale 0";

    // Draw the sprites until a second reaction differs from the first: each reaction draws again.
    std::set<std::string> drawn;
    GamePanelController::ShowReactionAction.Raise();
    // Lets the second reaction grow first, so the first restart in the loop has a scale to reset.
    Seconds(0.2f);
    for (int i = 0; i < 20; ++i) {
        GamePanelController::ShowReactionAction.Raise();
        // Read before a frame runs, so the raise itself has to set the scale to zero.
        EXPECT_FLOAT_EQ(holder.localScale().x, 0.0f) << "restarts from nothing";
        // If the sprite were chosen once and kept, the set would hold a single name after twenty
        // raises.
        drawn.insert(panel().reactionImage->sprite()->name);
        Seconds(kFrame);
    }
    EXPECT_GT(drawn.size(), 1u);
    // The last pass of the loop already ran one frame after its raise, so this wait ends 0.4 s
    // after it, at the peak of the pop. An earlier pop still running would pull the scale away
    // from 1.3.
    Seconds(0.4f - kFrame);
    EXPECT_NEAR(holder.localScale().x, 1.3f, 0.02f) << "only the latest pop drives the holder";
}

TEST_F(GamePanelTest, TheTutorialSlidesInWithOneSwingAndOutAgain) {
    engine::RectTransform& overlay = *panel().tutorialContaier;
    EXPECT_FALSE(overlay.gameObject().activeSelf()) << "slid out and put away at creation";
    EXPECT_FLOAT_EQ(OverlayY(), -700.0f);

    GamePanelController::ShowTutorialAction.Raise(true);
    EXPECT_TRUE(dependencies.IsTutorialShow);
    EXPECT_TRUE(overlay.gameObject().activeSelf());
    Seconds(0.7f);
    EXPECT_NEAR(OverlayY(), 0.0f, 0.5f);
    // Taken once the slide has ended, so it counts what keeps running. A second swing added beside
    // the first would raise the count at the same point of the next show.
    const std::size_t oneSwing = engine::Tweens::ActiveCount();
    GamePanelController::ShowTutorialAction.Raise(true);
    Seconds(0.7f);
    EXPECT_EQ(engine::Tweens::ActiveCount(), oneSwing) << "the second show replaced the swing";

    // The swing restarted with the second show: half a swing later the hand is at its far end, a whole
    // swing later back at the start.
    const engine::Vector2 from = panel().handMoveFrom, to = panel().handMoveTo;
    ASSERT_GT(glm::distance(from, to), 100.0f) << "the hand has somewhere to go";
    const float half = panel().handMoveDuration * 0.5f;
    // The swing began with the second show, 0.7 s ago, so that time is taken off. This needs half
    // a swing to last longer than 0.7 s.
    Seconds(half - 0.7f);
    EXPECT_LT(glm::distance(panel().handRectTransform->anchoredPosition(), to), 2.0f);
    Seconds(half);
    EXPECT_LT(glm::distance(panel().handRectTransform->anchoredPosition(), from), 2.0f);

    GamePanelController::ShowTutorialAction.Raise(false);
    EXPECT_FALSE(dependencies.IsTutorialShow);
    // The swing ends within the call, while the overlay itself is put away only after its slide of
    // about 0.6 s.
    EXPECT_FALSE(panel().SequenceTutorial().IsActive());
    Seconds(0.6f + kFrame);
    EXPECT_FALSE(overlay.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(OverlayY(), -700.0f);

    GamePanelController::ShowTutorialAction.Raise(false);
    // Looks once during the time a slide would take and once after it, so a brief reappearance
    // would be caught as well as a lasting one.
    Seconds(0.3f);
    EXPECT_FALSE(overlay.gameObject().activeSelf()) << "hiding again shows nothing";
    Seconds(0.4f);
    EXPECT_FALSE(overlay.gameObject().activeSelf());
}

}  // namespace
