#pragma once
// BulletWorld: PhysicsWorld's inside. Keeps, per GameObject, the Bullet objects its Rigidbody, colliders and
// joints make, rebuilds them when settings change, syncs them with the transforms around each step and finds
// the trigger pairs. Internal to engine/physics: the only file set that includes Bullet.

#ifndef ZEDAVAVO_INSIDE_ENGINE_PHYSICS
#error "engine/physics/BulletWorld.h is private to engine/physics"
#endif

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/math/Vector.h"
#include "engine/physics/TriggerPairs.h"

namespace engine {

class Collider;
class GameObject;
class Joint;
class Rigidbody;
class Scene;

class BulletWorld {
  public:
    explicit BulletWorld(Scene& scene);
    ~BulletWorld();

    Vector3 gravity() const;
    void SetGravity(const Vector3& value);

    // A setting changed: rebuild the object's Bullet objects before the next step (or the next call that
    // needs them), dropping any kept aside.
    void MarkDirty(GameObject& object);
    // A component was enabled: bring the object in before the next step, taking back its Bullet objects kept
    // aside when it comes back as it left.
    void MarkJoined(GameObject& object);
    // Drops the Bullet objects the object kept aside (it is being destroyed).
    void Discard(const GameObject& object);
    // Makes the Bullet objects of a switched-off object now and keeps them aside (see PhysicsWorld).
    void Prepare(GameObject& object);
    // Takes the object's Bullet objects out of the world now.
    void Remove(GameObject& object);
    // The collider left the world: its trigger pairs count as separated.
    void Forget(const Collider& collider) { pairs_.Forget(collider); }
    // Every object of the scene that has physics components (when the world is installed late).
    void AdoptScene();

    Vector3 Position(const Rigidbody& rb);
    Quaternion Rotation(const Rigidbody& rb);
    Vector3 Velocity(const Rigidbody& rb);
    void SetVelocity(Rigidbody& rb, const Vector3& value);
    Vector3 AngularVelocity(const Rigidbody& rb);
    void SetAngularVelocity(Rigidbody& rb, const Vector3& value);
    void AddForce(Rigidbody& rb, const Vector3& force, bool impulse);

    // One step of dt; a body moved further than teleportDistance since the last step was placed.
    void Step(float dt, float teleportDistance);

    int bodyCount() const;
    int colliderCount() const;
    int jointCount() const;

  private:
    struct Part;
    struct Entry;
    struct JointLink;

    Entry* Find(const GameObject& object) const;
    // The Rigidbody's Bullet body once pending rebuilds are done; null while it is out of the world.
    btRigidBody* LiveBody(const Rigidbody& rb);
    void Flush();
    void Build(GameObject& object);
    // The object's Bullet objects for that body and those colliders, in the world and in the order.
    Entry& Make(GameObject& object, Rigidbody* rb, const std::vector<Collider*>& colliders);
    void BuildJoints();
    // Takes the entry out of the world; keepAside: for its object's return, when nothing forbids it.
    void RemoveEntry(Entry& entry, bool keepAside);
    void DropJointsTouching(const Entry& entry);
    void SyncFromScene();
    void HoldBounds(btCollisionObject& object);
    void WriteBack();
    void SweepMovers();
    void CollectManifoldPairs();
    void SweepPart(const Entry& entry, const Part& part, const btTransform& from, const btTransform& to);

    // Whether two world objects may meet at all (the broadphase asks).
    static bool ShouldPair(const btCollisionObject& a, const btCollisionObject& b);
    struct PairFilter;
    friend struct PairFilter;

    Scene& scene_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<btOverlapFilterCallback> filter_;

    // The entry an object keeps aside while it is out of the world, or null.
    Entry* FindParked(const GameObject& object) const;
    bool TakeBack(GameObject& object, Rigidbody* rb, const std::vector<Collider*>& colliders);
    void Rejoin(Entry& entry);

    // Drops the entries kept aside for objects that were destroyed before they ever woke (they never said
    // so), once there are twice as many entries aside as after the last time.
    void DropOrphans();

    // Every entry, in the world or kept aside for its object's return (Entry::aside).
    std::unordered_map<const GameObject*, std::unique_ptr<Entry>> entries_;
    static constexpr std::size_t kFirstOrphanSweep = 256;
    std::size_t aside_ = 0;
    std::size_t dropAt_ = kFirstOrphanSweep;
    std::vector<Entry*> order_;  // entries in the order they were built, for stable iteration
    std::vector<Ref<GameObject>> dirty_;
    // Flush's batch and the objects of it already rebuilt (sorted), kept between flushes.
    std::vector<Ref<GameObject>> flushing_;
    // Build's lists of the object's bodies and colliders, kept between builds.
    std::vector<Rigidbody*> bodies_;
    std::vector<Collider*> colliders_;
    std::vector<std::pair<const GameObject*, bool>> done_;
    // WriteBack's list of moving bodies (depth, place in order_), kept between steps.
    struct Moving {
        int depth;
        std::size_t order;
        Entry* entry;
    };
    std::vector<Moving> moving_;
    // SweepPart's hits (object, child part), kept between sweeps.
    std::vector<std::pair<const btCollisionObject*, int>> sweepHits_;
    bool jointsPending_ = false;
    // The fixed step the loop last handed Step; drag turns into damping for it.
    float step_ = Time::kDefaultFixedDeltaTime;
    float teleportDistance_ = 0.0f;  // this step's
    TriggerPairs pairs_;
};

}  // namespace engine
