/*
 * Turns a coin's body by elapsed game time and pays its reward when the player's collider enters
 * its trigger. Both the per-frame turn and the catch-up after a pause go through Spin, which
 * carries the angle from call to call. PickUp ends by deactivating the object, the state it tests
 * on entry.
 */
#include "game/gameplay/CoinObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Euler.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "game/audio/SoundManager.h"
#include "game/audio/VibrationController.h"
#include "game/core/DependencyContainer.h"
#include "game/core/GameStorage.h"
#include "game/core/Tags.h"
#include "game/gameplay/ParticleController.h"
#include "game/profile/PlayerStorage.h"

namespace game {

void CoinObject::OnEnable() {
    // A negative stoppedAt_ means no stop is pending, so the first enable turns nothing. At 90
    // degrees per second, a coin off from 10 s to 12 s turns 180 degrees here.
    if (stoppedAt_ >= 0.0f) Spin(rotateSpeed * (engine::Time::time() - stoppedAt_));
    stoppedAt_ = -1.0f;
}

void CoinObject::OnDisable() {
    stoppedAt_ = engine::Time::time();
}

void CoinObject::LateUpdate() {
    Spin(rotateSpeed * engine::Time::deltaTime());
}

void CoinObject::Spin(float degrees) {
    if (!coinBodyTransform) return;
    engine::Transform& body = *coinBodyTransform;
    // The all-zero initial spun_ equals no real rotation, so the first call picks up the body's
    // authored y angle.
    if (body.localRotation() != spun_) angle_ = body.localEulerAngles().y;
    // Wrapping keeps the angle small however long the coin spins: 350 plus 20 gives 10.
    angle_ = engine::Mathf::Repeat(angle_ + degrees, 360.0f);
    body.SetLocalRotation(engine::AngleAxis(angle_, engine::Vectors::up));
    spun_ = body.localRotation();
}

void CoinObject::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag(Tags::Player)) PickUp();
}

void CoinObject::PickUp() {
    // A coin already switched off was collected: a second report of the same contact adds nothing.
    if (!gameObject().activeInHierarchy()) return;
    VibrationController::Vibrate(30);
    SoundManager::PlaySomeSoundOnce.Raise(SoundType::PickUpCoin);
    const engine::Transform& body = coinBodyTransform ? *coinBodyTransform : transform();
    ParticleController::PlayParticleAction.Raise(body.position(), ParticleType::Coin);
    if (playerStorageSO && gameStorageSO) {
        const int reward = gameStorageSO->GameBaseParameters().CoinReward();
        playerStorageSO->ConcretePlayer().ChangeCoins(reward);
        if (dependencyContainerSO) dependencyContainerSO->RewardedCoins += reward;
    } else {
        engine::Log::Error("CoinObject '{0}' lacks its profile or game storage: no coins counted",
                           gameObject().name());
    }
    gameObject().SetActive(false);
}

}  // namespace game
