#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletWorld.h"

namespace engine {

namespace {
std::vector<PhysicsWorld*>& Worlds() {
    static std::vector<PhysicsWorld*> worlds;
    return worlds;
}
}  // namespace

PhysicsWorld& PhysicsWorld::Install(Loop& loop) {
    if (PhysicsWorld* existing = Find(loop.scene())) return *existing;
    auto world = std::make_shared<PhysicsWorld>(loop.scene());
    PhysicsWorld& installed = *world;
    // The hook owns the world: it lives as long as the loop keeps the hook.
    loop.AddHook(Phase::Physics, "physics", [world] { world->Step(Time::fixedDeltaTime()); });
    return installed;
}

PhysicsWorld* PhysicsWorld::Find(const Scene& scene) {
    for (PhysicsWorld* w : Worlds()) {
        if (&w->scene_ == &scene) return w;
    }
    return nullptr;
}

PhysicsWorld* PhysicsWorld::For(const GameObject& object) {
    return Find(object.scene());
}

void PhysicsWorld::Changed(GameObject& object) {
    if (PhysicsWorld* w = For(object)) w->impl_->MarkDirty(object);
}

void PhysicsWorld::Left(GameObject& object) {
    if (PhysicsWorld* w = For(object)) {
        w->impl_->Remove(object);
        w->impl_->MarkDirty(object);
    }
}

PhysicsWorld::PhysicsWorld(Scene& scene) : scene_(scene), impl_(std::make_unique<BulletWorld>(scene)) {
    Worlds().push_back(this);
    impl_->AdoptScene();
}

PhysicsWorld::~PhysicsWorld() {
    auto& worlds = Worlds();
    worlds.erase(std::remove(worlds.begin(), worlds.end(), this), worlds.end());
}

Vector3 PhysicsWorld::gravity() const {
    return impl_->gravity();
}

void PhysicsWorld::SetGravity(const Vector3& value) {
    impl_->SetGravity(value);
}

void PhysicsWorld::Step(float dt) {
    impl_->Step(dt);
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
