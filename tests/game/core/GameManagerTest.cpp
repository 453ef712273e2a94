/*
 * Drives a GameManager through its static channels and checks the effects on the run state, the
 * profile, analytics, vibration and preferences. The fixture replaces the three services with
 * recording ones, subscribes a listener to two outgoing channels and activates the manager last.
 * Tests raise level start and finish, or notify the application of pause and quit, then read the
 * recorders. Channels and services are static, so TearDown has to unhook everything, and it fails
 * the test if a subscription is left.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/Analytics.h"
#include "engine/services/Vibrator.h"
#include "game/audio/SoundManager.h"
#include "game/audio/VibrationController.h"
#include "game/core/DependencyContainer.h"
#include "game/core/GameManager.h"
#include "game/profile/PlayerStorage.h"
#include "tests/support/FrameLoop.h"

namespace {

using engine::AnalyticsParameters;
using game::GameManager;
using game::LevelResult;

// Preferences in memory that note, at every Save, how many listeners the game flow still had on
// LevelStartAction: a save after unsubscribing sees 0.
class SaveProbe final : public engine::PrefsBackend {
  public:
    bool HasKey(const std::string& key) override { return memory.HasKey(key); }
    std::string GetString(const std::string& key, const std::string& fallback) override {
        return memory.GetString(key, fallback);
    }
    void SetString(const std::string& key, const std::string& value) override {
        memory.SetString(key, value);
    }
    void DeleteKey(const std::string& key) override { memory.DeleteKey(key); }
    bool Save() override {
        // Noted before the save is passed on, so the vector holds one entry for each Save and its
        // size doubles as the number of saves.
        listenersAtSave.push_back(GameManager::LevelStartAction.ListenerCount());
        return memory.Save();
    }

    engine::MemoryPrefs memory;
    std::vector<std::size_t> listenersAtSave;
};

// Notes the game flow's outward channels.
struct FlowListener {
    int gameStarts = 0;
    std::vector<game::SoundType> continuous;
    bool conditionHolds = false;
    void OnGameStart() { ++gameStarts; }
    void OnContinuous(game::SoundType type, std::function<bool()> condition) {
        continuous.push_back(type);
        // The condition is evaluated during the raise. An empty function counts as not holding,
        // where calling it would throw.
        conditionHolds = condition && condition();
    }
};

class GameManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto probe = std::make_unique<SaveProbe>();
        // Ownership moves to the service on the next line; the raw pointer only serves to read the
        // results later.
        prefs = probe.get();
        engine::Prefs::Use(std::move(probe));
        auto recording = std::make_unique<engine::RecordingAnalytics>();
        analytics = recording.get();
        engine::Analytics::Use(std::move(recording));
        auto vibrator = std::make_unique<engine::RecordingVibrator>();
        vibrations = vibrator.get();
        engine::Vibrator::Use(std::move(vibrator));
        game::VibrationController::CanVibration = true;
        GameManager::GameStartAction.Subscribe(listener, &FlowListener::OnGameStart);
        game::SoundManager::PlaySomeSoundContinuous.Subscribe(listener, &FlowListener::OnContinuous);

        // Both values differ from a new container's, so the tests can see the first frame clear
        // InGame and a level start clear the coins.
        container.InGame = true;
        container.RewardedCoins = 7;
        engine::GameObject& object = frames.scene.CreateGameObject("GameManager");
        // The object stays inactive while the manager is added and its fields are filled, so the
        // component has both storages when it is first enabled.
        object.SetActive(false);
        manager = &object.AddComponent<GameManager>();
        manager->playerStorageSO = &storage;
        manager->dependencyContainerSO = &container;
        object.SetActive(true);
    }
    void TearDown() override {
        GameManager::GameStartAction.Unsubscribe(listener, &FlowListener::OnGameStart);
        game::SoundManager::PlaySomeSoundContinuous.Unsubscribe(listener, &FlowListener::OnContinuous);
        // The scene goes before the services are replaced, because disabling and destroying the
        // manager can save through Prefs. The fixture's own listener has to be unsubscribed before
        // the count below.
        frames.scene.Clear();
        // This counts the listeners of all channels together, so a forgotten Unsubscribe shows in
        // the test that caused it.
        EXPECT_EQ(engine::ChannelBase::TotalListenerCount(), 0u);
        engine::Prefs::Use(nullptr);
        engine::Analytics::Use(nullptr);
        engine::Vibrator::Use(nullptr);
        engine::Application::ResetForTests();
    }

    // A run that lasts `seconds` of game time, in frames of 0.1 s.
    void Run(LevelResult result, int tenths) {
        // Start and finish are raised between frames, so the measured time is the frames run here:
        // 29 tenths give about 2.9 s, and 0 gives no elapsed time at all.
        GameManager::LevelStartAction.Raise();
        frames.Run(tenths, 0.1f);
        GameManager::LevelFinishAction.Raise(result);
    }
    const engine::RecordingAnalytics::Event& Event(std::size_t index) const {
        // at checks the index, so a missing event ends the test with an exception and not with a
        // read past the end.
        return analytics->events().at(index);
    }
    int Mission() const { return storage.ConcretePlayer().PlayerCurrentMission(); }
    // Level number and time are reported as text, so an expected value has to hold the string "0"
    // and not the number 0.
    static engine::AnalyticsValue Text(const std::string& s) { return s; }

    testing_support::FrameLoop frames;
    SaveProbe* prefs = nullptr;
    engine::RecordingAnalytics* analytics = nullptr;
    engine::RecordingVibrator* vibrations = nullptr;
    game::PlayerStorage storage;
    game::DependencyContainer container;
    FlowListener listener;
    GameManager* manager = nullptr;
};

TEST_F(GameManagerTest, StartingClearsTheRunFlagAndAnnouncesTheGameOnce) {
    EXPECT_EQ(listener.gameStarts, 0)
        << "the start comes with the first frame, after every component is enabled";
    // Three frames are run so that an announcement repeated on each frame would count 3 and not 1.
    frames.Run(3, 1.0f / 60.0f);
    EXPECT_FALSE(container.InGame);
    EXPECT_EQ(listener.gameStarts, 1);
}

TEST_F(GameManagerTest, ALevelStartSetsTheRunStateAndReportsTheMissionUnchanged) {
    // Game time moves on first, so the start time is compared with a clock that has left zero.
    frames.Run(5, 0.1f);
    GameManager::LevelStartAction.Raise();
    EXPECT_TRUE(container.InGame);
    EXPECT_EQ(container.RewardedCoins, 0);
    EXPECT_FLOAT_EQ(manager->startLevelTime, engine::Time::time());
    ASSERT_EQ(analytics->events().size(), 1u);
    EXPECT_EQ(Event(0).name, "level_start");
    EXPECT_EQ(Event(0).parameters, (AnalyticsParameters{{"level_number", Text("0")}}));
    EXPECT_EQ(Mission(), 0);
}

TEST_F(GameManagerTest, ALevelFinishReportsWholeSecondsPulsesAndAdvancesTheMissionOnlyOnAWin) {
    struct Case {
        LevelResult result;
        int tenths;
        const char* reportedSeconds;
        int missionAfter;
    };
    const Case cases[] = {
        {LevelResult::Lose, 9, "0", 4},  // 0.9 s truncates to 0, the level is played again
        {LevelResult::Win, 29, "2", 5},  // 2.9 s truncates to 2
        {LevelResult::Lose, 31, "3", 5},
        {LevelResult::Win, 0, "0", 6},
    };
    storage.ConcretePlayer().SetPlayerCurrentMission(4);
    int mission = 4;
    for (const Case& c : cases) {
        // Events pile up over the rows. A run adds the start at index before and the finish at
        // before + 1.
        const std::size_t before = analytics->events().size();
        Run(c.result, c.tenths);
        ASSERT_EQ(analytics->events().size(), before + 2);
        const auto& finish = Event(before + 1);
        EXPECT_EQ(finish.name, "level_finish");
        // The event names the mission that was played, not the one that follows: the second row
        // reports 4 and leaves the profile at 5.
        EXPECT_EQ(finish.parameters, (AnalyticsParameters{{"level_number", Text(std::to_string(mission))},
                                                          {"result", Text(std::string(ToString(c.result)))},
                                                          {"time", Text(c.reportedSeconds)}}));
        EXPECT_EQ(Mission(), c.missionAfter);
        mission = c.missionAfter;
    }
    // Four finishes give four pulses, whether won or lost, and the level starts add none.
    ASSERT_EQ(vibrations->calls().size(), 4u);
    for (const auto& call : vibrations->calls()) EXPECT_EQ(call.milliseconds, 30);
    EXPECT_TRUE(prefs->listenersAtSave.empty()) << "a level finish saves nothing";
}

TEST_F(GameManagerTest, TwoWinsInARowAdvanceTwiceAndAPulseIsSkippedWhileVibrationIsOff) {
    game::VibrationController::CanVibration = false;
    // No level start comes before or between these, so each win counts by itself and the mission
    // goes from 0 to 1 to 2.
    GameManager::LevelFinishAction.Raise(LevelResult::Win);
    GameManager::LevelFinishAction.Raise(LevelResult::Win);
    EXPECT_EQ(Mission(), 2);
    EXPECT_TRUE(vibrations->calls().empty());
}

TEST_F(GameManagerTest, ThePlayerLoadedChannelLoopsTheMelodyWithAConditionThatHolds) {
    // No frame has run yet, so the manager must already be listening once its object is active.
    GameManager::PlayerLoadedAction.Raise();
    EXPECT_EQ(listener.continuous, (std::vector<game::SoundType>{game::SoundType::MainMelody}));
    EXPECT_TRUE(listener.conditionHolds);
}

TEST_F(GameManagerTest, TheProfileIsSavedOnPauseQuitDisableAndDestroyButNotOnResume) {
    engine::Application::NotifyPause(true);
    EXPECT_TRUE(prefs->listenersAtSave.empty()) << "before the profile is loaded nothing overwrites it";
    engine::Application::NotifyPause(false);
    storage.LoadPlayer();
    storage.ConcretePlayer().SetPlayerCurrentMission(3);
    engine::Application::NotifyPause(true);
    EXPECT_EQ(prefs->listenersAtSave.size(), 1u);
    // Looks into the stored text, which shows that the mission set after loading was written out
    // and not just kept in memory.
    EXPECT_NE(prefs->memory.GetString("_playerSave", "").find("\"playerCurrentMission\":3"),
              std::string::npos);
    engine::Application::NotifyPause(false);
    EXPECT_EQ(prefs->listenersAtSave.size(), 1u) << "coming back saves nothing";
    engine::Application::NotifyQuit();
    EXPECT_EQ(prefs->listenersAtSave.size(), 2u);

    manager->SetEnabled(false);
    // The saves so far are one for the pause, one for the quit and one for the disable.
    ASSERT_EQ(prefs->listenersAtSave.size(), 3u);
    EXPECT_EQ(prefs->listenersAtSave.back(), 0u) << "disabling saves after the handlers are gone";
    GameManager::LevelFinishAction.Raise(LevelResult::Win);
    EXPECT_EQ(Mission(), 3) << "a disabled game flow hears no finish";

    // Enabling again lets the destroy pass through a disable too, which takes the count from 3 to
    // 5.
    manager->SetEnabled(true);
    frames.scene.Destroy(manager->gameObject());
    // The manager pointer dangles once this frame has ended, so only the probe is read afterwards.
    frames.Run(1, 0.1f);
    // The deferred destroy disables (a save), then destroys (another).
    EXPECT_EQ(prefs->listenersAtSave.size(), 5u);
}

}  // namespace
