/*
 * Checks the particle templates and the armed wall by building them in the shared gameplay scene
 * and reading back what happened. One test copies each template and inspects the component on the
 * copy. The other places a wall, sends a rider toward it frame by frame, notes where the rider was
 * when the wall fired, then reads the journal for the explosion. Both wall runs use one scene and
 * one journal, so each starts with an empty journal and ends by destroying what it built.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/effects/ParticleEffects.h"
#include "content/effects/WallParts.h"
#include "engine/math/Euler.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/gameplay/ParticleObject.h"
#include "game/gameplay/PlayerController.h"
#include "tests/game/gameplay/GameplayScene.h"

using engine::GameObject;
using engine::Vector3;

namespace {

using EffectsTest = gameplay_test::GameplayScene;

// A wall as the levels place it: rolled to its angle, its panel 4.5 units from the axis at depth 60.
game::DestructionBarrier& Wall(engine::Scene& scene, float angle, game::DependencyContainer& run) {
    GameObject& level = scene.CreateGameObject("Level");
    level.transform().SetPosition({0, 0, 30});
    GameObject& wall = scene.CreateGameObject("DestructionBarrier", &level.transform());
    const engine::Quaternion roll = engine::EulerToQuaternion({0, 0, angle});
    // The level stands at z = 30, so the local depth of 60 puts the wall at world z = 30 - 60 =
    // -30. At angle 0 the panel is centred on (0, -4.5, -30), the point the journal entry must
    // name.
    wall.transform().SetLocalPositionAndRotation(roll * Vector3(0, -4.5f, 0) + Vector3(0, 0, -60), roll);
    // The wall stays inactive until ArmWall has wired it, so it never runs half built.
    wall.SetActive(false);
    GameObject& panel = scene.CreateGameObject("Panel", &wall.transform());
    panel.SetTag(std::string(game::Tags::DestructionBarrier));
    auto& trigger = panel.AddComponent<engine::BoxCollider>();
    trigger.SetIsTrigger(true);
    trigger.SetSize({6, 3, 0.5f});
    auto& glass = panel.AddComponent<engine::MeshRenderer>(
        engine::MeshBuilder::Box({6, 3, 0.5f}),
        content::GlassMaterial({0.3f, 0.8f, 1, 0.5f}, {1, 0.5f, 0.1f}));
    game::DestructionBarrier& barrier = content::ArmWall(scene, wall, glass, 6.0f, &run);
    wall.SetActive(true);
    return barrier;
}

}  // namespace

TEST_F(EffectsTest, EveryParticleTypeHasAOneShotTemplateThatBuildsItsParticleObject) {
    std::set<game::ParticleType> types;
    for (const game::ParticleTemplate& t : content::ParticleTemplates()) {
        GameObject& copy = scene.Instantiate(t.prefab);
        auto* effect = copy.GetComponent<game::ParticleObject>();
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->Type(), t.Type());
        ASSERT_TRUE(effect->particleSystem);
        EXPECT_FALSE(effect->particleSystem->main.looping);
        EXPECT_FALSE(effect->particleSystem->main.playOnAwake);
        EXPECT_LE(effect->particleSystem->main.duration, 1.0f);  // frees quickly: the pool stays small
        types.insert(t.Type());
    }
    // Comparing whole sets catches a missing type as well as an unexpected one, whatever order the
    // templates come in.
    EXPECT_EQ(types, (std::set<game::ParticleType>{game::ParticleType::Coin, game::ParticleType::Explosion}));
}

TEST_F(EffectsTest, AnArmedWallFiresWhenTheRiderIsStillAheadOnEitherSideAndItsBulletStopsAtThePanel) {
    // At 180 degrees the rider is at the top of the tube while the panel stays at the bottom, so
    // firing must depend on the distance along the tube and not on the side.
    for (const float riderAngle : {0.0f, 180.0f}) {
        SCOPED_TRACE(riderAngle);
        journal.clear();
        game::DestructionBarrier& barrier = Wall(scene, 0.0f, run);
        // The rider rides toward -z at 25 units per second, 5 units from the axis.
        const engine::Quaternion roll = engine::EulerToQuaternion({0, 0, riderAngle});
        GameObject& rider = Rider(roll * Vector3(0, -5, 0) + Vector3(0, 0, 10), {0, 0, -25});
        rider.SetActive(false);
        GameObject& board = scene.CreateGameObject("Board", &rider.transform());
        auto& body = scene.CreateGameObject("Body", &rider.transform()).AddComponent<engine::Rigidbody>();
        body.SetIsKinematic(true);
        auto& player = rider.AddComponent<game::PlayerController>();
        player.dependencyContainerSO = &run;
        player.zedavavoTransform = &board.transform();
        player.playerBodyRigidbody = &body;
        rider.SetActive(true);

        // Zero means "not fired yet" and keeps the loop going; the cap of 100 frames ends it when
        // the wall never fires.
        float firedAtZ = 0;
        for (int i = 0; i < 100 && firedAtZ == 0; ++i) {
            Frames(1);
            if (barrier.Destructed()) firedAtZ = rider.transform().position().z;
        }
        // The wall stands at z = -30; the rider is still about kWallFiringDistance before it.
        EXPECT_NEAR(firedAtZ, -30.0f + content::kWallFiringDistance, 1.0f);
        Frames(20);
        // A kinematic body is no longer carried by its velocity, which is how the stopped bullet
        // shows.
        EXPECT_TRUE(barrier.bulletTransform->GetComponent<engine::Rigidbody>()->isKinematic());
        ASSERT_FALSE(journal.empty());
        EXPECT_EQ(journal.front(), "particle Explosion at 0,-4.5,-30");
        scene.DestroyImmediate(barrier.transform().root().gameObject());
        scene.DestroyImmediate(rider);
    }
}
