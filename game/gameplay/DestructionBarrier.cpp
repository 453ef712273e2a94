#include "game/gameplay/DestructionBarrier.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/MaterialTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/audio/VibrationController.h"
#include "game/core/DependencyContainer.h"
#include "game/core/Enums.h"
#include "game/core/Tags.h"
#include "game/gameplay/ParticleController.h"
#include "game/gameplay/PlayerController.h"
#include "game/ui/GamePanelController.h"

namespace game {

namespace {
constexpr float kDissolveDelaySeconds = 0.4f;
constexpr std::int64_t kDestructionPulseMs = 45;
}  // namespace

void DestructionBarrier::Awake() {
    if (meshRenderer && meshRenderer->sharedMaterial())
        spareMaterial_ = meshRenderer->sharedMaterial()->Instantiate();
    if (!bulletTransform) return;
    // The bullet waits switched off; its physics is made now, so that firing allocates none.
    engine::GameObject& bullet = bulletTransform->gameObject();
    bullet.SetActive(false);
    engine::PhysicsWorld::Of(scene()).Prepare(bullet);
}

void DestructionBarrier::OnDestroy() {
    flight_.Kill();
}

void DestructionBarrier::OnTriggerEnter(engine::Collider& other) {
    if (destructed || !other.gameObject().CompareTag(Tags::Player)) return;
    Fire(other);
}

void DestructionBarrier::Fire(engine::Collider& rider) {
    destructed = true;
    if (!bulletTransform) {
        engine::Log::Error("DestructionBarrier '{0}' has no bullet: it dissolves at once",
                           gameObject().name());
        Destruction();
        return;
    }
    if (particleSystemBullet) particleSystemBullet->Play();
    bulletTransform->gameObject().SetActive(true);
    if (bulletSphereObject) bulletSphereObject->SetActive(true);

    // The bullet leaves the rider's board; without a rider in the run state, from the collider that touched.
    engine::Vector3 start = rider.transform().position();
    const PlayerController* player =
        dependencyContainerSO ? dependencyContainerSO->PlayerController.get() : nullptr;
    if (player && player->zedavavoTransform) start = player->zedavavoTransform->position();
    bulletTransform->SetPosition(start);

    const engine::Vector3 target = transform().position() - bulletPointOffset;
    flight_ = engine::DoMove(*bulletTransform, target, bulletSpeed).OnComplete([this] { BulletArrived(); });
}

void DestructionBarrier::BulletArrived() {
    ParticleController::PlayParticleAction.Raise(transform().position(), ParticleType::Explosion);
    if (particleSystemBullet) particleSystemBullet->Stop();
    if (bulletSphereObject) bulletSphereObject->SetActive(false);
    // Its trail and sparks play out, but the bullet itself is gone: its trigger and body leave the physics
    // world rather than lie in the wall's zone and panel every step until the wall is left behind.
    engine::GameObject& bullet = bulletTransform->gameObject();
    if (auto* trigger = bullet.GetComponent<engine::Collider>()) trigger->SetEnabled(false);
    if (auto* body = bullet.GetComponent<engine::Rigidbody>()) body->SetEnabled(false);
    Destruction();
}

void DestructionBarrier::Destruction() {
    GamePanelController::ShowReactionAction.Raise();
    VibrationController::Vibrate(kDestructionPulseMs);

    engine::Sequence dissolve = engine::Tweens::CreateSequence();
    dissolve.SetTarget(*this);
    dissolve.AppendInterval(kDissolveDelaySeconds);
    if (meshRenderer) {
        wallMaterial_ = OwnedMaterial(*meshRenderer, 0, *this, std::move(spareMaterial_));
        dissolve.Append(engine::DoFloat(wallMaterial_, "_DissolveAmount", 1.0f, destructionSpeed));
    } else {
        engine::Log::Error("DestructionBarrier '{0}' has no wall renderer", gameObject().name());
    }
    // The sequence is the wall's: its end never comes after the wall is gone.
    dissolve.OnComplete([this] {
        if (meshRenderer) meshRenderer->gameObject().SetActive(false);
    });
}

}  // namespace game
