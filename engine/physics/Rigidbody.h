#pragma once
// Rigidbody: puts its GameObject under the physics world's control. Its colliders are the Collider
// components on the same object; several of them form one compound body.
//
// A dynamic body (isKinematic false) is moved by the simulation and writes its pose back to its transform
// after every step; moving its transform from code teleports it (the velocity is kept). A kinematic body
// follows its transform at every step (wherever the transform is, also after re-parenting) and pushes dynamic
// bodies out of its way without being pushed itself.
// Without an installed PhysicsWorld (PhysicsWorld::Install) the component only keeps its settings.

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

class btRigidBody;

namespace engine {

class BulletWorld;

enum class ForceMode {
    Force,    // a force in newtons, applied over the next physics step
    Impulse,  // an instant change of momentum: velocity += impulse / mass
};

class Rigidbody : public Component {
  public:
    bool isKinematic() const { return isKinematic_; }
    // Switching at run time keeps the pose; a body that turns dynamic starts at rest.
    void SetIsKinematic(bool value);

    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool value);

    // Kilograms; values that are not positive are refused (logged), the old mass stays.
    float mass() const { return mass_; }
    void SetMass(float value);

    // Each step the velocity is multiplied by 1 / (1 + drag * step); 0 is none. Negative values read as 0.
    // The step is the fixed step the world advances by.
    float drag() const { return drag_; }
    void SetDrag(float value);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float value);

    // The pose the simulation holds for the body (its transform's pose until the body enters the world).
    Vector3 position() const;
    Quaternion rotation() const;

    // World units per second (the live value while the body is in the world).
    Vector3 velocity() const;
    void SetVelocity(const Vector3& value);
    // Radians per second about each world axis.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& value);

    // Force or impulse through the centre of mass, in world coordinates. Ignored by kinematic bodies.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class BulletWorld;
    void Changed();
    // The world that simulates this body: the one it is in, else the scene's (null without one).
    BulletWorld* World() const;

    bool isKinematic_ = false;
    bool useGravity_ = true;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    // Kept while the body is out of the world, so that a rebuild (a changed setting) carries them over.
    Vector3 velocity_{0.0f};
    Vector3 angularVelocity_{0.0f};
    // While the body is in the world: the world, its Bullet body and its centre of mass in the transform's
    // frame, set when the world builds the body and cleared when it takes it out, so that the getters reach
    // the body directly.
    BulletWorld* world_ = nullptr;
    btRigidBody* body_ = nullptr;
    Vector3 centerOfMass_{0.0f};
};

}  // namespace engine
