/*
 * Keeps each node's local pose as the source and derives world values from it on demand. Setters
 * write the local pose and call Changed, which flags the node and its descendants; the const
 * readers go through UpdateWorld or UpdateRotation, which refresh dirty ancestors first and fill
 * the mutable caches. World setters convert their input into the parent's space and then use the
 * local setters. SetParent and SetSiblingIndex edit the children lists, and SetParent also reports
 * the move to the scene.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Euler.h"
#include "engine/math/Lanes.h"

namespace engine {

// Every write to the local pose must end here, or readers keep serving the old caches. Only this
// function sets localDirty_; MarkDirty leaves it alone because an ancestor's move does not alter a
// child's local matrix.
void Transform::Changed() {
    OnTransformChanged();
    localDirty_ = true;
    worldDirty_ = true;
    rotationDirty_ = true;
    for (Transform* child : children_) child->MarkDirty();
}

// The early return relies on the updates cleaning the parent before the child, so no clean node
// sits below a dirty one for the same flag. With just one flag set, descendants may still be clean
// in the other, and the walk has to go on.
void Transform::MarkDirty() {
    OnTransformChanged();
    // A node dirty in both ways has descendants dirty in both already, so the walk stops there.
    if (worldDirty_ && rotationDirty_) return;
    worldDirty_ = true;
    rotationDirty_ = true;
    for (Transform* child : children_) child->MarkDirty();
}

namespace {

// Translation × rotation × scale as one matrix, built column by column: the same numbers as multiplying the
// three out, without the products by zero and one.
Matrix4 ComposeLocal(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    const glm::mat3 r = glm::mat3_cast(rotation);
    return {Vector4(r[0] * scale.x, 0.0f), Vector4(r[1] * scale.y, 0.0f), Vector4(r[2] * scale.z, 0.0f),
            Vector4(position, 1.0f)};
}

// parent × local for two poses whose bottom rows are (0, 0, 0, 1), as every transform's is: the general
// product's terms in its order, less those the bottom row zeroes, a column at a time.
Matrix4 ComposeAffine(const Matrix4& parent, const Matrix4& local) {
    const Lanes p0 = LanesOf(parent[0]);
    const Lanes p1 = LanesOf(parent[1]);
    const Lanes p2 = LanesOf(parent[2]);
    Matrix4 world;
    for (int c = 0; c < 4; ++c) {
        Lanes column = p0 * local[c][0] + p1 * local[c][1] + p2 * local[c][2];
        // Only the last column of a pose has 1 in its bottom row, so only it takes the parent's
        // translation. A parent scaled by 2 at x = 10 puts a child at local x = 1 at 2 * 1 + 10 =
        // 12.
        if (c == 3) column += LanesOf(parent[3]);
        world[c] = Vector4Of(column);
    }
    return world;
}

}  // namespace

void Transform::UpdateWorld() const {
    if (!worldDirty_) return;
    if (localDirty_) {
        local_ = ComposeLocal(localPosition_, localRotation_, localScale_);
        localDirty_ = false;
    }
    if (parent_) {
        // The recursion climbs until it meets a clean ancestor or the root, so the parent's matrix
        // is current before it is used.
        parent_->UpdateWorld();
        localToWorld_ = ComposeAffine(parent_->localToWorld_, local_);
    } else {
        localToWorld_ = local_;
    }
    worldDirty_ = false;
}

void Transform::UpdateRotation() const {
    if (!rotationDirty_) return;
    if (parent_) {
        parent_->UpdateRotation();
        // Normalising at each level stops rounding errors from building up down a deep chain.
        worldRotation_ = glm::normalize(parent_->worldRotation_ * localRotation_);
        // Multiplied axis by axis without regard to rotation: a parent scale of 2 and a local
        // scale of 3 give 6.
        worldScale_ = parent_->worldScale_ * localScale_;
    } else {
        worldRotation_ = glm::normalize(localRotation_);
        worldScale_ = localScale_;
    }
    rotationDirty_ = false;
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    Changed();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    localRotation_ = glm::normalize(q);
    Changed();
}

void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    Changed();
}

// Sets both values before one Changed, so the subtree is walked once rather than twice.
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
    return Vector3(localToWorld_[3]);
}

Quaternion Transform::rotation() const {
    UpdateRotation();
    return worldRotation_;
}

Vector3 Transform::eulerAngles() const {
    return QuaternionToEuler(rotation());
}

Vector3 Transform::lossyScale() const {
    UpdateRotation();
    return worldScale_;
}

const Matrix4& Transform::localToWorldMatrix() const {
    UpdateWorld();
    return localToWorld_;
}

// The inverse is worked out anew on each call; keep the result when converting many points.
Matrix4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

void Transform::SetPosition(const Vector3& p) {
    // The 1 in w makes the parent's translation count. Under an unrotated, unscaled parent at x =
    // 10, a world x of 12 becomes a local x of 2.
    SetLocalPosition(parent_ ? Vector3(parent_->worldToLocalMatrix() * Vector4(p, 1.0f)) : p);
}

void Transform::SetRotation(const Quaternion& q) {
    // World rotation is parent * local, so the parent's inverse goes on the left; the other order
    // would give a different rotation.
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

// Uses the rotation alone, so position and scale have no effect and the vector keeps its length,
// unlike TransformPoint.
Vector3 Transform::TransformDirection(const Vector3& localDirection) const {
    return rotation() * localDirection;
}

Vector3 Transform::InverseTransformDirection(const Vector3& worldDirection) const {
    return glm::inverse(rotation()) * worldDirection;
}

// The walk starts at this node, so a transform counts as a child of itself. SetParent relies on
// that to refuse itself as well as its descendants, either of which would close a loop.
bool Transform::IsChildOf(const Transform& ancestor) const {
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

    // Read before the links change: afterwards these values would be computed against the new
    // parent.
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
            // Divides out the new parent's scale per axis, so a world scale of 6 under a parent of
            // 2 becomes 3. A zero parent axis keeps the world value to avoid dividing by zero.
            localScale_ = Vector3(parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                                  parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                                  parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z);
        } else {
            localPosition_ = worldPosition;
            localRotation_ = worldRotation;
            localScale_ = worldScale;
        }
    }
    // The pose fields above were written directly, so this one call marks the subtree dirty. It is
    // needed even when the local pose is kept, because the parent differs. The scene is told last,
    // once links and pose are in place.
    Changed();
    gameObject().scene().OnParentChanged(gameObject());
    return true;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return gameObject().scene().RootIndex(gameObject());
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // The limit is the size after removal, so the largest index means the end. With children A, B,
    // C, moving A to 1 gives B, A, C, and moving it to 5 is clamped to 2 and gives B, C, A.
    const int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, this);
    // Sibling order does not enter the pose, so the subclass hook runs but nothing is marked
    // dirty.
    OnTransformChanged();
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* found = nullptr;
        for (const Transform* child : current->children_) {
            if (child->gameObject().name() == name) {
                // The first match is final: if two children are named "a" and only the second has
                // a child "b", "a/b" finds nothing.
                found = child;
                break;
            }
        }
        current = found;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path never leaves this node, and that counts as not found.
    return const_cast<Transform*>(current == this ? nullptr : current);
}

}  // namespace engine
