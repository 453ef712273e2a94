/*
 * Keeps a body's settings and last assigned velocities in the component and passes live requests
 * to the BulletWorld. Setting changes only mark the object through PhysicsWorld, while velocities
 * and forces go straight to the simulation; without a world, getters fall back to the transform or
 * the stored fields.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

BulletWorld* Rigidbody::World() const {
    // The world holding the body answers without a scene lookup; the lookup serves a body not
    // built yet.
    if (world_) return world_;
    PhysicsWorld* w = PhysicsWorld::For(gameObject());
    return w ? w->impl_.get() : nullptr;
}

void Rigidbody::Changed() {
    PhysicsWorld::Changed(gameObject());
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Joined(gameObject());
}

void Rigidbody::OnDisable() {
    PhysicsWorld::Left(gameObject());  // its colliders stay, as static ones
}

void Rigidbody::OnDestroy() {
    PhysicsWorld::Destroyed(gameObject());
}

void Rigidbody::SetIsKinematic(bool value) {
    if (isKinematic_ == value) return;
    isKinematic_ = value;
    // Cleared before the rebuild, which carries these fields over, so stale velocities can't set
    // the new dynamic body moving.
    if (!value) {
        velocity_ = Vector3(0.0f);
        angularVelocity_ = Vector3(0.0f);
    }
    Changed();
}

void Rigidbody::SetUseGravity(bool value) {
    if (useGravity_ == value) return;
    useGravity_ = value;
    Changed();
}

void Rigidbody::SetMass(float value) {
    // Written as a negation so that NaN, which fails every comparison, is refused along with zero
    // and negatives.
    if (!(value > 0.0f)) {
        Log::Warning("Rigidbody '{0}': mass must be positive; it stays {1}", gameObject().name(), mass_);
        return;
    }
    mass_ = value;
    Changed();
}

void Rigidbody::SetDrag(float value) {
    drag_ = std::max(value, 0.0f);
    Changed();
}

void Rigidbody::SetAngularDrag(float value) {
    angularDrag_ = std::max(value, 0.0f);
    Changed();
}

Vector3 Rigidbody::position() const {
    BulletWorld* w = World();
    return w ? w->Position(*this) : transform().position();
}

Quaternion Rigidbody::rotation() const {
    BulletWorld* w = World();
    return w ? w->Rotation(*this) : transform().rotation();
}

Vector3 Rigidbody::velocity() const {
    BulletWorld* w = World();
    return w ? w->Velocity(*this) : velocity_;
}

void Rigidbody::SetVelocity(const Vector3& value) {
    // Stored even without a world, so the value is there when a body is built later.
    velocity_ = value;
    if (BulletWorld* w = World()) w->SetVelocity(*this, value);
}

Vector3 Rigidbody::angularVelocity() const {
    BulletWorld* w = World();
    return w ? w->AngularVelocity(*this) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& value) {
    angularVelocity_ = value;
    if (BulletWorld* w = World()) w->SetAngularVelocity(*this, value);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    // Nothing is stored here: without a world the force is lost, unlike a velocity.
    if (BulletWorld* w = World()) w->AddForce(*this, force, mode == ForceMode::Impulse);
}

}  // namespace engine
