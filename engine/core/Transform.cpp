/*
 * Stores each node's local pose and derives its world matrix, rotation and scale on demand. Local
 * setters end in Changed, which flags the node and its subtree dirty; world getters go through
 * UpdateWorld, which refreshes dirty ancestors before caching the result. World setters convert
 * their argument into the parent's space and pass it to the local setters. Code that writes the
 * local fields directly has to call Changed afterwards, or stale world values are returned.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Euler.h"

namespace engine {

void Transform::Changed() {
    OnTransformChanged();
    worldDirty_ = true;
    for (Transform* child : children_) child->MarkDirty();
}

void Transform::MarkDirty() {
    OnTransformChanged();
    // A dirty node's descendants are dirty already, so the walk stops there.
    if (worldDirty_) return;
    worldDirty_ = true;
    for (Transform* child : children_) child->MarkDirty();
}

void Transform::UpdateWorld() const {
    // A clean node has clean ancestors, because a change marks everything below it and an update
    // starts from above.
    if (!worldDirty_) return;
    // Translation * rotation * scale: a point is scaled first and moved last. With scale 2, no
    // rotation and position (1,0,0), the local point (3,0,0) lands at (7,0,0).
    Matrix4 local = glm::translate(Matrix4(1.0f), localPosition_) * glm::mat4_cast(localRotation_);
    local = glm::scale(local, localScale_);
    if (parent_) {
        // The parent's cached fields are read directly below, so they must be current; the
        // recursion ends at a clean ancestor or the root.
        parent_->UpdateWorld();
        localToWorld_ = parent_->localToWorld_ * local;
        worldRotation_ = glm::normalize(parent_->worldRotation_ * localRotation_);
        worldScale_ = parent_->worldScale_ * localScale_;
    } else {
        localToWorld_ = local;
        worldRotation_ = glm::normalize(localRotation_);
        worldScale_ = localScale_;
    }
    worldDirty_ = false;
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    Changed();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    // Kept at unit length, which the conversion to a matrix relies on.
    localRotation_ = glm::normalize(q);
    Changed();
}

void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    Changed();
}

// Sets both fields before a single Changed, so subclasses are notified once.
void Transform::SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q) {
    localPosition_ = p;
    localRotation_ = glm::normalize(q);
    Changed();
}

Vector3 Transform::localEulerAngles() const {
    return QuaternionToEuler(localRotation_);
}
void Transform::SetLocalEulerAngles(const Vector3& degrees) {
    SetLocalRotation(EulerToQuaternion(degrees));
}

Vector3 Transform::position() const {
    UpdateWorld();
    // Column 3 of the matrix is the translation.
    return Vector3(localToWorld_[3]);
}

Quaternion Transform::rotation() const {
    UpdateWorld();
    return worldRotation_;
}

Vector3 Transform::eulerAngles() const {
    return QuaternionToEuler(rotation());
}

Vector3 Transform::lossyScale() const {
    UpdateWorld();
    return worldScale_;
}

// Returns the cache itself, so a held reference shows new values after a later update; copy it to
// keep a pose.
const Matrix4& Transform::localToWorldMatrix() const {
    UpdateWorld();
    return localToWorld_;
}

Matrix4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

void Transform::SetPosition(const Vector3& p) {
    SetLocalPosition(parent_ ? Vector3(parent_->worldToLocalMatrix() * Vector4(p, 1.0f)) : p);
}

void Transform::SetRotation(const Quaternion& q) {
    // World rotation is parent * local, hence the inverse on the left: under a parent turned 90
    // degrees, a target of 120 about the same axis gives a local 30.
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::SetEulerAngles(const Vector3& degrees) {
    SetRotation(EulerToQuaternion(degrees));
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    if (!parent_) {
        SetLocalPositionAndRotation(p, q);
        return;
    }
    SetLocalPositionAndRotation(Vector3(parent_->worldToLocalMatrix() * Vector4(p, 1.0f)),
                                glm::inverse(parent_->rotation()) * q);
}

Vector3 Transform::forward() const {
    return rotation() * Vectors::forward;
}
Vector3 Transform::right() const {
    return rotation() * Vectors::right;
}
Vector3 Transform::up() const {
    return rotation() * Vectors::up;
}

Vector3 Transform::TransformPoint(const Vector3& localPoint) const {
    return Vector3(localToWorldMatrix() * Vector4(localPoint, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& worldPoint) const {
    return Vector3(worldToLocalMatrix() * Vector4(worldPoint, 1.0f));
}

Vector3 Transform::TransformDirection(const Vector3& localDirection) const {
    // Applies rotation only, so position and scale have no effect and the length is kept.
    return rotation() * localDirection;
}

Vector3 Transform::InverseTransformDirection(const Vector3& worldDirection) const {
    return glm::inverse(rotation()) * worldDirection;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts at this node, so a transform counts as its own child; SetParent relies on that to
    // refuse itself as parent.
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

bool Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return true;
    if (newParent && newParent->IsChildOf(*this)) return false;

    // Read before the links change, while the world values still follow from the old parent.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    }
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);

    if (worldPositionStays) {
        if (parent_) {
            const Vector3 parentScale = parent_->lossyScale();
            localPosition_ = Vector3(parent_->worldToLocalMatrix() * Vector4(worldPosition, 1.0f));
            localRotation_ = glm::normalize(glm::inverse(parent_->rotation()) * worldRotation);
            // Divides per axis: world scale 2 under parent scale 4 becomes 0.5. An axis where the
            // parent's scale is 0 takes the world scale unchanged, avoiding a division by zero.
            localScale_ = Vector3(parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                                  parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                                  parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z);
        } else {
            localPosition_ = worldPosition;
            localRotation_ = worldRotation;
            localScale_ = worldScale;
        }
    }
    // Needed even when the local pose is kept, because the new parent alters the world pose.
    Changed();
    gameObject().scene().OnParentChanged(gameObject());
    return true;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    // Roots have no sibling list here; the scene keeps their order.
    if (!parent_) return gameObject().scene().RootIndex(gameObject());
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // Clamped after the removal, so the largest index is the end of the remaining list: with three
    // siblings, 5 becomes 2.
    const int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, this);
    // Sibling order does not enter the world pose, so nothing is marked dirty.
    OnTransformChanged();
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

// Descends one name per round: "a/b" looks for a among the direct children, then b among a's. The
// first match is final, with no return to a later sibling of the same name.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* found = nullptr;
        for (const Transform* child : current->children_) {
            if (child->gameObject().name() == name) {
                found = child;
                break;
            }
        }
        current = found;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path never leaves this node and gives null, as does a name that was not found.
    return const_cast<Transform*>(current == this ? nullptr : current);
}

}  // namespace engine
