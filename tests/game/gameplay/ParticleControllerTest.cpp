/*
 * Raises play requests on the static particle channel and checks which pooled copy answers each of
 * them. The fixture gives the controller two templates built in code, a coin of half a second and
 * an explosion of one second. Tests then step frames of 20 ms and read the copies back by index.
 * Copies keep their index in the order they were made, so a changed position at an index shows
 * that this very copy was used again.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "game/gameplay/ParticleController.h"
#include "game/gameplay/ParticleObject.h"
#include "tests/game/gameplay/GameplayScene.h"

using engine::Vector3;
using game::ParticleController;
using game::ParticleType;

namespace {

// The object is made anew on each instantiation by the lambda, which holds type and duration by
// value because it outlives this call.
game::ParticleTemplate Effect(ParticleType type, float duration) {
    return {type, engine::Prefab("Effect",
                                 [type, duration](engine::Scene& scene,
                                                  engine::Transform* parent) -> engine::GameObject& {
                                     engine::GameObject& object =
                                         scene.CreateGameObject(std::string(game::ToString(type)), parent);
                                     // A scale other than 1, so that the pool test can tell a kept
                                     // local pose from a reset one.
                                     object.transform().SetLocalScale(Vector3(2.0f));
                                     auto& particles = object.AddComponent<engine::ParticleSystem>();
                                     particles.main.duration = duration;
                                     particles.main.looping = false;
                                     // With this off, a system found playing was started by a play
                                     // request and not by its own waking.
                                     particles.main.playOnAwake = false;
                                     object.AddComponent<game::ParticleObject>().particleType = type;
                                     return object;
                                 })};
}

class ParticleControllerTest : public gameplay_test::GameplayScene {
  protected:
    ParticleControllerTest() {
        engine::GameObject& object = scene.CreateGameObject("Particles");
        // Away from the origin on purpose: a copy placed at (1, 0, 0) in the pool's local space
        // would land at (1, 0, 30) and fail the position checks.
        object.transform().SetPosition({0, 0, 30});
        pool = &object.AddComponent<ParticleController>();
        pool->particlePrefab = {Effect(ParticleType::Coin, 0.5f), Effect(ParticleType::Explosion, 1.0f)};
    }
    // at() throws when the copy was not made, so a pool that is too small fails the test instead
    // of reading past the end.
    game::ParticleObject& Copy(std::size_t i) const { return *pool->particleObjects.at(i); }
    void Play(const Vector3& at, ParticleType type) {
        ParticleController::PlayParticleAction.Raise(at, type);
    }

    ParticleController* pool = nullptr;
};

}  // namespace

TEST_F(ParticleControllerTest, ThePoolGrowsOnlyWhenEveryCopyOfTheTypeIsBusyAndReusesTheOldestFree) {
    Play({1, 0, 0}, ParticleType::Coin);
    ASSERT_EQ(pool->particleObjects.size(), 1u);
    EXPECT_TRUE(Copy(0).IsBusy());
    EXPECT_EQ(Copy(0).transform().position(), Vector3(1, 0, 0));
    EXPECT_EQ(Copy(0).transform().parent(), &pool->transform());
    EXPECT_EQ(Copy(0).transform().localScale(), Vector3(2.0f));  // the template's local pose is kept
    EXPECT_TRUE(Copy(0).particleSystem->isPlaying());

    Play({2, 0, 0}, ParticleType::Coin);  // the first is busy: a second copy
    Play({3, 0, 0}, ParticleType::Explosion);
    ASSERT_EQ(pool->particleObjects.size(), 3u);
    EXPECT_EQ(Copy(1).Type(), ParticleType::Coin);
    EXPECT_EQ(Copy(2).Type(), ParticleType::Explosion);

    Frames(30);  // 0.6 s: both coins are free again, the explosion (1 s) is not
    EXPECT_FALSE(Copy(0).IsBusy());
    EXPECT_FALSE(Copy(1).IsBusy());
    EXPECT_TRUE(Copy(2).IsBusy());
    Play({4, 0, 0}, ParticleType::Coin);  // the oldest free copy
    EXPECT_EQ(pool->particleObjects.size(), 3u);
    EXPECT_EQ(Copy(0).transform().position(), Vector3(4, 0, 0));
    Play({5, 0, 0}, ParticleType::Coin);
    EXPECT_EQ(Copy(1).transform().position(), Vector3(5, 0, 0));
    Play({6, 0, 0}, ParticleType::Explosion);  // the only explosion is busy: grows
    EXPECT_EQ(pool->particleObjects.size(), 4u);

    Frames(30);  // every copy free: a coin request never takes a free explosion
    Play({7, 0, 0}, ParticleType::Coin);
    Play({8, 0, 0}, ParticleType::Coin);
    // The third coin finds both coin copies taken, so the pool grows to five, although the first
    // explosion has been free since its 1 s ran out.
    Play({9, 0, 0}, ParticleType::Coin);
    ASSERT_EQ(pool->particleObjects.size(), 5u);
    EXPECT_EQ(Copy(4).Type(), ParticleType::Coin);
    // The explosions still stand where they were last played, so no coin request moved them.
    EXPECT_EQ(Copy(2).transform().position(), Vector3(3, 0, 0));
    EXPECT_EQ(Copy(3).transform().position(), Vector3(6, 0, 0));
}

TEST_F(ParticleControllerTest, ACopyIsFreedAfterItsDurationOfRealTimeWhateverTheTimeScale) {
    // Game time stands still at scale 0, so only real time can free the copy below.
    engine::Time::SetTimeScale(0.0f);  // the game frozen
    Play({0, 0, 0}, ParticleType::Coin);
    Frames(24);  // 0.48 s
    EXPECT_TRUE(Copy(0).IsBusy());
    // 26 frames of 20 ms make 0.52 s, just past the coin's 0.5 s.
    Frames(2);
    EXPECT_FALSE(Copy(0).IsBusy());
}

TEST_F(ParticleControllerTest, ATypeWithoutATemplatePlaysNothingAndTheRestGoesOn) {
    // Replaces both templates before anything has played, which leaves the coin without one.
    pool->particlePrefab = {Effect(ParticleType::Explosion, 1.0f)};
    Play({0, 0, 0}, ParticleType::Coin);
    EXPECT_TRUE(pool->particleObjects.empty());
    EXPECT_EQ(journal,
              (gameplay_test::Journal{"particle Coin at 0,0,0"}));  // the other listeners still hear it
    Play({0, 0, 0}, ParticleType::Explosion);
    EXPECT_EQ(pool->particleObjects.size(), 1u);
}
