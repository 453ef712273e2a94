/*
 * Checks the JSON text of a player profile and the arithmetic of its coin balance. The plain tests
 * compare saved text with an exact line and read it back into an equal Player. The balance tests
 * use a fixture whose listener counts raises of PlayerChangeCoinAction, an action shared through
 * the Player class and not held by one object, so each test has to subscribe and unsubscribe
 * around its own listener.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/profile/Player.h"

namespace {

using game::BoardType;
using game::JsonDateTime;
using game::Player;
using game::PlayerBoard;
using game::World;

// The comparison is character by character, so a change to a key's spelling, the key order or a
// starting value fails the test.
constexpr const char* kFreshLine =
    "{\"playerCoins\":0,\"currecyBoard\":0,\"availableBoards\":[{\"boardType\":0,\"isNew\":false},"
    "{\"boardType\":1,\"isNew\":true}],\"boardInProgress\":2,\"boardProgress\":0,\"playerWorld\":0,"
    "\"playerCurrentMission\":0,\"isMusicOn\":true,\"isSoundOn\":true,\"isVibrationcOn\":true,\"isRateUs\":"
    "false,"
    "\"dateLastRateTry\":{\"value\":0},\"timeLastSession\":{\"value\":0},\"isBuyADSOffer\":false}";

struct CoinListener {
    int calls = 0;
    void OnChange() { ++calls; }
};

class PlayerCoins : public ::testing::Test {
  protected:
    void SetUp() override { Player::PlayerChangeCoinAction.Subscribe(listener, &CoinListener::OnChange); }
    // The action outlives the fixture. Without this call it would keep a reference to a listener
    // that is destroyed with the test.
    void TearDown() override {
        Player::PlayerChangeCoinAction.Unsubscribe(listener, &CoinListener::OnChange);
    }
    CoinListener listener;
    Player player;
};

TEST(Player, FreshProfileSavesToTheExactLine) {
    EXPECT_EQ(Player().ToJson(), kFreshLine);
}

TEST(Player, EveryFieldSurvivesARoundTrip) {
    Player player;
    // The values set here differ from those of a fresh profile, so a setter's value lost in
    // writing or reading breaks the equality below.
    player.ChangeCoins(-1234);
    player.SetCurrencyBoard(BoardType::Fourth);
    player.SetAvailableBoards({{BoardType::Third, true},
                               {BoardType::First, false},
                               {BoardType::Fifth, true},
                               {BoardType::Fourth, false}});
    player.SetBoardInProgress(BoardType::Fifth);
    player.SetBoardProgress(73);
    player.SetPlayerWorld(World::Third);
    player.SetPlayerCurrentMission(17);
    player.SetMusicStatus(false);
    player.SetSoundStatus(false);
    player.SetVibrationtatus(false);
    player.SetIsRateUs(true);
    player.SetDateLastRateTry(JsonDateTime(133485408000000000));
    // This number is odd and above 2^53, so a double cannot hold it. Passing it through floating
    // point on the way would change its last digits.
    player.SetTimeLastSession(JsonDateTime(133485408123456789));

    const std::string text = player.ToJson();
    EXPECT_NE(text.find("\"dateLastRateTry\":{\"value\":133485408000000000}"), std::string::npos);
    EXPECT_NE(text.find("\"playerCoins\":-1234,"), std::string::npos);
    const std::optional<Player> read = Player::FromJson(text);
    // Stops the test before an empty optional is dereferenced.
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, player);
    EXPECT_EQ(read->AvailableBoards()[2], PlayerBoard(BoardType::Fifth, true));
    EXPECT_EQ(read->ToJson(), text);
}

TEST_F(PlayerCoins, ChangeCoinsAddsAndRaisesOnceEachTime) {
    player.ChangeCoins(55);
    EXPECT_EQ(player.PlayerCoins(), 55);
    EXPECT_EQ(listener.calls, 1);
    // A change of zero leaves the balance alone but still raises the action.
    player.ChangeCoins(0);
    EXPECT_EQ(player.PlayerCoins(), 55);
    EXPECT_EQ(listener.calls, 2);
    player.ChangeCoins(-100);
    EXPECT_EQ(player.PlayerCoins(), -45);  // no lower limit
}

TEST_F(PlayerCoins, BalanceSaturatesAtTheIntegerLimits) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    player.ChangeCoins(kMax);
    player.ChangeCoins(55);
    EXPECT_EQ(player.PlayerCoins(), kMax);
    // From the upper limit this sum fits: 2147483647 - 2147483648 = -1, so nothing is clamped.
    player.ChangeCoins(kMin);
    EXPECT_EQ(player.PlayerCoins(), -1);
    // -1 plus the minimum falls below the range and stops at the minimum, where the next -55
    // leaves it too.
    player.ChangeCoins(kMin);
    player.ChangeCoins(-55);
    EXPECT_EQ(player.PlayerCoins(), kMin);
    // All five calls raise, including those that left the balance at a limit.
    EXPECT_EQ(listener.calls, 5);
}

}  // namespace
