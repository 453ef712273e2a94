// zedavavo-gallery: renders the run's effects offscreen to PNG, for authors to look at them as a player
// would.
//   zedavavo-gallery OUT.png [--size WxH] [--time SECONDS]
// A rider trigger rides down a short tube toward -z at cruising speed through a smashable wall and a line of
// coins, with the particle pool playing the explosion and the coin sparkles; the camera follows behind.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "content/effects/CoinLook.h"
#include "content/effects/ParticleEffects.h"
#include "content/effects/WallParts.h"
#include "engine/core/Time.h"
#include "engine/math/Euler.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameStorage.h"
#include "game/core/Tags.h"
#include "game/gameplay/CoinObject.h"
#include "game/gameplay/PlayerController.h"
#include "game/profile/PlayerStorage.h"

namespace {

using engine::Color;
using engine::Vector3;

constexpr float kRadius = 6.0f;
constexpr float kSpeed = 25.0f;

// Rides toward -z each physics step; the camera keeps behind it.
class Ride : public engine::Component {
  public:
    explicit Ride(engine::Transform& camera) : camera_(camera) {}
    void FixedUpdate() override {
        transform().SetPosition(transform().position() +
                                Vector3(0, 0, -kSpeed * engine::Time::fixedDeltaTime()));
    }
    void LateUpdate() override {
        camera_->SetPosition(transform().position() + Vector3(0.0f, 3.0f, 8.0f));
        camera_->SetRotation(engine::LookRotation({0.0f, -0.22f, -1.0f}));
    }

  private:
    engine::Ref<engine::Transform> camera_;
};

void BuildTube(engine::Scene& scene) {
    auto wall = std::make_shared<engine::Material>(engine::ShaderKind::Standard, "TubeWall");
    wall->SetColor({0.16f, 0.1f, 0.3f});
    wall->SetColor("_RimColor", {0.5f, 0.35f, 1.0f, 0.4f});
    auto trim = std::make_shared<engine::Material>(engine::ShaderKind::Neon, "Trim");
    trim->SetColor({0.55f, 0.2f, 1.0f});
    trim->SetFloat("_EmissionStrength", 2.5f);
    const auto segment = engine::MeshBuilder::Tube(kRadius, kRadius + 0.4f, 10.0f, 360.0f, 48);
    const auto ring = engine::MeshBuilder::Torus(kRadius - 0.04f, 0.08f, 48, 6);
    for (int i = 0; i < 16; ++i) {
        const float z = -5.0f - 10.0f * static_cast<float>(i) + 40.0f;
        auto& piece = scene.CreateGameObject("TubeSegment");
        piece.transform().SetPosition({0, 0, z});
        piece.AddComponent<engine::MeshRenderer>(segment, wall);
        auto& trimObject = scene.CreateGameObject("Ring");
        trimObject.transform().SetPosition({0, 0, z + 5.0f});
        trimObject.AddComponent<engine::MeshRenderer>(ring, trim);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT.png [--size WxH] [--time SECONDS]\n", argv[0]);
        return 2;
    }
    engine::HeadlessPlatform::Options options;
    options.render = true;
    float seconds = 1.0f;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--size" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &options.width, &options.height) != 2) return 2;
        } else if (arg == "--time" && i + 1 < argc) {
            seconds = std::strtof(argv[++i], nullptr);
        } else {
            std::fprintf(stderr, "unknown argument %s\n", arg.c_str());
            return 2;
        }
    }
    engine::HeadlessPlatform headless(options);
    if (!headless.rendering()) return 1;
    engine::Scene& scene = headless.scene();
    engine::Tweens::Install(headless.loop());
    engine::TaskScheduler::Install(headless.loop());
    engine::PhysicsWorld::Install(headless.loop()).SetGravity(Vector3(0.0f));

    engine::RenderSettings& look = engine::RenderSettings::current();
    look.fogColor = {0.04f, 0.02f, 0.1f, 1.0f};
    look.fogStart = 10.0f;
    look.fogEnd = 70.0f;
    auto& light = scene.CreateGameObject("KeyLight");
    light.transform().SetRotation(engine::EulerToQuaternion({50.0f, 150.0f, 0.0f}));
    light.AddComponent<engine::Light>().color = {1.0f, 0.92f, 0.85f};
    BuildTube(scene);

    game::DependencyContainer run;
    game::GameStorage gameStorage;
    game::PlayerStorage playerStorage;
    content::BuildParticlePool(scene);

    // The wall on the right of the tube, 30 units ahead.
    auto& wall = scene.CreateGameObject("DestructionBarrier");
    const float wallAngle = 60.0f;
    const engine::Quaternion roll = engine::EulerToQuaternion({0, 0, wallAngle});
    wall.transform().SetLocalPositionAndRotation(roll * Vector3(0, -(kRadius - 1.5f), 0) + Vector3(0, 0, -30),
                                                 roll);
    wall.SetActive(false);
    auto& panel = scene.CreateGameObject("Panel", &wall.transform());
    panel.SetTag(std::string(game::Tags::DestructionBarrier));
    auto& panelTrigger = panel.AddComponent<engine::BoxCollider>();
    panelTrigger.SetIsTrigger(true);
    panelTrigger.SetSize({6, 3, 0.5f});
    auto& glass = panel.AddComponent<engine::MeshRenderer>(
        engine::MeshBuilder::RoundedBox({6, 3, 0.5f}, 0.12f),
        content::GlassMaterial({0.35f, 0.85f, 1.0f, 0.5f}, {1.0f, 0.55f, 0.15f}));
    content::ArmWall(scene, wall, glass, kRadius, &run);
    wall.SetActive(true);

    // A line of coins along the bottom.
    const auto gold = content::CoinMaterial();
    const auto disc = content::CoinMesh();
    for (int k = 0; k < 8; ++k) {
        auto& coin = scene.CreateGameObject("Coin");
        coin.transform().SetPosition({0, -5.0f, -14.0f - 3.0f * static_cast<float>(k)});
        auto& trigger = coin.AddComponent<engine::SphereCollider>();
        trigger.SetRadius(0.6f);
        trigger.SetIsTrigger(true);
        auto& body = scene.CreateGameObject("CoinBody", &coin.transform());
        body.AddComponent<engine::MeshRenderer>(disc, gold);
        auto& behaviour = coin.AddComponent<game::CoinObject>();
        behaviour.playerStorageSO = &playerStorage;
        behaviour.gameStorageSO = &gameStorage;
        behaviour.dependencyContainerSO = &run;
        behaviour.rotateSpeed = 180.0f;
        behaviour.coinBodyTransform = body.transform();
    }

    auto& cameraObject = scene.CreateGameObject("MainCamera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.fieldOfView = 62.0f;
    camera.farClipPlane = 120.0f;

    auto& rider = scene.CreateGameObject("Rider");
    rider.SetTag(std::string(game::Tags::Player));
    rider.transform().SetPosition({0, -5.0f, 4.0f});
    auto& riderTrigger = rider.AddComponent<engine::BoxCollider>();
    riderTrigger.SetIsTrigger(true);
    riderTrigger.SetSize({1, 2, 1});
    rider.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    auto& board = scene.CreateGameObject("Board", &rider.transform());
    board.AddComponent<engine::MeshRenderer>(engine::MeshBuilder::RoundedBox({1.2f, 0.2f, 2.4f}, 0.08f),
                                             gold);
    auto& player = rider.AddComponent<game::PlayerController>();
    player.zedavavoTransform = board.transform();
    run.PlayerController = player;
    rider.AddComponent<Ride>(cameraObject.transform());

    headless.RunFrames(static_cast<int>(seconds * 60.0f));
    const bool saved = headless.graphics().SaveScreenshot(argv[1]);
    engine::Tweens::Reset();
    engine::TaskScheduler::Reset();
    return saved ? 0 : 1;
}
