// The rider never rides through an obstacle unseen: at the fastest speed a run reaches, the thinnest bar a
// level file may ask for, built by the level builder, ends the run on contact at every frame rate.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/levels/LevelBuilder.h"
#include "content/levels/LevelPlacement.h"
#include "game/core/GameStorage.h"
#include "game/profile/PlayerStorage.h"
#include "tests/game/gameplay/RiderFixture.h"

namespace {

using engine::Vector3;
using rider_testing::RiderScene;

// The thinnest obstacle the level format accepts and the fastest the rider goes (the start of a run, before
// it settles to cruising).
constexpr float kThinnest = 0.1f;
constexpr float kFastest = game::PlayerController::kStartSpeed;
// Not a whole number of any frame's travel: the rider never stops exactly on the bar.
constexpr float kBarDepth = 21.7f;

class NoTunnellingTest : public RiderScene {
  protected:
    // A still bar of the thinnest kind across the tube at kBarDepth, blocking `angle` and `angle` + 180.
    void BuildBar(float angle) {
        content::LevelData level;
        level.name = "Test/01";
        content::TubeSegmentData segment;
        segment.length = 100.0f;
        segment.palette = {{0.5f, 0.2f, 1.0f, 1.0f}};
        level.tube = {segment};
        level.finish = {80.0f, 4.0f};
        content::ObstacleData bar;
        bar.depth = kBarDepth;
        bar.thickness = kThinnest;
        bar.angle = angle;
        bar.speedRotate = 0.0f;
        level.obstacles = {bar};
        assets.dependencyContainer = &state;
        assets.gameStorage = &gameStorage;
        assets.playerStorage = &playerStorage;
        scene.Instantiate(
            content::MakeLevelTemplate(std::make_shared<const content::LevelData>(level), assets));
    }

    // The rider as the game carries it: its trigger a box 1 × 2 × 1 around the board, which rides kRideRadius
    // from the axis at the bottom of the tube (angle 0), in a run, moving at `speed`.
    void Ride(float speed) {
        bones.clear();  // a rider of a new scene
        bodyRenderers.clear();
        Build(false);
        auto* trigger = rider->GetComponent<engine::BoxCollider>();
        trigger->SetSize({1.0f, 2.0f, 1.0f});
        trigger->SetCenter({0.0f, -content::kRideRadius, 0.0f});
        rider->ZedavavoTransform().SetLocalPosition({0.0f, -content::kRideRadius, 0.0f});
        state.InGame = true;
        rider->isMove = true;
        rider->moveSpeed = speed;
    }

    bool Lost() const {
        return std::count(trace->lines.begin(), trace->lines.end(), "LevelFinish Lose") == 1;
    }

    content::SceneAssets assets;
    game::GameStorage gameStorage;
    game::PlayerStorage playerStorage;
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
        BuildBar(0.0f);
        Ride(kFastest);
        Seconds((kBarDepth + 12.0f) / kFastest, c.frame);
        EXPECT_TRUE(Lost()) << "rider at z " << rider->transform().position().z;
        scene.Clear();
    }
}

TEST_F(NoTunnellingTest, ARiderBesideTheBarPassesIt) {
    BuildBar(90.0f);
    Ride(kFastest);
    Seconds((kBarDepth + 10.0f) / kFastest, 1.0f / 30.0f);
    EXPECT_LT(rider->transform().position().z, -kBarDepth - 5.0f);
    for (const auto& l : trace->lines) ADD_FAILURE() << l;
}

}  // namespace
