/*
 * Passes joint changes to the PhysicsWorld. Setters that move the joint frame or change the
 * partner body also discard the rest pose.
 */
#include "engine/physics/Joint.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void Joint::Changed(bool reframe) {
    if (reframe) restPoseKnown_ = false;
    PhysicsWorld::Changed(gameObject());
}

void Joint::OnEnable() {
    Changed();
}

void Joint::OnDisable() {
    PhysicsWorld::Left(gameObject());
}

void Joint::SetConnectedBody(Rigidbody* body) {
    connectedBody_ = body;
    Changed(true);
}

void Joint::SetAnchor(const Vector3& value) {
    anchor_ = value;
    Changed(true);
}

void Joint::SetAxis(const Vector3& value) {
    axis_ = value;
    Changed(true);
}

void Joint::SetEnableCollision(bool value) {
    enableCollision_ = value;
    // Keeps the rest pose, so limits are still measured from the pose the joint first had.
    Changed();
}

}  // namespace engine
