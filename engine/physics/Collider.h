#pragma once
// Collider: a shape on a GameObject. With a Rigidbody on the same object it is part of that body (several
// colliders make a compound body); without one it is static and still follows its transform when code moves
// it.
//
// A trigger (isTrigger) does not collide; when it starts to overlap another collider, and at least one of the
// two objects has a Rigidbody (kinematic counts), both objects get OnTriggerEnter(other) once, on every
// component that overrides it. The pair reports again only after it has separated. Fast movers are swept, so
// a thin trigger is not skipped between two steps. Two solid colliders collide when at least one belongs to a
// dynamic body.
//
// Sizes are in the object's local units: the transform's scale at the time the collider enters the world
// applies; a later scale change applies when a collider setting changes or the object is re-activated.

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

class Rigidbody;

class Collider : public Component {
  public:
    // The geometry a collider describes, in its own frame (centred on `center`).
    struct Shape {
        enum class Kind { Box, Sphere, Capsule };
        Kind kind = Kind::Box;
        Vector3 halfExtents{0.5f};  // Box
        float radius = 0.5f;        // Sphere, Capsule
        float height = 2.0f;        // Capsule: end to end, caps included
        int axis = 1;               // Capsule: 0 = x, 1 = y, 2 = z
    };

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value);

    // Centre of the shape in the object's local space.
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& value);

    // The Rigidbody this collider belongs to (enabled, on the same object), or null for a static collider.
    Rigidbody* attachedRigidbody() const;

    virtual Shape shape() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  protected:
    // Subclasses call this when their geometry changes: the body is rebuilt before the next step.
    void Changed();

  private:
    bool isTrigger_ = false;
    Vector3 center_{0.0f};
};

}  // namespace engine
