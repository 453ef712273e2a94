#pragma once
// A spinning coin. Touched by the rider (in a run or not) it is collected: a 30 ms pulse, the coin sound, the
// coin sparkle at the coin body, coinReward coins into the profile and into the run's RewardedCoins, and the
// coin is switched off for the rest of its level copy.
// Only the spin runs each frame, and only while the component is enabled (the level's window switches far
// coins off).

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

    // Switched off, the coin stands still; switched on again it turns on to where it would have spun.
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

  private:
    // Turns the body on by `degrees` about its up axis, from where it stands.
    void Spin(float degrees);

    float stoppedAt_ = -1.0f;  // game time it was switched off, while it is off
    // The spin's angle in [0, 360) and the rotation it gave the body: the angle is read back from the body
    // only when something else has turned it since.
    float angle_ = 0.0f;
    engine::Quaternion spun_{0.0f, 0.0f, 0.0f, 0.0f};  // no rotation: none given yet
};

}  // namespace game
