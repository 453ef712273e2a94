#pragma once
// A smashable wall. When the rider's trigger enters the wall's trigger for the first time, a bullet flies
// from the rider's board at the wall; when it arrives its trigger and body leave the physics world (its trail
// and sparks play out), an explosion plays at the wall, the in-game display shows a reaction and, 0.4 s
// later, the wall dissolves ("_DissolveAmount" 0 → 1) and is switched off. A wall fires once, in a run or
// not; the rider passes through it (its own trigger ignores the wall's tag).

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "game/gameplay/OwnedMaterial.h"

namespace engine {
class Material;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

namespace game {

class DependencyContainer;

class DestructionBarrier : public engine::Component {
  public:
    DependencyContainer* dependencyContainerSO = nullptr;
    // True once the wall was triggered.
    bool destructed = false;
    // Seconds of the wall's dissolve.
    float destructionSpeed = 0.5f;
    // Seconds of the bullet's flight (a duration).
    float bulletSpeed = 0.3f;
    // The bullet flies to the wall's world position minus this offset.
    engine::Vector3 bulletPointOffset{0.0f, 0.0f, -3.0f};
    // The wall; its material has the float "_DissolveAmount".
    engine::Ref<engine::MeshRenderer> meshRenderer;
    // The bullet object (with its BulletObject), switched off until the wall fires.
    engine::Ref<engine::Transform> bulletTransform;
    // The bullet's visible sphere, hidden when the bullet arrives.
    engine::Ref<engine::GameObject> bulletSphereObject;
    // The effect that accompanies the bullet's flight.
    engine::Ref<engine::ParticleSystem> particleSystemBullet;

    bool Destructed() const { return destructed; }
    void SetDestructed(bool value) { destructed = value; }

    // The dissolve step: the reaction, a 45 ms pulse, then 0.4 s later the dissolve, then the wall goes.
    void Destruction();

    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;

  private:
    void Fire(engine::Collider& rider);
    void BulletArrived();

    // The wall's own material, copied from its shared one when the wall is made and handed to the renderer
    // only when it dissolves: until then the wall draws with the shared material (and batches), and the
    // dissolve allocates nothing.
    std::shared_ptr<engine::Material> spareMaterial_;
    OwnedMaterial wallMaterial_;
    // The bullet's flight, ended with the wall (its arrival calls back into the wall).
    engine::Tween flight_;
};

}  // namespace game
