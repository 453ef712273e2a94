// The rider never rides through an obstacle unseen: the game's rider, at the fastest speed a run reaches,
// meets the thinnest bar a level file may ask for, built by the level builder, and the run ends on contact at
// every frame rate.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/levels/LevelBuilder.h"
#include "content/rider/Rider.h"
#include "engine/anim/Animator.h"
#include "engine/core/Channel.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/DependencyContainer.h"
#include "game/core/GameManager.h"
#include "game/core/GameStorage.h"
#include "game/core/StoreStorage.h"
#include "game/gameplay/PlayerController.h"
#include "game/profile/PlayerStorage.h"
#include "tests/support/FrameLoop.h"

namespace {

using game::LevelResult;
using game::PlayerController;

// The thinnest obstacle the level format accepts and the fastest the rider goes (the start of a run, before
// it settles to cruising).
constexpr float kThinnest = 0.1f;
constexpr float kFastest = PlayerController::kStartSpeed;
// Not a whole number of any frame's travel: the rider never stops exactly on the bar.
constexpr float kBarDepth = 21.7f;

// The results of the runs, as the game flow hears them.
class Results : public engine::Component {
  public:
    std::vector<LevelResult> heard;
    void OnEnable() override { game::GameManager::LevelFinishAction.Subscribe(*this, &Results::Finished); }
    void OnDisable() override { game::GameManager::LevelFinishAction.Unsubscribe(*this, &Results::Finished); }
    void Finished(LevelResult result) { heard.push_back(result); }
};

class NoTunnellingTest : public ::testing::Test {
  protected:
    NoTunnellingTest() {
        frames.AddPhysics();
        frames.AddAnimators();
        for (game::BoardType board : {game::BoardType::First, game::BoardType::Second, game::BoardType::Third,
                                      game::BoardType::Fourth, game::BoardType::Fifth})
            storeStorage.boards.emplace_back(board, engine::SpriteHandle(), engine::Prefab());
        playerStorage.gameStorageSO = &gameStorage;
        gameStorage.playerStorageSO = &playerStorage;
        assets.dependencyContainer = &state;
        assets.gameStorage = &gameStorage;
        assets.playerStorage = &playerStorage;
        assets.storeStorage = &storeStorage;
    }
    ~NoTunnellingTest() override {
        frames.scene.Clear();
        EXPECT_EQ(engine::ChannelBase::TotalListenerCount(), 0u);
    }

    // A still bar of the thinnest kind across the tube at kBarDepth, blocking `angle` and `angle` + 180, and
    // the game's rider on the axis at the level's start, in a run, moving at the fastest speed at the bottom
    // of the tube (angle 0).
    void Build(float barAngle) {
        content::LevelData level;
        level.name = "Test/01";
        content::TubeSegmentData segment;
        segment.length = 100.0f;
        segment.palette = {{0.5f, 0.2f, 1.0f, 1.0f}};
        level.tube = {segment};
        level.finish = {80.0f, 4.0f};
        content::ObstacleData bar;
        bar.depth = kBarDepth;
        bar.angle = barAngle;
        bar.thickness = kThinnest;
        bar.speedRotate = 0.0f;
        level.obstacles = {bar};
        frames.scene.Instantiate(
            content::MakeLevelTemplate(std::make_shared<const content::LevelData>(level), assets));
        results = &frames.scene.CreateGameObject("Results").AddComponent<Results>();
        rider = &content::BuildRider(frames.scene, assets);
        state.InGame = true;
        rider->isMove = true;
        rider->moveSpeed = kFastest;
    }
    void Ride(float frame) {
        const int count = static_cast<int>((kBarDepth + 12.0f) / kFastest / frame + 0.5f);
        frames.Run(count, frame);
    }

    testing_support::FrameLoop frames;
    game::DependencyContainer state;
    game::GameStorage gameStorage;
    game::PlayerStorage playerStorage;
    game::StoreStorage storeStorage;
    content::SceneAssets assets;
    Results* results = nullptr;
    PlayerController* rider = nullptr;
};

TEST_F(NoTunnellingTest, TheThinnestBarStopsTheFastestRiderAtEveryFrameRate) {
    struct Case {
        const char* name;
        float frame;  // seconds
    };
    const Case cases[] = {
        {"30 fps", 1.0f / 30.0f},
        {"60 fps", 1.0f / 60.0f},
        {"144 fps", 1.0f / 144.0f},
        {"a 0.1 s stall", 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(0.0f);
        Ride(c.frame);
        EXPECT_EQ(results->heard, std::vector<LevelResult>{LevelResult::Lose})
            << "rider at z " << rider->transform().position().z;
        frames.scene.Clear();
    }
}

TEST_F(NoTunnellingTest, ARiderBesideTheBarPassesIt) {
    Build(90.0f);
    Ride(1.0f / 30.0f);
    EXPECT_LT(rider->transform().position().z, -kBarDepth - 5.0f);
    EXPECT_TRUE(results->heard.empty());
}

}  // namespace
