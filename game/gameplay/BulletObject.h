#pragma once
// The bullet a smashable wall fires. Its flight is a tween of its position; once its trigger touches the wall
// (an object tagged "DestructionBarrier") its rigid body turns kinematic, so physics never moves it on.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody;
}

namespace game {

class DependencyContainer;

class BulletObject : public engine::Component {
  public:
    DependencyContainer* dependencyContainerSO = nullptr;
    engine::Ref<engine::Rigidbody> rigidbodyBullet;

    engine::Rigidbody* RigidbodyBullet() const { return rigidbodyBullet.get(); }
    void SetRigidbodyBullet(engine::Rigidbody* value) { rigidbodyBullet = value; }

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
