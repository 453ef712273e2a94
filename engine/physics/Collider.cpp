/*
 * Turns a collider's lifecycle events and setting changes into notices to PhysicsWorld, which is
 * told which object is affected, not what changed.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void Collider::Changed() {
    PhysicsWorld::Changed(gameObject());
}

void Collider::OnEnable() {
    PhysicsWorld::Joined(gameObject());
}

void Collider::OnDestroy() {
    PhysicsWorld::Destroyed(gameObject());
}

void Collider::OnDisable() {
    // Its trigger pairs end here: overlapping again after coming back is a new enter.
    if (PhysicsWorld* w = PhysicsWorld::For(gameObject())) w->impl_->Forget(*this);
    PhysicsWorld::Left(gameObject());
}

void Collider::SetIsTrigger(bool value) {
    // Writing the same value again returns early, so it causes no rebuild.
    if (isTrigger_ == value) return;
    isTrigger_ = value;
    Changed();
}

void Collider::SetCenter(const Vector3& value) {
    // Not compared with the old centre, so even an equal value reports a change.
    center_ = value;
    Changed();
}

Rigidbody* Collider::attachedRigidbody() const {
    // Disabled bodies are skipped: with the first disabled and the second enabled, the second is
    // returned.
    for (Rigidbody* rb : gameObject().GetComponents<Rigidbody>()) {
        if (rb->isActiveAndEnabled()) return rb;
    }
    return nullptr;
}

}  // namespace engine
