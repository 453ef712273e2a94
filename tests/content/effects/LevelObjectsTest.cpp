// A level built from its data plays: riding through it fires its wall, takes its coins, pops its reaction,
// and its obstacles, lamps and tube move and colour themselves, all through the components the builders wire.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "content/effects/ParticleEffects.h"
#include "content/effects/WallParts.h"
#include "content/levels/LevelBuilder.h"
#include "content/levels/LevelPlacement.h"
#include "engine/math/Euler.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/gameplay/ParticleObject.h"
#include "game/gameplay/PlayerController.h"
#include "tests/game/gameplay/GameplayScene.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

constexpr Color kLit{0.2f, 1.0f, 1.0f, 1.0f};

class LevelObjectsTest : public gameplay_test::GameplayScene {
  protected:
    static content::LevelData Level() {
        content::LevelData level;
        level.name = "Test/01";
        content::TubeSegmentData segment;
        segment.length = 200.0f;
        segment.palette = {{1, 0, 0, 1}, {0, 1, 0, 1}};
        segment.defaultColor = {0.1f, 0.1f, 0.1f, 1.0f};
        segment.fullColored = false;
        segment.materialIndex = 1;
        level.tube = {segment};
        level.finish = {180.0f, 4.0f};
        content::ObstacleData obstacle;
        obstacle.depth = 150.0f;  // beyond the ride
        obstacle.speedRotate = 1.5f;
        level.obstacles = {obstacle};
        level.walls = {{45.0f, 0.0f, 6.0f, 3.0f}};
        level.coins = {{content::CoinKind::Line, 10.0f, 0.0f, 3, 4.0f, 0.0f}};
        level.reactions = {{30.0f}};
        content::NeonStripData neon;
        neon.depth = 5.0f;
        neon.lamps = 2;
        neon.colorEnable = kLit;
        level.neons = {neon};
        return level;
    }

    GameObject& Build() {
        assets.dependencyContainer = &run;
        assets.gameStorage = &gameStorage;
        assets.playerStorage = &playerStorage;
        return scene.Instantiate(
            content::MakeLevelTemplate(std::make_shared<const content::LevelData>(Level()), assets));
    }

    // The rider's trigger at the bottom of the tube riding toward -z at 25 units per second, with the board
    // the wall's bullet leaves from.
    GameObject& RideFromTheStart() {
        GameObject& rider = Rider(content::TubePoint(0.0f, 0.0f, content::kRideRadius), {0, 0, -25});
        rider.SetActive(false);
        GameObject& board = scene.CreateGameObject("Board", &rider.transform());
        auto& body = scene.CreateGameObject("Body", &rider.transform()).AddComponent<engine::Rigidbody>();
        body.SetIsKinematic(true);
        auto& player = rider.AddComponent<game::PlayerController>();
        player.dependencyContainerSO = &run;
        player.zedavavoTransform = &board.transform();
        player.playerBodyRigidbody = &body;
        rider.SetActive(true);
        return rider;
    }

    static GameObject& Child(const GameObject& root, const char* name) {
        engine::Transform* t = root.transform().Find(name);
        EXPECT_NE(t, nullptr) << name;
        return t->gameObject();
    }
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
    }

    content::SceneAssets assets;
};

TEST_F(LevelObjectsTest, RidingThroughALevelFiresItsWallTakesItsCoinsAndPopsItsReaction) {
    game::ParticleController& pool = content::BuildParticlePool(scene);
    GameObject& level = Build();
    run.InGame = true;
    const int coinsBefore = playerStorage.ConcretePlayer().PlayerCoins();
    GameObject& rider = RideFromTheStart();
    GameObject& panel = Child(Child(level, "DestructionBarrier"), "Panel");

    float firedAtDepth = -1.0f;
    bool dissolving = false;
    std::set<game::ParticleType> played;
    for (int step = 0; step < 150 && rider.transform().position().z > -60.0f; ++step) {
        Frames(1);
        const bool fired = std::any_of(journal.begin(), journal.end(),
                                       [](const std::string& e) { return e.rfind("vibrate 45", 0) == 0; });
        if (fired && firedAtDepth < 0) firedAtDepth = -rider.transform().position().z;
        const float dissolve =
            panel.GetComponent<engine::MeshRenderer>()->material().GetFloat("_DissolveAmount");
        dissolving = dissolving || (dissolve > 0.2f && dissolve < 0.8f);
        for (const auto& effect : pool.particleObjects)
            if (effect->IsBusy()) played.insert(effect->Type());
    }

    // Three coins, each once, into the profile and the run.
    EXPECT_EQ(Count("sound PickUpCoin"), 3);
    EXPECT_EQ(playerStorage.ConcretePlayer().PlayerCoins(), coinsBefore + 3 * 55);
    EXPECT_EQ(run.RewardedCoins, 3 * 55);
    // The wall: its bullet arrived about 0.3 s after the rider came kWallFiringDistance near, the explosion
    // played at the panel, the panel burnt away and is gone.
    EXPECT_NEAR(firedAtDepth, 45.0f - content::kWallFiringDistance + 0.3f * 25.0f, 1.0f);
    EXPECT_EQ(Count("particle Explosion at 0,-4.5,-45"), 1);
    EXPECT_TRUE(dissolving);
    EXPECT_FALSE(panel.activeSelf());
    // One reaction from the trigger and one from the wall.
    EXPECT_EQ(Count("reaction"), 2);
    // The scene's pool played both effects.
    EXPECT_EQ(played,
              (std::set<game::ParticleType>{game::ParticleType::Coin, game::ParticleType::Explosion}));
}

TEST_F(LevelObjectsTest, ObstaclesTurnEachStepLampsChaseAndTheTubeDrawsItsColour) {
    GameObject& level = Build();
    GameObject& obstacle = Child(level, "Obstacle");
    GameObject& strip = Child(level, "NeonStrip");
    const auto lamp = [&](int i) {
        return strip.transform().GetChild(i)->GetComponent<engine::MeshRenderer>()->material().color();
    };
    Frames(5);
    const engine::Quaternion before = obstacle.transform().localRotation();
    Frames(10);  // 0.3 s in all: the first lamp is lit, the second still dark
    // Ten physics steps of 1.5 degrees about the tube's axis.
    EXPECT_NEAR(engine::AngleBetween(obstacle.transform().localRotation(), before * content::TubeRoll(15.0f)),
                0.0f, 0.05f);
    EXPECT_NEAR(lamp(0).g, kLit.g, 0.05f);
    EXPECT_NEAR(lamp(1).g, content::NeonStripData{}.colorDisable.g, 0.05f);

    const auto* tube = Child(level, "TubeSegment").GetComponent<engine::MeshRenderer>();
    const std::vector<Color> palette = Level().tube[0].palette;
    EXPECT_EQ(tube->sharedMaterials()[0]->color(), Level().tube[0].defaultColor);
    EXPECT_NE(std::find(palette.begin(), palette.end(), tube->sharedMaterials()[1]->color()), palette.end());
}

}  // namespace
