/*
 * Checks how a coin is collected and how its body spins. The fixture builds each coin in the
 * inherited scene as a trigger sphere with a separate child body, wired to the shared player
 * storage, game storage and run state. Tests place colliders by hand and then step frames, since a
 * touch is noticed only once physics has run. Results are read back from the profile's coins, the
 * run's rewarded coins, the journal of effects and the body's local angles.
 */
#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"
#include "game/gameplay/CoinObject.h"
#include "tests/game/gameplay/GameplayScene.h"

using engine::GameObject;
using engine::Vector3;

namespace {

class CoinObjectTest : public gameplay_test::GameplayScene {
  protected:
    // The trigger sits on the root while the spin acts on the child body. The body's 0.25 lift
    // shows up in the pickup effect: a coin at 0,0,5 is expected to report its particle at
    // 0,0.25,5. The default speed of 0 keeps the body still where only collection matters.
    game::CoinObject& Coin(const Vector3& position, float rotateSpeed = 0.0f) {
        GameObject& coin = scene.CreateGameObject("Coin");
        coin.transform().SetPosition(position);
        auto& trigger = coin.AddComponent<engine::SphereCollider>();
        trigger.SetRadius(0.6f);
        trigger.SetIsTrigger(true);
        GameObject& body = scene.CreateGameObject("CoinBody", &coin.transform());
        body.transform().SetLocalPosition({0, 0.25f, 0});
        auto& component = coin.AddComponent<game::CoinObject>();
        component.playerStorageSO = &playerStorage;
        component.gameStorageSO = &gameStorage;
        component.dependencyContainerSO = &run;
        component.rotateSpeed = rotateSpeed;
        component.coinBodyTransform = body.transform();
        return component;
    }
    int ProfileCoins() const { return playerStorage.ConcretePlayer().PlayerCoins(); }
};

}  // namespace

TEST_F(CoinObjectTest, ACoinCountsOnceIntoTheProfileAndTheRunEvenWhenTwoTriggersReportInOneStep) {
    for (const bool inGame : {true, false}) {  // collected in a run and outside it alike
        SCOPED_TRACE(inGame ? "in a run" : "outside a run");
        journal.clear();
        run.InGame = inGame;
        // Read again on each pass because the profile keeps its coins between passes, while the
        // journal and the run's count are reset.
        const int before = ProfileCoins();
        // A start other than zero tells adding from overwriting: the result must be 65, not 55.
        run.RewardedCoins = 10;
        game::CoinObject& coin = Coin({0, 0, 5});
        GameObject& rider = Rider({0, 0, -5});
        GameObject& board =
            Rider({0, 0, -5}, Vector3(0.0f), {0.6f, 0.2f, 1.0f});  // a second "Player" collider
        // One step with both colliders ten units short of the coin, so that moving them makes two
        // fresh entries in the same later step.
        Frames(1);
        rider.transform().SetPosition({0, 0, 5});
        board.transform().SetPosition({0, 0, 5});
        Frames(1);
        EXPECT_EQ(ProfileCoins(), before + 55);
        EXPECT_EQ(run.RewardedCoins, 10 + 55);
        EXPECT_FALSE(coin.gameObject().activeSelf());
        EXPECT_EQ(journal, (gameplay_test::Journal{"vibrate 30", "sound PickUpCoin",
                                                   "particle Coin at 0,0.25,5", "coins changed"}));
        // Once collected it stays collected for the rest of the level copy.
        rider.transform().SetPosition({0, 0, -5});
        // Frames spent away let the overlap end, so the return would count as a new entry.
        Frames(2);
        rider.transform().SetPosition({0, 0, 5});
        Frames(2);
        EXPECT_EQ(ProfileCoins(), before + 55);
        EXPECT_EQ(run.RewardedCoins, 65);
        // Both riders end at z 5, where the next pass puts its coin, and would touch it too early
        // if left in the scene.
        for (GameObject* o : {&coin.gameObject(), &rider, &board}) scene.DestroyImmediate(*o);
    }
}

TEST_F(CoinObjectTest, OnlyThePlayerTagCollects) {
    game::CoinObject& coin = Coin({0, 0, 0});
    for (const char* tag : {"player", "Barrier", "Untagged"}) TriggerBox(tag, tag, {0, 0, 0}, {1, 1, 1});
    GameObject& mover = Rider({0, 0, -5});
    // Together with the lower-case box above, this shows that the tag comparison respects case.
    mover.SetTag("PLAYER");
    mover.transform().SetPosition({0, 0, 0});
    Frames(2);
    EXPECT_TRUE(coin.gameObject().activeSelf());
    EXPECT_TRUE(journal.empty());
}

TEST_F(CoinObjectTest, TheBodySpinsAboutItsUpAxisAndStaysUpright) {
    struct Case {
        float rotateSpeed;
        float expectedY;
    };
    // Angles read back within one turn, so -45 degrees is expected as 315.
    for (const Case& c : {Case{90.0f, 90.0f}, Case{0.0f, 0.0f}, Case{-45.0f, 315.0f}}) {
        SCOPED_TRACE(c.rotateSpeed);
        game::CoinObject& coin = Coin({0, 0, 0}, c.rotateSpeed);
        coin.coinBodyTransform->SetLocalEulerAngles(
            {20, 0, 35});  // tipped: the spin forces x and z back to 0
        Frames(50);        // one second
        const Vector3 euler = coin.coinBodyTransform->localEulerAngles();
        EXPECT_NEAR(euler.x, 0.0f, 1e-3f);
        EXPECT_NEAR(std::fmod(euler.z, 360.0f), 0.0f, 1e-3f);
        EXPECT_NEAR(euler.y, c.expectedY, 0.05f);
        scene.DestroyImmediate(coin.gameObject());
    }
}

TEST_F(CoinObjectTest, ABodyTurnedByOtherCodeSpinsOnFromWhereItWasTurnedTo) {
    game::CoinObject& coin = Coin({0, 0, 0}, 90.0f);
    Frames(50);
    EXPECT_NEAR(coin.coinBodyTransform->localEulerAngles().y, 90.0f, 0.05f);
    // The spin must add to the angle found: 200 + 90 = 290, then 380, which reads as 20.
    coin.coinBodyTransform->SetLocalEulerAngles({0, 200, 0});
    Frames(50);
    EXPECT_NEAR(coin.coinBodyTransform->localEulerAngles().y, 290.0f, 0.05f);
    Frames(50);  // on through 360
    EXPECT_NEAR(coin.coinBodyTransform->localEulerAngles().y, 20.0f, 0.05f);
}

TEST_F(CoinObjectTest, ACoinSwitchedOffAndOnAgainTurnsOnToWhereItWouldHaveSpun) {
    game::CoinObject& steady = Coin({0, 0, 0}, 90.0f);
    game::CoinObject& resting = Coin({5, 0, 0}, 90.0f);
    Frames(10);
    resting.SetEnabled(false);
    Frames(75);  // 1.5 s: 135 degrees it did not turn
    EXPECT_NEAR(resting.coinBodyTransform->localEulerAngles().y, 18.0f, 0.05f);
    resting.SetEnabled(true);
    Frames(5);
    // Both coins have lived 90 frames, 1.8 s at 90 degrees per second, hence 162. Resuming from 18
    // would give only 27.
    EXPECT_NEAR(resting.coinBodyTransform->localEulerAngles().y,
                steady.coinBodyTransform->localEulerAngles().y, 0.05f);
    EXPECT_NEAR(steady.coinBodyTransform->localEulerAngles().y, 162.0f, 0.05f);
}
