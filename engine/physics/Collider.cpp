#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void Collider::Changed() {
    if (PhysicsWorld* w = PhysicsWorld::For(gameObject())) w->impl_->MarkDirty(gameObject());
}

void Collider::OnEnable() {
    Changed();
}

void Collider::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::For(gameObject())) {
        w->impl_->Forget(*this);
        w->impl_->Remove(gameObject());
        w->impl_->MarkDirty(gameObject());  // the object's other parts come back without this one
    }
}

void Collider::SetIsTrigger(bool value) {
    if (isTrigger_ == value) return;
    isTrigger_ = value;
    Changed();
}

void Collider::SetCenter(const Vector3& value) {
    center_ = value;
    Changed();
}

Rigidbody* Collider::attachedRigidbody() const {
    for (Rigidbody* rb : gameObject().GetComponents<Rigidbody>()) {
        if (rb->isActiveAndEnabled()) return rb;
    }
    return nullptr;
}

}  // namespace engine
