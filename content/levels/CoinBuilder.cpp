#include <cmath>

#include "content/levels/LevelLooks.h"
#include "content/levels/LevelObjects.h"
#include "content/levels/LevelPlacement.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/gameplay/CoinObject.h"

namespace content {

namespace {
constexpr float kCoinTriggerRadius = 0.6f;
// Degrees per second: a half turn a second shows the coin's face and its edge in turn at any speed.
constexpr float kCoinSpin = 180.0f;
constexpr float kSpinPhasePerUnit = 15.0f;
}  // namespace

engine::GameObject& BuildCoin(LevelBuild& build, const CoinPlacement& coin) {
    engine::GameObject& object = build.scene.CreateGameObject("Coin", &build.root);
    object.transform().SetLocalPositionAndRotation(TubePoint(coin.depth, coin.angle, kRideRadius),
                                                   TubeRoll(coin.angle));
    auto& trigger = object.AddComponent<engine::SphereCollider>();
    trigger.SetIsTrigger(true);
    trigger.SetRadius(kCoinTriggerRadius);
    // The body spins about its own up axis; the disc faces along the tube.
    engine::GameObject& body = build.scene.CreateGameObject("CoinBody", &object.transform());
    // Coins of a row or an arc start their spin a little apart, so they never turn edge-on all at once.
    body.transform().SetLocalEulerAngles(
        {0.0f, std::fmod(coin.depth * kSpinPhasePerUnit + coin.angle, 360.0f), 0.0f});
    body.AddComponent<engine::MeshRenderer>(build.looks.coinBody, build.looks.coin);
    auto& pickup = object.AddComponent<game::CoinObject>();
    pickup.playerStorageSO = build.assets.playerStorage;
    pickup.gameStorageSO = build.assets.gameStorage;
    pickup.dependencyContainerSO = build.assets.dependencyContainer;
    pickup.rotateSpeed = kCoinSpin;
    pickup.coinBodyTransform = body.transform();
    return object;
}

}  // namespace content
