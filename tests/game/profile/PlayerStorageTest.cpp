/*
 * Runs the player storage against a preference store in memory, a fixed clock and a listener on
 * the loading channels. A load takes the saved text, fills the profile, applies the sound and
 * vibration switches and raises the channels; other tests cover saving, backups of text not wholly
 * read and the rules for asking for a rating. Preferences, clock, switches and channels are global
 * to the process, so setup takes them over and teardown resets them, or one test would leak into
 * the next.
 */
#include <gtest/gtest.h>

#include "engine/services/Analytics.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqlitePrefs.h"
#include "game/audio/SoundManager.h"
#include "game/audio/VibrationController.h"
#include "game/core/EnviromentController.h"
#include "game/core/GameManager.h"
#include "game/core/GameStorage.h"
#include "game/gameplay/ZedavavoController.h"
#include "game/profile/PlayerStorage.h"
#include "tests/support/TempDirectory.h"

namespace {

using namespace game;
using std::chrono::seconds;

constexpr std::int64_t kNewYear2024 = 1704067200;  // seconds since 1970

// Notes each of the loading channels with what the profile holds when it is raised.
struct LoadListener {
    PlayerStorage* storage = nullptr;
    std::vector<std::string> journal;
    // Writes down the board number and the music switch at the moment of the raise. Third with
    // music on gives "board:2:music", so an entry proves that the profile was filled and the
    // settings applied before the channel fired, not merely by the end of the load.
    void Note(const char* what) {
        journal.push_back(std::string(what) + ":" +
                          std::to_string(static_cast<int>(storage->ConcretePlayer().CurrencyBoard())) +
                          (SoundManager::CanPlayMusic ? ":music" : ":quiet"));
    }
    void OnBoard() { Note("board"); }
    void OnLevel() { Note("level"); }
    void OnLoaded() { Note("loaded"); }
};

class PlayerStorageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto prefs = std::make_unique<engine::MemoryPrefs>();
        // Ownership goes to Prefs on the next line; the raw pointer stays for counting keys and
        // saves and is valid only while this backend is in use.
        memory = prefs.get();
        previousPrefs = engine::Prefs::Use(std::move(prefs));
        SetUtc(kNewYear2024);
        storage.gameStorageSO = &gameStorage;
        gameStorage.playerStorageSO = &storage;
        listener.storage = &storage;
        ZedavavoController::ChangedBoardAction.Subscribe(listener, &LoadListener::OnBoard);
        EnviromentController::PrepareLevelAction.Subscribe(listener, &LoadListener::OnLevel);
        GameManager::PlayerLoadedAction.Subscribe(listener, &LoadListener::OnLoaded);
        // A fresh profile has all three on, so starting from false makes it visible that a load
        // set them.
        SoundManager::CanPlayMusic = SoundManager::CanPlaySounds = VibrationController::CanVibration = false;
    }
    void TearDown() override {
        // The channels are static and outlive the fixture, so the listener has to leave them
        // before it is destroyed.
        ZedavavoController::ChangedBoardAction.Unsubscribe(listener, &LoadListener::OnBoard);
        EnviromentController::PrepareLevelAction.Unsubscribe(listener, &LoadListener::OnLevel);
        GameManager::PlayerLoadedAction.Unsubscribe(listener, &LoadListener::OnLoaded);
        SoundManager::CanPlayMusic = SoundManager::CanPlaySounds = VibrationController::CanVibration = true;
        engine::Clock::SetUtcNowOverride(nullptr);
        engine::Prefs::Use(std::move(previousPrefs));
    }
    static void SetUtc(std::int64_t secondsSince1970) {
        engine::Clock::SetUtcNowOverride(
            [secondsSince1970] { return engine::Clock::TimePoint(seconds(secondsSince1970)); });
    }
    bool Switches(bool music, bool sounds, bool vibration) const {
        return SoundManager::CanPlayMusic == music && SoundManager::CanPlaySounds == sounds &&
               VibrationController::CanVibration == vibration;
    }

    engine::MemoryPrefs* memory = nullptr;
    std::unique_ptr<engine::PrefsBackend> previousPrefs;
    GameStorage gameStorage;
    PlayerStorage storage;
    LoadListener listener;
};

TEST_F(PlayerStorageTest, LoadPlayerReadsOrMakesTheProfileThenRaisesBoardLevelLoaded) {
    Player stored;
    stored.SetCurrencyBoard(BoardType::Third);
    stored.SetSoundStatus(false);
    stored.ChangeCoins(900);

    struct Case {
        const char* what;
        std::optional<std::string> entry;  // nothing: no entry at all
        Player expected;
        std::vector<std::string> journal;
        bool sounds;
    };
    const std::vector<Case> cases = {
        {"no entry", std::nullopt, Player(), {"board:0:music", "level:0:music", "loaded:0:music"}, true},
        {"empty entry", std::string(), Player(), {"board:0:music", "level:0:music", "loaded:0:music"}, true},
        {"stored profile",
         stored.ToJson(),
         stored,
         {"board:2:music", "level:2:music", "loaded:2:music"},
         false},
    };
    for (const Case& c : cases) {
        engine::Prefs::DeleteKey("_playerSave");
        if (c.entry) engine::Prefs::SetString("_playerSave", *c.entry);
        storage.ConcretePlayer().ChangeCoins(1);  // something to be replaced
        // The previous row left these on and the journal filled; both are cleared so that this
        // row's load has to produce them.
        SoundManager::CanPlayMusic = SoundManager::CanPlaySounds = VibrationController::CanVibration = false;
        listener.journal.clear();
        const int savesBefore = memory->saveCount();

        storage.LoadPlayer();
        EXPECT_EQ(storage.ConcretePlayer(), c.expected) << c.what;
        EXPECT_EQ(listener.journal, c.journal) << c.what;
        EXPECT_TRUE(Switches(true, c.sounds, true)) << c.what;
        EXPECT_EQ(memory->saveCount(), savesBefore) << c.what << ": loading saves nothing";
        EXPECT_EQ(engine::Prefs::HasKey("_playerSave"), c.entry.has_value()) << c.what;
    }
}

TEST_F(PlayerStorageTest, ATextNotWhollyReadIsKeptOnceUnderABackupKey) {
    Player partly;
    // Expected when other parts of the text are refused: the board progress of 50 still counts and
    // the rest stays fresh.
    partly.SetBoardProgress(50);
    struct Case {
        const char* what;
        std::string text;
        Player expected;
        const char* logged;  // what the warning names
    };
    const Case cases[] = {
        {"not a profile", "{\"playerCoins\":123456,\"availableBoa", Player(), "not readable"},
        {"a wrongly typed field", R"({"playerCoins":"1234","boardProgress":50})", partly, "(playerCoins)"},
        {"an out-of-range field and an unknown key", R"({"playerWorld":7,"boardProgress":50,"gems":3})",
         partly, "(playerWorld, gems)"},
    };
    for (const Case& c : cases) {
        engine::Prefs::SetString("_playerSave", c.text);
        const std::size_t keysBefore = memory->keyCount();
        // Both counts are taken after the entry is written, so the one more key and one more save
        // seen below belong to the backup.
        const int savesBefore = memory->saveCount();
        engine::LogCapture log;
        storage.LoadPlayer();

        EXPECT_EQ(storage.ConcretePlayer(), c.expected) << c.what;
        const std::string backup = storage.BackupKey(c.text);
        EXPECT_EQ(backup.rfind("_playerSave.backup.", 0), 0u) << backup;
        EXPECT_EQ(engine::Prefs::GetString(backup, ""), c.text) << c.what;
        EXPECT_EQ(engine::Prefs::GetString("_playerSave", ""), c.text)
            << "the entry stays until the next save";
        EXPECT_EQ(memory->saveCount(), savesBefore + 1) << c.what << ": the backup is made durable at once";
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, backup)) << c.what;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.logged)) << c.what;
        EXPECT_EQ(memory->keyCount(), keysBefore + 1) << c.what;

        // Found again on later launches, the same text is not kept again.
        SetUtc(kNewYear2024 + 86400);
        storage.LoadPlayer();
        EXPECT_EQ(memory->keyCount(), keysBefore + 1) << c.what << ": one copy per distinct text";
        EXPECT_EQ(memory->saveCount(), savesBefore + 1) << c.what;
    }
    EXPECT_NE(storage.BackupKey(cases[0].text), storage.BackupKey(cases[1].text));
}

TEST_F(PlayerStorageTest, SavePlayerWritesTheTextUnderTheKeyDurably) {
    testing_support::TempDirectory dir;
    // The memory backend is given up here, so the fixture's memory pointer must not be used in the
    // rest of this test.
    engine::Prefs::Use(std::make_unique<engine::SqlitePrefs>(dir / "prefs.sqlite3"));
    // A key other than the default shows that the save follows this field.
    storage.playerPrefsSaveString = "editorKey";
    storage.ConcretePlayer().ChangeCoins(42);
    storage.ConcretePlayer().SetPlayerWorld(World::Second);
    EXPECT_TRUE(storage.SavePlayer());

    // A second process would read what this one saved.
    engine::SqlitePrefs reopened(dir / "prefs.sqlite3");
    EXPECT_EQ(reopened.GetString("editorKey", ""), storage.ConcretePlayer().ToJson());
    engine::Prefs::Use(nullptr);

    // A store that cannot make the save durable is reported.
    std::filesystem::create_directories(dir / "blocked");
    {
        // A directory stands where the database file should be, so it cannot be opened. Messages
        // from that attempt go to this capture, which ends with the block; the one below then
        // holds only what SavePlayer logs.
        engine::LogCapture quiet;
        engine::Prefs::Use(std::make_unique<engine::SqlitePrefs>(dir / "blocked"));
    }
    engine::LogCapture log;
    EXPECT_FALSE(storage.SavePlayer());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "could not be saved"));
}

TEST_F(PlayerStorageTest, ApplyPlayerSettingsCopiesTheThreeSwitches) {
    const bool rows[][3] = {
        {true, false, true}, {false, true, false}, {false, false, false}, {true, true, true}};
    for (const auto& row : rows) {
        storage.ConcretePlayer().SetMusicStatus(row[0]);
        storage.ConcretePlayer().SetSoundStatus(row[1]);
        storage.ConcretePlayer().SetVibrationtatus(row[2]);
        storage.ApplyPlayerSettings();
        EXPECT_TRUE(Switches(row[0], row[1], row[2]));
    }
}

TEST_F(PlayerStorageTest, TryRateUSRecordsTheAnswerAndItsReason) {
    auto recording = std::make_unique<engine::RecordingAnalytics>();
    // Taken before the move: the object keeps its address when the owning pointer moves, and the
    // reference holds as long as the recorder stays installed.
    const engine::RecordingAnalytics& analytics = *recording;
    engine::Analytics::Use(std::move(recording));
    // Joins the first two parameters of an event as reason/answer. A missing event or a parameter
    // that is not a string throws, which fails the test.
    auto rateUs = [&](std::size_t i) {
        const auto& e = analytics.events().at(i);
        EXPECT_EQ(e.name, "rate_us");
        return std::get<std::string>(e.parameters.at(0).second) + "/" +
               std::get<std::string>(e.parameters.at(1).second);
    };
    storage.TryRateUS(RateUsResultType::NoRate);
    EXPECT_EQ(storage.ConcretePlayer().DateLastRateTry().Value(), 133485408000000000);
    EXPECT_FALSE(storage.ConcretePlayer().IsRateUs());
    EXPECT_EQ(rateUs(0), "new_player/1");

    // A minute is 60 * 10000000 = 600000000 ticks, added to the recorded date. With an answer
    // already there, the reason changes from new_player to after_pause_retry.
    SetUtc(kNewYear2024 + 60);
    storage.TryRateUS(RateUsResultType::Rate);
    EXPECT_EQ(storage.ConcretePlayer().DateLastRateTry().Value(), 133485408000000000 + 600000000);
    EXPECT_TRUE(storage.ConcretePlayer().IsRateUs());
    EXPECT_EQ(rateUs(1), "after_pause_retry/5");

    // The latest answer wins: Close takes back the flag that Rate set.
    storage.TryRateUS(RateUsResultType::Close);
    EXPECT_FALSE(storage.ConcretePlayer().IsRateUs());
    EXPECT_EQ(memory->saveCount(), 0) << "answers are saved with everything else, later";
    EXPECT_EQ(analytics.events().size(), 3u);
    engine::Analytics::Use(nullptr);
}

TEST_F(PlayerStorageTest, PlayerCanRateFollowsTheMissionAndTheDelay) {
    Player& player = storage.ConcretePlayer();
    EXPECT_FALSE(storage.PlayerCanRate()) << "mission 0 is below the threshold 1, even with no answer";
    player.SetPlayerCurrentMission(1);
    EXPECT_TRUE(storage.PlayerCanRate()) << "no answer recorded";

    storage.TryRateUS(RateUsResultType::NoRate);
    // The default delay is 259200 s, three days, and counts as passed at exactly that second;
    // 259199 is too early.
    const struct {
        std::int64_t after;
        bool canRate;
    } rows[] = {{0, false}, {259199, false}, {259200, true}, {10 * 365 * 86400, true}};
    for (const auto& row : rows) {
        SetUtc(kNewYear2024 + row.after);
        EXPECT_EQ(storage.PlayerCanRate(), row.canRate) << row.after;
    }

    // The clock is ten years on, so only the mission can refuse here.
    player.SetPlayerCurrentMission(0);
    EXPECT_FALSE(storage.PlayerCanRate());
    player.SetPlayerCurrentMission(-3);
    EXPECT_FALSE(storage.PlayerCanRate()) << "a signed comparison";

    player.SetPlayerCurrentMission(5);
    storage.TryRateUS(RateUsResultType::Rate);
    // 100LL keeps the product, 3153600000, out of 32-bit int, which ends at 2147483647. The clock
    // already stood ten years on when Rate was recorded, so 90 years have passed since.
    SetUtc(kNewYear2024 + 100LL * 365 * 86400);
    EXPECT_FALSE(storage.PlayerCanRate()) << "never again after Rate";
}

TEST_F(PlayerStorageTest, PlayerCanRateUsesTheConfiguredThresholds) {
    gameStorage.gameBaseParameters.playerLevelToRateUs = 3;
    // In seconds: refused at 59, allowed at 60.
    gameStorage.gameBaseParameters.reRateUsDelta = 60;
    storage.ConcretePlayer().SetPlayerCurrentMission(2);
    EXPECT_FALSE(storage.PlayerCanRate());
    storage.ConcretePlayer().SetPlayerCurrentMission(3);
    // Close starts the delay just as NoRate does.
    storage.TryRateUS(RateUsResultType::Close);
    SetUtc(kNewYear2024 + 59);
    EXPECT_FALSE(storage.PlayerCanRate());
    SetUtc(kNewYear2024 + 60);
    EXPECT_TRUE(storage.PlayerCanRate());
}

TEST_F(PlayerStorageTest, DatesOutsideTheRangeDoNotBreakThePolicy) {
    storage.ConcretePlayer().SetPlayerCurrentMission(1);
    storage.ConcretePlayer().SetDateLastRateTry(JsonDateTime(std::numeric_limits<std::int64_t>::min()));
    EXPECT_TRUE(storage.PlayerCanRate()) << "read as 1601: long ago";
    // With the answer in the future the elapsed time is negative, so the delay has not passed.
    storage.ConcretePlayer().SetDateLastRateTry(JsonDateTime(std::numeric_limits<std::int64_t>::max()));
    EXPECT_FALSE(storage.PlayerCanRate()) << "read as the year 9999: not yet";
}

TEST_F(PlayerStorageTest, InterstitialsAreNeverOffered) {
    EXPECT_FALSE(storage.PlayerCanViewInterstitial());
    // A mission far past a threshold of 0 would be enough if the answer depended on them.
    storage.ConcretePlayer().SetPlayerCurrentMission(50);
    gameStorage.gameBaseParameters.playerLevelToInterstitial = 0;
    EXPECT_FALSE(storage.PlayerCanViewInterstitial());
}

}  // namespace
