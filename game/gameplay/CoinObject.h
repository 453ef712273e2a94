#pragma once
// A spinning coin. Touched by the rider (in a run or not) it is collected: a 30 ms pulse, the coin sound, the
// coin sparkle at the coin body, coinReward coins into the profile and into the run's RewardedCoins, and the
// coin is switched off for the rest of its level copy.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

class DependencyContainer;
class GameStorage;
class PlayerStorage;

class CoinObject : public engine::Component {
  public:
    PlayerStorage* playerStorageSO = nullptr;
    GameStorage* gameStorageSO = nullptr;
    DependencyContainer* dependencyContainerSO = nullptr;
    // Spin of the coin body, degrees per second about its local y.
    float rotateSpeed = 0.0f;
    // The visible coin model, which spins.
    engine::Ref<engine::Transform> coinBodyTransform;

    // The collection step.
    void PickUp();

    void LateUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
