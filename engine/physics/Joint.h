#pragma once
// Joint: ties the Rigidbody on this object to `connectedBody` (or to a fixed point of the world when it is
// null). The joint frame sits at `anchor` in this object's local space, its main axis along `axis`. The pose
// the two bodies have when the joint first enters the world is its rest pose; limits are measured from it.
// Bodies tied by a joint do not collide with each other unless enableCollision is set.
// Put the joint on an object that has a Rigidbody; without one it does nothing (logged once).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {

class Rigidbody;

class Joint : public Component {
  public:
    Rigidbody* connectedBody() const { return connectedBody_.get(); }
    void SetConnectedBody(Rigidbody* body);

    const Vector3& anchor() const { return anchor_; }
    void SetAnchor(const Vector3& value);
    // Need not be normalised; a zero axis reads as +x.
    const Vector3& axis() const { return axis_; }
    void SetAxis(const Vector3& value);

    bool enableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool value);

    void OnEnable() override;
    void OnDisable() override;

  protected:
    // Rebuilds the joint before the next step; `reframe` also takes the rest pose again (the frame moved).
    void Changed(bool reframe = false);

  private:
    friend class BulletWorld;

    Ref<Rigidbody> connectedBody_;
    Vector3 anchor_{0.0f};
    Vector3 axis_{1.0f, 0.0f, 0.0f};
    bool enableCollision_ = false;
    // The rest pose, fixed the first time the joint is built: the joint frame in the connected body's
    // transform space (world space without a connected body).
    bool restPoseKnown_ = false;
    Vector3 connectedFramePosition_{0.0f};
    Quaternion connectedFrameRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace engine
