#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/gameplay/BulletObject.h"
#include "game/gameplay/DestructionBarrier.h"
#include "game/gameplay/PlayerController.h"
#include "tests/game/gameplay/GameplayScene.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// A wall as levels arrange it: a zone in front of the wall where the rider sets it off (the root, with the
// DestructionBarrier), the glass panel tagged "DestructionBarrier", and the bullet with its sphere and
// sparks.
struct Wall {
    GameObject* root;
    GameObject* panel;
    GameObject* bullet;
    GameObject* sphere;
    game::DestructionBarrier* barrier;
};

class DestructionBarrierTest : public gameplay_test::GameplayScene {
  protected:
    Wall BuildWall(const Vector3& position) {
        Wall w{};
        w.root = &TriggerBox("Wall", "Untagged", position, {12, 12, 16});
        w.root->GetComponent<engine::BoxCollider>()->SetCenter({0, 0, -8});
        w.root->SetActive(false);  // wired first, then created, as a level template is
        w.panel = &TriggerBox("Panel", std::string(game::Tags::DestructionBarrier), position, {6, 3, 0.5f},
                              &w.root->transform());
        w.panel->AddComponent<engine::MeshRenderer>(
            engine::MeshBuilder::Box({6, 3, 0.5f}),
            std::make_shared<engine::Material>(engine::ShaderKind::Standard));
        w.bullet = &scene.CreateGameObject("Bullet", &w.root->transform());
        w.bullet->AddComponent<engine::SphereCollider>().SetIsTrigger(true);
        auto& body = w.bullet->AddComponent<engine::Rigidbody>();
        body.SetUseGravity(false);
        auto& bullet = w.bullet->AddComponent<game::BulletObject>();
        bullet.dependencyContainerSO = &run;
        bullet.SetRigidbodyBullet(&body);
        auto& sparks = w.bullet->AddComponent<engine::ParticleSystem>();
        sparks.main.playOnAwake = false;
        w.sphere = &scene.CreateGameObject("Sphere", &w.bullet->transform());

        // The component comes last, as the authors wire it once the parts exist.
        auto& barrier = w.root->AddComponent<game::DestructionBarrier>();
        barrier.dependencyContainerSO = &run;
        barrier.meshRenderer = w.panel->GetComponent<engine::MeshRenderer>();
        barrier.bulletTransform = w.bullet->transform();
        barrier.bulletSphereObject = *w.sphere;
        barrier.particleSystemBullet = sparks;
        w.barrier = &barrier;
        w.root->SetActive(true);
        return w;
    }

    // The rider with its board half a unit below and a resting body; the rider publishes itself in the run
    // state as it wakes.
    GameObject& RiderWithBoard(const Vector3& position) {
        GameObject& rider = Rider(position);
        rider.SetActive(false);
        GameObject& board = scene.CreateGameObject("Board", &rider.transform());
        board.transform().SetLocalPosition({0, -0.5f, 0});
        GameObject& body = scene.CreateGameObject("Body", &rider.transform());
        auto& bodyRigidbody = body.AddComponent<engine::Rigidbody>();
        bodyRigidbody.SetIsKinematic(true);
        auto& player = rider.AddComponent<game::PlayerController>();
        player.dependencyContainerSO = &run;
        player.zedavavoTransform = &board.transform();
        player.playerBodyRigidbody = &bodyRigidbody;
        rider.SetActive(true);
        return rider;
    }

    float Dissolve(const Wall& w) const {
        return w.panel->GetComponent<engine::MeshRenderer>()->material().GetFloat("_DissolveAmount");
    }
};

}  // namespace

TEST_F(DestructionBarrierTest,
       TheBulletFliesFromTheBoardThenTheWallExplodesReactsAndDissolvesAfterOnePointTwoSeconds) {
    for (const bool inGame : {true, false}) {  // walls fire in a run and outside it alike
        SCOPED_TRACE(inGame ? "in a run" : "outside a run");
        journal.clear();
        run.InGame = inGame;
        const Wall w = BuildWall({0, 0, 20});
        GameObject& rider = RiderWithBoard({0, 0, -10});
        Frames(2);
        EXPECT_FALSE(w.bullet->activeSelf());  // the bullet waits, switched off, until the wall fires
        const int waitingBodies = engine::PhysicsWorld::Of(scene).bodyCount();

        rider.transform().SetPosition({0, 0, 10});
        Frames(1);  // the rider enters the zone in this frame's physics step
        ASSERT_TRUE(w.bullet->activeSelf());
        EXPECT_TRUE(w.barrier->Destructed());
        const Vector3 early = w.bullet->transform().position();
        // On its way from the board, half a unit below the rider, to three units past the wall.
        EXPECT_NEAR(early.x, 0.0f, 1e-4f);
        EXPECT_TRUE(early.y > -0.5f && early.y < 0.0f && early.z > 10.0f && early.z < 12.0f)
            << gameplay_test::Text(early);
        EXPECT_FALSE(w.bullet->GetComponent<engine::Rigidbody>()->isKinematic())
            << "touching the rider's trigger must not stop the bullet";

        float explodedAt = -1, goneAt = -1, dissolveAtHalfSecond = -1, dissolveMidway = -1;
        for (int frame = 2; frame <= 70; ++frame) {
            Frames(1);
            const float t = 0.02f * static_cast<float>(frame);
            const bool exploded = std::any_of(journal.begin(), journal.end(),
                                              [](const auto& e) { return e.rfind("particle", 0) == 0; });
            if (exploded && explodedAt < 0) explodedAt = t;
            if (!w.panel->activeSelf() && goneAt < 0) goneAt = t;
            if (frame == 25) dissolveAtHalfSecond = Dissolve(w);
            if (frame == 48) dissolveMidway = Dissolve(w);
        }
        EXPECT_NEAR(explodedAt, 0.3f, 0.025f);
        EXPECT_NEAR(goneAt, 1.2f, 0.045f);
        EXPECT_EQ(dissolveAtHalfSecond, 0.0f);  // 0.4 s of interval after the explosion
        EXPECT_GT(dissolveMidway, 0.2f);
        EXPECT_LT(dissolveMidway, 1.0f);
        EXPECT_TRUE(w.bullet->GetComponent<engine::Rigidbody>()->isKinematic());
        // Arrived, the bullet's trigger and body are out of the physics world; its trail and sparks play out.
        EXPECT_TRUE(w.bullet->activeSelf());
        EXPECT_FALSE(w.bullet->GetComponent<engine::SphereCollider>()->isActiveAndEnabled());
        EXPECT_EQ(engine::PhysicsWorld::Of(scene).bodyCount(), waitingBodies);
        EXPECT_FALSE(w.sphere->activeSelf());
        EXPECT_FALSE(w.bullet->GetComponent<engine::ParticleSystem>()->isPlaying());
        // The explosion is at the wall, not three units past it where the bullet stopped.
        EXPECT_EQ(journal,
                  (gameplay_test::Journal{"particle Explosion at 0,0,20", "reaction", "vibrate 45"}));
        EXPECT_NEAR(w.bullet->transform().position().z, 23.0f, 1e-3f);

        scene.DestroyImmediate(*w.root);
        scene.DestroyImmediate(rider);
    }
}

TEST_F(DestructionBarrierTest, AWallFiresOnceHoweverOftenTheRiderTouchesIt) {
    const Wall w = BuildWall({0, 0, 20});
    GameObject& rider = RiderWithBoard({0, 0, -10});
    GameObject& second = Rider({0, 0, -10}, Vector3(0.0f), {0.5f, 0.5f, 0.5f});  // another "Player" collider
    Frames(1);
    for (int pass = 0; pass < 4; ++pass) {
        rider.transform().SetPosition({0, 0, 10});
        second.transform().SetPosition({0, 0, 12});
        Frames(10);
        rider.transform().SetPosition({0, 0, -10});
        second.transform().SetPosition({0, 0, -10});
        Frames(10);
    }
    // Touching after the wall is gone does nothing more either.
    rider.transform().SetPosition({0, 0, 10});
    Frames(20);
    EXPECT_FALSE(w.panel->activeSelf());
    EXPECT_EQ(journal, (gameplay_test::Journal{"particle Explosion at 0,0,20", "reaction", "vibrate 45"}));
}

TEST_F(DestructionBarrierTest, OnlyTheWallsTagStopsTheBullet) {
    GameObject& bulletObject = scene.CreateGameObject("Bullet");
    bulletObject.AddComponent<engine::SphereCollider>().SetIsTrigger(true);
    auto& body = bulletObject.AddComponent<engine::Rigidbody>();
    auto& bullet = bulletObject.AddComponent<game::BulletObject>();
    bullet.SetRigidbodyBullet(&body);
    for (const char* tag : {"Player", "Barrier", "destructionbarrier", "Untagged"})
        TriggerBox(tag, tag, {0, 0, 0}, {1, 1, 1});
    Frames(2);
    EXPECT_FALSE(body.isKinematic());
    TriggerBox("Wall", std::string(game::Tags::DestructionBarrier), {0, 0, 0}, {1, 1, 1});
    Frames(1);
    EXPECT_TRUE(body.isKinematic());
}

// The wall draws with its shared material (and batches with the other walls) until its bullet hits, then with
// a copy of its own that dissolves; the shared asset never changes.
TEST_F(DestructionBarrierTest, TheWallKeepsItsSharedMaterialUntilItsBulletHits) {
    const Wall w = BuildWall({0, 0, 20});
    const auto* panel = w.panel->GetComponent<engine::MeshRenderer>();
    const std::shared_ptr<engine::Material> shared = panel->sharedMaterials()[0];
    GameObject& rider = RiderWithBoard({0, 0, 10});
    Frames(10);  // fired, the bullet on its way
    EXPECT_EQ(panel->sharedMaterials()[0], shared);
    Frames(35);  // midway through the dissolve
    ASSERT_NE(panel->sharedMaterials()[0], shared);
    EXPECT_GT(panel->sharedMaterials()[0]->GetFloat("_DissolveAmount"), 0.0f);
    EXPECT_EQ(shared->GetFloat("_DissolveAmount"), 0.0f);
    scene.DestroyImmediate(rider);
}

// The bullet's arrival calls back into the wall: a wall removed while its bullet flies takes the flight
// along.
TEST_F(DestructionBarrierTest, AWallRemovedWhileItsBulletFliesEndsTheFlight) {
    const Wall w = BuildWall({0, 0, 20});
    GameObject& rider = RiderWithBoard({0, 0, 10});
    Frames(2);
    ASSERT_TRUE(w.bullet->activeSelf());
    scene.DestroyImmediate(*w.barrier);
    Frames(30);
    EXPECT_TRUE(journal.empty()) << journal.front();
    scene.DestroyImmediate(rider);
}
