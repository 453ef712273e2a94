/*
 * Forwards a scene's physics calls to its BulletWorld and works out how far a body may move in a
 * step before it counts as placed. Component reports look up the scene's world and do nothing
 * while there is none; the constructor's AdoptScene makes up for those missed earlier.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <vector>

#include "engine/core/FrameTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletWorld.h"

namespace engine {

PhysicsWorld& PhysicsWorld::Of(Scene& scene) {
    return scene.State<PhysicsWorld>();
}

PhysicsWorld* PhysicsWorld::Find(const Scene& scene) {
    return scene.FindState<PhysicsWorld>();
}

PhysicsWorld* PhysicsWorld::For(const GameObject& object) {
    return Find(object.scene());
}

void PhysicsWorld::Changed(GameObject& object) {
    if (PhysicsWorld* w = For(object)) w->impl_->MarkDirty(object);
}

void PhysicsWorld::Joined(GameObject& object) {
    if (PhysicsWorld* w = For(object)) w->impl_->MarkJoined(object);
}

void PhysicsWorld::Left(GameObject& object) {
    if (PhysicsWorld* w = For(object)) {
        w->impl_->Remove(object);
        // Queued after the removal, so that whatever is still enabled on the object joins again
        // before the next step.
        w->impl_->MarkJoined(object);
    }
}

void PhysicsWorld::Destroyed(GameObject& object) {
    if (PhysicsWorld* w = For(object)) w->impl_->Discard(object);
}

PhysicsWorld::PhysicsWorld(Scene& scene) : scene_(scene), impl_(std::make_unique<BulletWorld>(scene)) {
    impl_->AdoptScene();
}

// Defined here because unique_ptr needs the complete BulletWorld to delete it.
PhysicsWorld::~PhysicsWorld() = default;

Vector3 PhysicsWorld::gravity() const {
    return impl_->gravity();
}

void PhysicsWorld::SetGravity(const Vector3& value) {
    impl_->SetGravity(value);
}

void PhysicsWorld::Prepare(GameObject& object) {
    impl_->Prepare(object);
}

void PhysicsWorld::Step(const FrameTime& time) {
    // Code moves bodies in a frame's update, and between two steps of one frame only the fixed step's
    // motion happens.
    float motionSeconds = time.deltaTime;
    if (time.frameCount != steppedFrame_) {
        // Reads the stored length before it is overwritten below. With 0.02 s steps and 0.1 s
        // stored, a frame's first step allows 250 * 0.1 = 25 units, its later ones 5.
        motionSeconds = std::max(motionSeconds, steppedFrameSeconds_);
        steppedFrame_ = time.frameCount;
        steppedFrameSeconds_ = time.unscaledDeltaTime * Time::timeScale();
    }
    impl_->Step(time.deltaTime, kTeleportSpeed * motionSeconds);
}

int PhysicsWorld::bodyCount() const {
    return impl_->bodyCount();
}

int PhysicsWorld::colliderCount() const {
    return impl_->colliderCount();
}

int PhysicsWorld::jointCount() const {
    return impl_->jointCount();
}

}  // namespace engine
