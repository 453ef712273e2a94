/*
 * Runs the whole game for a few virtual seconds and checks the trace and outcome it leaves: the
 * order of channel raises at start-up, when the profile is loaded and saved, and that equal flags
 * give equal runs. The splash bar needs 1.5 s to fill and the profile is loaded only then, so a
 * run's length decides which side of the loading it ends on. Runs within one test share a data
 * directory, which carries the profile from one to the next unless the test removes it.
 */
#include <gtest/gtest.h>

#include "engine/core/Channel.h"
#include "engine/prefs/SqlitePrefs.h"
#include "game/profile/Player.h"
#include "tests/scenario/SimulatorFixture.h"

namespace scenario {
namespace {

using StartUpTest = SimulatorFixture;

TEST_F(StartUpTest, TheGameOpensOnTheSplashAndLoadsTheProfileOnlyWhenItsBarIsFull) {
    const sim::Outcome outcome = Run(Options(3.0));
    // 3 s at 60 frames per second.
    EXPECT_EQ(outcome.frames, 180);
    // Loading the profile raises the board change, the level's preparation with each of its steps, and the
    // music's start, in exactly this order and nothing else.
    const std::vector<std::string> raises = Raises();
    const std::vector<std::string> expected = {
        "GameManager.GameStartAction",
        "UIController.ShowUIPanelAloneAction:Promo",
        "ZedavavoController.ChangedBoardAction",
        "EnviromentController.PrepareLevelAction",
        "PlayerController.HidePlayerBodyAction",
        "UIController.ShowUIPanelAloneAction:None",
        "CameraController.SetCameraPositionAction",
        "UIController.ShowUIPanelAloneAction:Main",
        "PlayerController.EffectShowPlayerAction",
        "PlayerController.SetPlayerBodyPositionAction:PlayerBodyPreparePosition",
        "PlayerController.SetPlayerPositionAction:PlayerSpawnPoint",
        "GameManager.PlayerLoadedAction",
        "SoundManager.PlaySomeSoundContinuous"};
    EXPECT_EQ(raises, expected);
    EXPECT_EQ(FrameOf("GameManager.GameStartAction"), 0) << "the splash is in the first frame";
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace[2]["kind"], "panel");
    EXPECT_EQ(trace[2]["panel"], "Promo");
    // The bar fills over 1.5 s from the first tween update: no profile before frame 89.
    EXPECT_EQ(FrameOf("ZedavavoController.ChangedBoardAction"), 89);
    // The simulator is local to the fixture's Run and already destroyed here, so a listener still
    // counted has outlived its run.
    EXPECT_EQ(engine::ChannelBase::TotalListenerCount(), 0u) << "the run left a listener behind";
}

TEST_F(StartUpTest, TheStoredProfileIsReadAndSavedAgainWhenTheGameIsLeft) {
    sim::SimOptions options = Options(2.0);
    // The directory must exist before the run, because the test puts a database into it first.
    std::filesystem::create_directories(options.dataDirectory);
    game::Player stored;
    stored.SetPlayerCurrentMission(0);
    stored.ChangeCoins(1234);
    {
        // The inner scope closes the database before the simulator opens the same file.
        engine::SqlitePrefs prefs(std::filesystem::path(options.dataDirectory) / "prefs.sqlite3");
        prefs.SetString("_playerSave", stored.ToJson());
        ASSERT_TRUE(prefs.Save());
    }
    const sim::Outcome outcome = Run(options);
    std::size_t saves = 0;
    // The comparison adds 1 for a save line and 0 for another.
    for (const auto& line : trace) saves += line["kind"] == "save";
    EXPECT_EQ(saves, 3u) << "quit, then disable and destroy of the game flow as the scene goes";
    EXPECT_EQ(outcome.profile, stored.ToJson());
}

TEST_F(StartUpTest, LeavingDuringTheSplashKeepsTheStoredProfile) {
    sim::SimOptions options = Options(3.0);
    options.levelWorld = "Third";
    options.levelMission = 0;
    Run(options);  // the profile now holds the third world
    // Without this the later runs would set the third world themselves, and the last check would
    // prove nothing about the stored profile.
    options.levelWorld.reset();
    options.seconds = 1.0;  // the bar is not full yet
    Run(options);
    // Run replaces the trace, so this counts the saves of the short run alone. A save there would
    // write over the stored profile before it had been loaded.
    std::size_t saves = 0;
    for (const auto& line : trace) saves += line["kind"] == "save";
    EXPECT_EQ(saves, 0u);
    options.seconds = 3.0;
    const sim::Outcome again = Run(options);
    // A profile that does not parse becomes a default player, so the comparison never reads an
    // empty optional.
    EXPECT_EQ(game::Player::FromJson(again.profile).value_or(game::Player()).PlayerWorld(),
              game::World::Third);
}

TEST_F(StartUpTest, TheSameFlagsGiveTheSameRunByteForByte) {
    sim::SimOptions options = Options(2.5);
    options.traceFile = File("a.jsonl");
    const sim::Outcome a = Run(options);
    options.traceFile = File("b.jsonl");
    // The second run must also start without a stored profile. The trace files lie outside this
    // directory and survive.
    std::filesystem::remove_all(options.dataDirectory);
    const sim::Outcome b = Run(options);
    EXPECT_EQ(a.SummaryJson(), b.SummaryJson());
    std::ifstream fa(File("a.jsonl")), fb(File("b.jsonl"));
    const std::string ta((std::istreambuf_iterator<char>(fa)), {}),
        tb((std::istreambuf_iterator<char>(fb)), {});
    // Two unreadable files would compare equal as empty strings, so emptiness is ruled out first.
    EXPECT_FALSE(ta.empty());
    EXPECT_EQ(ta, tb);
}

TEST_F(StartUpTest, PressingPlayStartsARunOfTheStoredWorldsFirstLevelAsMissionZero) {
    sim::SimOptions options = Options(3.0);
    options.bot = true;
    options.levelWorld = "Second";
    options.levelMission = 0;
    const sim::Outcome outcome = Run(options);
    ASSERT_EQ(outcome.runs.size(), 1u);
    EXPECT_EQ(outcome.runs[0].world, "Second");
    EXPECT_EQ(outcome.runs[0].mission, 0);

    std::vector<std::string> seen;  // the start, its analytics event and the level object's steps
    for (const auto& line : trace) {
        // Drops the frames before the level starts; lines of the starting frame itself are kept
        // even if they precede the raise. If the channel was never raised, FrameOf gives -1,
        // nothing is dropped and the order check below fails.
        if (line["frame"] < FrameOf("GameManager.LevelStartAction")) continue;
        if (line["kind"] == "analytics")
            seen.push_back(line["event"].get<std::string>() + ":" +
                           line["parameters"]["level_number"].get<std::string>());
        // Payloads are left off here, unlike in Raises, so the expected names match whatever was
        // sent with them.
        if (line["kind"] == "channel") seen.push_back(line["channel"]);
    }
    EXPECT_TRUE(InOrder(
        seen, {"GameManager.LevelStartAction", "level_start:0", "GamePanelController.SetPointsLevelsAction",
               "PlayerController.SetPlayerPositionAction", "GamePanelController.ShowTutorialAction"}))
        << ::testing::PrintToString(seen);
}

}  // namespace
}  // namespace scenario
