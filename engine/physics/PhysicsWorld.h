#pragma once
// PhysicsWorld: the simulation of one scene's Rigidbodies, colliders and joints (Bullet, single precision,
// behind this interface). Owned by the scene; its Step joins the loop's Physics phase, after the
// components' FixedUpdate, and then every fixed step runs:
//   engine::PhysicsWorld& world = engine::PhysicsWorld::Of(scene);
//   loop.AddPhaseHandler(engine::Phase::Physics, world, &engine::PhysicsWorld::Step);
//   1. kinematic bodies and static colliders take their transforms' poses; dynamic bodies whose transform was
//      moved from code are teleported there;
//   2. the simulation advances by the fixed step the loop hands it;
//   3. dynamic bodies write their poses back to their transforms (parents before children);
//   4. OnTriggerEnter goes to both objects of every trigger pair that started to overlap (see Collider.h).
// Components enter the world when they are enabled on an active object and leave it at once in OnDisable
// (deactivation, disabling, destruction). Changed settings rebuild the object's body before the next step,
// or at once when a Rigidbody call needs the live body. An object without joints or a dynamic body that
// leaves keeps its Bullet objects aside and takes them back when it comes back unchanged, so that switching
// level objects on and off allocates nothing.

#include <cstdint>
#include <memory>

#include "engine/core/SceneState.h"
#include "engine/math/Vector.h"

namespace engine {

class BulletWorld;
class Collider;
struct FrameTime;
class GameObject;
class Joint;
class Rigidbody;
class Scene;

class PhysicsWorld final : public SceneState {
  public:
    // The scene's world, made on first use (components already in the scene join it then).
    static PhysicsWorld& Of(Scene& scene);
    // The scene's world when it was made, else null.
    static PhysicsWorld* Find(const Scene& scene);

    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Default (0, -9.81, 0).
    Vector3 gravity() const;
    void SetGravity(const Vector3& value);

    // The Physics phase: one step of the fixed step (time.deltaTime there).
    void Step(const FrameTime& time);

    // Makes the physics of an object that waits switched off (its enabled colliders, and its body when that
    // is kinematic; no joints) now and keeps it aside, so that switching the object on allocates nothing.
    // Anything else joins as usual when it is switched on.
    void Prepare(GameObject& object);

    // A body that moves faster than this was placed, not moved: nothing on its way is swept for triggers, and
    // a kinematic body gets no velocity from the jump. The speed is judged over the time the motion a step
    // sees took: the frame whose update made it (clamped to Time::maximumDeltaTime), or the fixed step when
    // that is longer. So at 50 Hz steps and 60 frames a second a jump of 5 units is a placement, and in the
    // longest frame only one of 83: a rider at 30 units/s still sweeps through a thin bar.
    static constexpr float kTeleportSpeed = 250.0f;

    // What the simulation holds now (tests and benchmarks).
    int bodyCount() const;
    int colliderCount() const;
    int jointCount() const;

  private:
    friend class Scene;  // made only as the scene's state
    friend class Collider;
    friend class Joint;
    friend class Rigidbody;
    static PhysicsWorld* For(const GameObject& object);
    // For the physics components: a setting changed (rebuild before the next step); a component was enabled
    // (join before the next step, with the objects kept aside when nothing changed); a component was
    // disabled (the object's Bullet objects leave now, the rest comes back later); a component is destroyed
    // (what was kept aside goes).
    static void Changed(GameObject& object);
    static void Joined(GameObject& object);
    static void Left(GameObject& object);
    static void Destroyed(GameObject& object);

    explicit PhysicsWorld(Scene& scene);

    Scene& scene_;
    std::unique_ptr<BulletWorld> impl_;
    // The frame of the last step and its scaled length: the first step of a later frame sees what that
    // frame's update moved.
    std::int64_t steppedFrame_ = -1;
    float steppedFrameSeconds_ = 0.0f;
};

}  // namespace engine
