/*
 * Checks how GameStorage finds a level from a world and a mission number, and which defaults its
 * parameters start with. The fixture connects a storage to a profile and fills three worlds with
 * named levels, so a name such as "Second-7" tells both the list and the index used.
 * GetLevelFromMission can also rewrite the world and mission in the profile, so its tests read the
 * profile after the lookup. The parameter tests work without the fixture, on newly made objects.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/text/NumberFormat.h"
#include "game/core/GameStorage.h"
#include "game/profile/PlayerStorage.h"

namespace {

using namespace game;

// Builds count level templates named world-0 up to world-(count - 1); a count of 0 gives an empty
// list.
std::vector<Level> LevelsNamed(const std::string& world, int count) {
    std::vector<Level> levels;
    for (int i = 0; i < count; ++i) {
        const std::string name = world + "-" + std::to_string(i);
        // The name is captured by value because the prefab keeps the function after this loop
        // variable is gone.
        levels.push_back({engine::Prefab(
            name, [name](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
                return scene.CreateGameObject(name, parent);
            })});
    }
    return levels;
}

class GameStorageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        storage.playerStorageSO = &profile;
        // The three sizes differ, so a count taken from the wrong list cannot pass unnoticed.
        storage.levelsFirstWorld = LevelsNamed("First", 10);
        storage.levelsSecondWorld = LevelsNamed("Second", 8);
        storage.levelsThirdWorld = LevelsNamed("Third", 3);
    }
    Player& player() { return profile.ConcretePlayer(); }

    PlayerStorage profile;
    GameStorage storage;
};

TEST_F(GameStorageTest, LevelForAMissionMovesOnToTheNextWorldWhenExhausted) {
    constexpr int kMaxMission = std::numeric_limits<int>::max();
    struct Case {
        World world;
        int mission;
        const char* level;
        World profileWorld;
        int profileMission;
    };
    // The profile starts at (First, 99) in every row, so an untouched profile shows as (First, 99).
    const Case cases[] = {
        {World::First, 0, "First-0", World::First, 99},
        {World::First, 9, "First-9", World::First, 99},
        {World::First, 10, "Second-0", World::Second, 0},  // the mission equal to the level count
        {World::Second, 7, "Second-7", World::First, 99},
        {World::Second, 8, "Third-0", World::Third, 0},
        {World::Third, 3, "First-0", World::First, 0},  // wraps to First, never None
        {World::Second, kMaxMission, "Third-0", World::Third, 0},
        // Values only a damaged save holds restart safely instead of indexing outside a list.
        {World::Second, -1, "Second-0", World::Second, 0},
        {World::Third, std::numeric_limits<int>::min(), "Third-0", World::Third, 0},
        {World::None, 0, "First-0", World::First, 0},
        {static_cast<World>(7), 2, "First-0", World::First, 0},
        {static_cast<World>(-1), 2, "First-0", World::First, 0},
    };
    for (const Case& c : cases) {
        // A lookup may have moved the profile, so it is reset for each row. Without this the
        // fourth row would find (Second, 0), left by the third, where it expects (First, 99).
        player().SetPlayerWorld(World::First);
        player().SetPlayerCurrentMission(99);
        engine::LogCapture log;
        // World and mission come from the arguments and not from the profile: the row (Second, 7)
        // gives "Second-7" while the profile says (First, 99).
        const Level* level = storage.GetLevelFromMission(c.mission, c.world);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->controller.name(), c.level) << c.mission;
        EXPECT_EQ(player().PlayerWorld(), c.profileWorld) << c.level << " from " << c.mission;
        EXPECT_EQ(player().PlayerCurrentMission(), c.profileMission) << c.level << " from " << c.mission;
    }
}

TEST_F(GameStorageTest, AnEmptyNextWorldIsAContentErrorNotACrash) {
    storage.levelsSecondWorld.clear();
    engine::LogCapture log;
    // First has 10 levels, so mission 10 moves on to the emptied Second. The search stops there
    // with null and does not go on to Third.
    EXPECT_EQ(storage.GetLevelFromMission(10, World::First), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "World Second has no level"));
    // The move to Second stays in the profile even though no level was found.
    EXPECT_EQ(player().PlayerWorld(), World::Second);
}

TEST_F(GameStorageTest, CountsListsAndWorldPictures) {
    EXPECT_EQ(storage.GetLevelCountFromWorld(World::First), 10);
    EXPECT_EQ(storage.GetLevelCountFromWorld(World::Second), 8);
    EXPECT_EQ(storage.GetLevelCountFromWorld(World::Third), 3);
    // None has no list behind it, so the count is 0 and the list lookup below gives null.
    EXPECT_EQ(storage.GetLevelCountFromWorld(World::None), 0);
    // Comparing addresses shows that the caller gets the storage's own list and not a copy.
    EXPECT_EQ(storage.GetLevelsFromWorld(World::Third), &storage.levelsThirdWorld);
    EXPECT_EQ(storage.GetLevelsFromWorld(World::None), nullptr);

    EXPECT_EQ(storage.GetWorldSettings(World::First), nullptr) << "a new asset has no pictures";
    // Second is listed twice and ahead of First, so the lookup has to go by world and not by
    // position, and the earlier of two equal entries wins.
    storage.worldSettings = {
        {World::Second, {"second-a"}}, {World::First, {"first"}}, {World::Second, {"second-b"}}};
    ASSERT_NE(storage.GetWorldSettings(World::Second), nullptr);
    EXPECT_EQ(storage.GetWorldSettings(World::Second)->sprite.name, "second-a");
    EXPECT_EQ(storage.GetWorldSettings(World::Third), nullptr);
}

TEST(GameBaseParameters, DefaultsOfANewRecord) {
    const GameStorage storage;
    const GameBaseParameters& p = storage.GameBaseParameters();
    EXPECT_FLOAT_EQ(p.TimeToInteractUI(), 0.3f);
    EXPECT_FLOAT_EQ(p.TimeToShowHiddenButton(), 3.0f);
    EXPECT_EQ(p.ReRateUsDelta(), 259200);
    EXPECT_EQ(p.PlayerLevelToRateUs(), 1);
    EXPECT_EQ(p.PlayerLevelToInterstitial(), 3);
    EXPECT_EQ(p.CoinReward(), 55);
    EXPECT_EQ(p.FormatingMoneyString(), "$#,0");
    EXPECT_TRUE(storage.worldSettings.empty());
}

TEST(GameBaseParameters, TheMoneyPatternReadsCoinBalances) {
    // The pattern is read from a new record, so a changed default is put through these rows too.
    const std::string pattern = GameBaseParameters().FormatingMoneyString();
    const struct {
        int coins;
        const char* text;
    } rows[] = {{0, "$0"},          {55, "$55"},
                {12345, "$12,345"}, {1000000, "$1,000,000"},
                {-2500, "-$2,500"}, {std::numeric_limits<int>::max(), "$2,147,483,647"}};
    // The closing 0 of the pattern keeps one digit, so zero reads "$0", and the comma groups
    // thousands. For a negative balance the minus comes before the currency sign.
    for (const auto& row : rows) EXPECT_EQ(engine::NumberFormat::Format(row.coins, pattern), row.text);
}

}  // namespace
