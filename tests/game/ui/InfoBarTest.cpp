/*
 * Drives the info bar through the same events and button clicks the game uses, and checks its coin
 * counter, settings dialog, render scale choice and coin flight. The screens fixture supplies the
 * panels, the player profile, the preferences store and a listener that records sounds. Raising a
 * panel event shows or hides the bar; changes in the dialog take effect only on save, and closing
 * drops them. Animations advance only while a test runs time, so what is asserted without a wait
 * must have happened inside the call itself.
 */
#include "game/ui/InfoBarController.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderSettings.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ui/RenderScaleChoice.h"
#include "tests/game/ui/ScreensFixture.h"

namespace {

using game::InfoBarController;
using game::SoundType;
using game::UIPanelType;

// Records the requests for continuous sounds (the melody).
struct Melody : engine::Component {
    // Counts requests for the main melody only; the comparison adds 1 for that type and 0 for
    // others.
    int requests = 0;
    void Play(SoundType type, std::function<bool()>) { requests += type == SoundType::MainMelody; }
    void OnEnable() override { game::SoundManager::PlaySomeSoundContinuous.Subscribe(*this, &Melody::Play); }
    void OnDisable() override {
        // Matches the subscription in OnEnable, so the static event does not keep calling a
        // component that has been switched off.
        game::SoundManager::PlaySomeSoundContinuous.Unsubscribe(*this, &Melody::Play);
    }
};

class InfoBarTest : public screens_testing::ScreensFixture {
  protected:
    InfoBarController& bar() { return *panels.infoBar; }
    bool BarShown() { return bar().container->gameObject().activeSelf(); }
    bool SettingsOpen() { return bar().settingsPanel->gameObject().activeSelf(); }
    // Counts since the listener's list was last cleared, not since the last call, so tests that
    // count a second time clear it first.
    int Clicks() {
        return static_cast<int>(
            std::count(listener->sounds.begin(), listener->sounds.end(), SoundType::ButtonClick));
    }
    // Shows the main menu first, because the bar with its settings button is visible there, then
    // waits 0.4 s to outlast the 0.3 s opening.
    void OpenSettings() {
        game::UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Main);
        bar().settingsButton->onClick.Invoke();
        Seconds(0.4f);
    }
    engine::Vector3 CounterScale() { return bar().currencySoft->transform().localScale(); }
    // The coin objects are reused between flights; an active one is still in the air.
    int ActiveCoins() {
        return static_cast<int>(std::count_if(bar().AnimsList().begin(), bar().AnimsList().end(),
                                              [](auto* c) { return c->gameObject().activeSelf(); }));
    }
    // A flight whose coins all start on the target: each ends in the same call.
    void FlightOnTarget() {
        // Removes the scatter around the starting point, and stays at zero for later flights in
        // the same test.
        bar().deltaPosition = 0.0f;
        InfoBarController::ShowMoneyAnimationAction.Raise(bar().animTarget->position());
    }
};

TEST_F(InfoBarTest, OnlyTheMainMenuAndTheStoreShowTheBarWithAFreshCounter) {
    struct Case {
        UIPanelType type;
        bool shown;
    };
    int coins = 0;
    // The main menu and the store each come up again after a hidden panel, so showing the bar a
    // second time is covered too.
    for (const Case c :
         {Case{UIPanelType::Main, true}, Case{UIPanelType::None, false}, Case{UIPanelType::Store, true},
          Case{UIPanelType::Game, false}, Case{UIPanelType::Main, true},
          Case{UIPanelType::LevelResult, false}, Case{UIPanelType::Store, true},
          Case{UIPanelType::Promo, false}, Case{UIPanelType::PU_RateUs, false}}) {
        SCOPED_TRACE(ToString(c.type));
        // Spoils the button and, below, the text before every event, so a pass proves that showing
        // the bar restores them.
        bar().settingsButton->SetInteractable(false);
        coins += 1234;
        player().ChangeCoins(1234);
        // Comes after the coin change, which rewrites the text by itself; only the panel event can
        // now replace it.
        bar().currencySoft->SetText("stale");
        game::UIController::ShowUIPanelAloneAction.Raise(c.type);
        EXPECT_EQ(BarShown(), c.shown);
        if (c.shown) {
            EXPECT_TRUE(bar().settingsButton->interactable());
            // The total grows on hidden panels as well: the store's first turn is the third case,
            // so it must read $3,702.
            EXPECT_EQ(bar().currencySoft->text(), "$" + engine::NumberFormat::Format(coins, "#,0"));
        }
    }
}

TEST_F(InfoBarTest, TheCounterIsFormattedAndFollowsTheCoinsWhileHidden) {
    game::UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Main);
    EXPECT_EQ(bar().currencySoft->text(), "$0");
    game::UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Game);
    struct Case {
        int change;
        const char* text;
    };
    // The changes add up to 7, 1,000, 12,345 and 2,000,000, covering the point where the first
    // separator appears and a number with two of them.
    for (const Case c :
         {Case{7, "$7"}, Case{993, "$1,000"}, Case{11345, "$12,345"}, Case{1'987'655, "$2,000,000"}}) {
        player().ChangeCoins(c.change);
        // No time runs in between, so the counter must be rewritten within the coin change itself.
        EXPECT_EQ(bar().currencySoft->text(), c.text);
    }
    EXPECT_FALSE(BarShown());
}

TEST_F(InfoBarTest, TheSettingsDialogOpensAndClosesInTheInteractionTime) {
    EXPECT_FALSE(SettingsOpen()) << "closed at creation";
    EXPECT_FLOAT_EQ(bar().settingsContainer->localScale().x, 0.0f);
    game::UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Main);
    bar().settingsButton->onClick.Invoke();
    EXPECT_EQ(Clicks(), 1);
    EXPECT_TRUE(SettingsOpen());
    EXPECT_TRUE(bar().backgroundImage->gameObject().activeSelf());
    // Half of the 0.3 s opening. The wide bounds check that the scale is on its way without fixing
    // the easing curve.
    Seconds(0.15f);
    EXPECT_GT(bar().settingsContainer->localScale().x, 0.1f);
    EXPECT_LT(bar().settingsContainer->localScale().x, 0.95f);
    // The extra frame allows for the animation finishing on the frame after its nominal end.
    Seconds(0.15f + kFrame);
    EXPECT_FLOAT_EQ(bar().settingsContainer->localScale().x, 1.0f);
    bar().closeSettingsButton->onClick.Invoke();
    Seconds(0.25f);
    EXPECT_TRUE(SettingsOpen()) << "still closing";
    Seconds(0.05f + kFrame);
    EXPECT_FALSE(SettingsOpen());
    EXPECT_FALSE(bar().backgroundImage->gameObject().activeSelf());
}

TEST_F(InfoBarTest, CloseDiscardsTheTogglesAndSaveAppliesAndWritesThemAtOnce) {
    Melody& melody = frames.scene.CreateGameObject("Melody").AddComponent<Melody>();
    OpenSettings();
    const int savesBefore = prefs->saveCount();

    bar().musicButton->SetIsOn(false);
    bar().vibrationButton->SetIsOn(false);
    // Setting a toggle from code clicks just as a press does: 1 + 2 = 3.
    EXPECT_EQ(Clicks(), 3) << "the settings button and one per toggle";
    bar().closeSettingsButton->onClick.Invoke();
    Seconds(0.4f);
    EXPECT_TRUE(player().IsMusicOn());
    EXPECT_TRUE(game::SoundManager::CanPlayMusic);
    EXPECT_EQ(prefs->saveCount(), savesBefore) << "close saves nothing";

    // Restarts the click count for the second opening.
    listener->sounds.clear();
    OpenSettings();
    EXPECT_TRUE(bar().musicButton->isOn()) << "reopening shows the profile again";
    EXPECT_TRUE(bar().vibrationButton->isOn());
    EXPECT_EQ(Clicks(), 3) << "the settings button and one click per toggle that changed back";
    bar().saveButton->onClick.Invoke();
    // Reopening had set the toggles back to the profile, so this save writes music on.
    EXPECT_TRUE(player().IsMusicOn()) << "the discarded toggle stays discarded";
    EXPECT_EQ(melody.requests, 1) << "music on: the melody is asked for (the sound manager ignores a repeat)";

    // Reopens straight after the save, without waiting for the dialog to finish closing.
    OpenSettings();
    bar().musicButton->SetIsOn(false);
    bar().soundButton->SetIsOn(false);
    bar().vibrationButton->SetIsOn(false);
    melody.requests = 0;
    bar().saveButton->onClick.Invoke();
    EXPECT_FALSE(player().IsMusicOn());
    EXPECT_FALSE(player().IsSoundOn());
    EXPECT_FALSE(player().IsVibrationcOn());
    EXPECT_FALSE(game::SoundManager::CanPlayMusic);
    EXPECT_FALSE(game::SoundManager::CanPlaySounds);
    EXPECT_FALSE(game::VibrationController::CanVibration);
    EXPECT_EQ(melody.requests, 0);
    // One for each of the two saves so far; the earlier close added none.
    EXPECT_EQ(prefs->saveCount(), savesBefore + 2);
    EXPECT_EQ(engine::Prefs::GetString(playerStorage.playerPrefsSaveString), player().ToJson())
        << "written at once";
    // Lets the closing animation finish before the dialog is checked and opened again.
    Seconds(0.4f);
    EXPECT_FALSE(SettingsOpen());

    OpenSettings();
    bar().musicButton->SetIsOn(true);
    bar().saveButton->onClick.Invoke();
    EXPECT_EQ(melody.requests, 1) << "music switched back on starts the melody";
    EXPECT_TRUE(game::SoundManager::CanPlayMusic);
}

// The button cycles from automatic through 100%, 75%, 50% and 25% back to automatic. Stepping
// changes only the label; the settings and the stored key change on save. The automatic label also
// shows the scale currently in force.
TEST_F(InfoBarTest, TheRenderScaleButtonStepsThroughTheChoicesAndSaveKeepsItBesideTheProfile) {
    engine::RenderSettings& settings = engine::RenderSettings::current();
    ASSERT_TRUE(settings.automaticRenderScale) << "nothing stored: automatic";
    settings.renderScale = 0.5f;  // where the governor took it
    const auto label = [this] { return bar().renderScaleLabel->text(); };
    const auto step = [this](int times) {
        for (int i = 0; i < times; ++i) bar().renderScaleButton->onClick.Invoke();
    };
    OpenSettings();
    EXPECT_EQ(label(), "AUTO 50%");
    step(1);
    EXPECT_EQ(label(), "100%");
    step(1);
    EXPECT_EQ(label(), "75%");
    bar().closeSettingsButton->onClick.Invoke();
    Seconds(0.4f);
    EXPECT_TRUE(settings.automaticRenderScale) << "close discards";
    // Still the value set at the start, although the label had moved on to 75%.
    EXPECT_EQ(settings.renderScale, 0.5f);
    EXPECT_FALSE(engine::Prefs::HasKey(game::RenderScaleChoice::kPrefsKey));

    OpenSettings();
    EXPECT_EQ(label(), "AUTO 50%") << "reopening shows the choice in force";
    // Counts from automatic again: 100%, then 75%.
    step(2);
    bar().saveButton->onClick.Invoke();
    EXPECT_FALSE(settings.automaticRenderScale);
    EXPECT_EQ(settings.renderScale, 0.75f);
    EXPECT_EQ(engine::Prefs::GetString(game::RenderScaleChoice::kPrefsKey), "75");
    EXPECT_EQ(engine::Prefs::GetString(playerStorage.playerPrefsSaveString), player().ToJson())
        << "the profile's save text is the profile's alone";
    Seconds(0.4f);

    OpenSettings();
    EXPECT_EQ(label(), "75%");
    step(3);  // 50%, 25%, automatic
    // The saved 75% is still in force until the next save, so it appears beside the automatic
    // choice.
    EXPECT_EQ(label(), "AUTO 75%");
    bar().saveButton->onClick.Invoke();
    EXPECT_TRUE(settings.automaticRenderScale);
    EXPECT_EQ(settings.renderScale, 1.0f) << "the governor starts again from the full scale";
    EXPECT_EQ(engine::Prefs::GetString(game::RenderScaleChoice::kPrefsKey), "auto");
}

TEST(RenderScaleChoiceTest, TheStoredTextIsReadBackAndAnythingElseIsAutomatic) {
    // The store is shared by the whole process, so the one in use is kept here and put back at the
    // end.
    auto previous = engine::Prefs::Use(nullptr);
    struct Case {
        const char* stored;  // null: nothing stored
        // Valid texts are whole percentages among the button's choices: "25" gives 0.25, while
        // "0.25" and "60" fall back to automatic.
        float fixed;         // 0: automatic
    } cases[] = {{nullptr, 0.0f}, {"auto", 0.0f}, {"100", 1.0f}, {"25", 0.25f},
                 {"0.25", 0.0f},  {"60", 0.0f},   {"", 0.0f},    {"banana", 0.0f}};
    for (const Case& c : cases) {
        // Clears the previous case's text, which the case with nothing stored would otherwise
        // read.
        engine::Prefs::DeleteKey(game::RenderScaleChoice::kPrefsKey);
        if (c.stored) engine::Prefs::SetString(game::RenderScaleChoice::kPrefsKey, c.stored);
        EXPECT_EQ(game::RenderScaleChoice::Load().fixed(), c.fixed) << (c.stored ? c.stored : "(none)");
    }
    engine::Prefs::Use(std::move(previous));
}

TEST_F(InfoBarTest, CoinsFlyToTheTargetAndTheCounterSwellsOnceWhileTheIconShakes) {
    // Taken before the flight, as the shake must bring the icon back to exactly this place.
    const engine::Vector2 rest = bar().coinShakeRect->anchoredPosition();
    const engine::Vector3 target = bar().animTarget->position();
    InfoBarController::ShowMoneyAnimationAction.Raise(target + engine::Vector3(0, -600, 0));
    EXPECT_EQ(ActiveCoins(), 5) << "all coins start together";
    for (auto* coin : bar().AnimsList())
        EXPECT_LE(glm::distance(coin->position(), target + engine::Vector3(0, -600, 0)), 150.0f * 1.5f);
    // The limit of 225 units around the start is well short of the 600 to the target, so a coin
    // beginning at the wrong end would fail.
    Seconds(0.08f);
    EXPECT_EQ(ActiveCoins(), 5) << "no coin flies faster than 0.1 s";
    bool swelled = false;
    // The cap of 60 frames, one second, makes a coin that never lands fail the test instead of
    // hanging it.
    for (int frame = 0; frame < 60 && ActiveCoins() > 0; ++frame) {
        Seconds(kFrame);
        // Remembered across frames, because the counter may be back at rest by the time the last
        // coin lands.
        swelled = swelled || CounterScale().x > 1.05f;
        for (auto* coin : bar().AnimsList()) {
            if (coin->gameObject().activeSelf()) {
                EXPECT_LT(coin->localScale().x, 1.0f) << "coins shrink in flight";
            }
        }
    }
    EXPECT_EQ(ActiveCoins(), 0) << "every coin has arrived within 0.9 s";
    EXPECT_TRUE(swelled);
    // Time for the last swell and shake to settle before the exact comparisons.
    Seconds(0.3f);
    EXPECT_EQ(CounterScale(), engine::Vector3(1.0f)) << "an uncancelled swell ends exactly at rest";
    EXPECT_EQ(bar().coinShakeRect->anchoredPosition(), rest);
    EXPECT_NEAR(bar().coinShakeRect->localEulerAngles().z, 0.0f, 0.01f);
}

TEST_F(InfoBarTest, CoinsArrivingTogetherSwellTogetherAndLateCoinsStartNoSecondSwell) {
    // One swell moves the counter by (1.2 - 1) x (1/60) / 0.1 in its first frame; five together move it
    // further.
    const float oneSwellFirstFrame = 1.0f + 0.2f * (kFrame / 0.1f);
    // One swell alone would reach about 1.033 after a frame, so the check below asks for more than
    // 1.053.
    FlightOnTarget();
    EXPECT_EQ(ActiveCoins(), 0) << "coins on the target end in the same call";
    EXPECT_EQ(CounterScale(), engine::Vector3(1.0f));
    Seconds(kFrame);
    EXPECT_GT(CounterScale().x, oneSwellFirstFrame + 0.02f) << "five swells drive the counter at once";

    FlightOnTarget();  // arrives while the counter is swelling
    Seconds(0.2f);
    EXPECT_EQ(CounterScale(), engine::Vector3(1.0f)) << "the late coins started no swell of their own";
    const engine::Vector2 rest = bar().coinShakeRect->anchoredPosition();
    // The icon is sampled twice, 0.2 s apart; a shake started by the late coins would show as a
    // difference.
    Seconds(0.2f);
    EXPECT_EQ(bar().coinShakeRect->anchoredPosition(), rest) << "nor a shake";
}

TEST_F(InfoBarTest, AfterTheBarIsDisabledEveryFlightEndsAtOnce) {
    InfoBarController::ShowMoneyAnimationAction.Raise(bar().animTarget->position() +
                                                      engine::Vector3(400, 0, 0));
    // Shorter than the 0.1 s minimum flight, so the coins are still in the air when the bar is
    // switched off.
    Seconds(0.05f);
    bar().gameObject().SetActive(false);
    bar().gameObject().SetActive(true);
    Seconds(kFrame);
    EXPECT_EQ(ActiveCoins(), 0) << "the running flight stopped";
    EXPECT_EQ(CounterScale(), engine::Vector3(1.0f));

    InfoBarController::ShowMoneyAnimationAction.Raise(bar().animTarget->position() +
                                                      engine::Vector3(400, 0, 0));
    // From 400 units away a normal flight would still have all its coins active here.
    EXPECT_EQ(ActiveCoins(), 0)
        << "a new flight ends its coins at the first check: the cancellation is never renewed";
    // Gives a swell time to appear and end, so the counter is also checked after the cancelled
    // flight.
    Seconds(0.3f);
    EXPECT_EQ(CounterScale(), engine::Vector3(1.0f));
}

}  // namespace
