#include "content/levels/LevelLooks.h"
#include "content/levels/LevelObjects.h"
#include "content/levels/LevelPlacement.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"

namespace content {

namespace {
constexpr float kCoinTriggerRadius = 0.6f;
}

engine::GameObject& BuildCoin(LevelBuild& build, const CoinPlacement& coin) {
    engine::GameObject& object = build.scene.CreateGameObject("Coin", &build.root);
    object.transform().SetLocalPositionAndRotation(TubePoint(coin.depth, coin.angle, kRideRadius),
                                                   TubeRoll(coin.angle));
    auto& trigger = object.AddComponent<engine::SphereCollider>();
    trigger.SetIsTrigger(true);
    trigger.SetRadius(kCoinTriggerRadius);
    // The body spins about its own up axis; the disc faces along the tube.
    engine::GameObject& body = build.scene.CreateGameObject("CoinBody", &object.transform());
    body.AddComponent<engine::MeshRenderer>(build.looks.coinBody, build.looks.coin);
    return object;
}

}  // namespace content
