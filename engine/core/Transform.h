#pragma once
// Transform: the pose of a GameObject, local to its parent, and the hierarchy. World values are computed
// lazily: moving a node marks its subtree dirty, reading a world value recomputes only the dirty chain above
// it.

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

class Transform : public Component {
  public:
    Transform() = default;

    // Local pose, relative to the parent (world pose for a root).
    const Vector3& localPosition() const { return localPosition_; }
    const Quaternion& localRotation() const { return localRotation_; }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalPosition(const Vector3& p);
    void SetLocalRotation(const Quaternion& q);
    void SetLocalScale(const Vector3& s);
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);
    void SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q);

    // World pose.
    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 eulerAngles() const;
    // World scale, ignoring the skew a rotated non-uniform parent scale would cause.
    Vector3 lossyScale() const;
    void SetPosition(const Vector3& p);
    void SetRotation(const Quaternion& q);
    void SetEulerAngles(const Vector3& degrees);
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    const Matrix4& localToWorldMatrix() const;
    Matrix4 worldToLocalMatrix() const;

    // World directions of the local axes.
    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;

    Vector3 TransformPoint(const Vector3& localPoint) const;
    Vector3 InverseTransformPoint(const Vector3& worldPoint) const;
    Vector3 TransformDirection(const Vector3& localDirection) const;
    Vector3 InverseTransformDirection(const Vector3& worldDirection) const;

    // Hierarchy. With worldPositionStays the world pose is kept and the local pose changes; without it the
    // local pose is kept. A parent that is this transform or one of its descendants is refused (returns
    // false).
    Transform* parent() const { return parent_; }
    bool SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // First direct child with that name, or a path of names separated by '/'; null when there is none.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    Transform& root();

  protected:
    // A pose change notification for subclasses (RectTransform).
    virtual void OnTransformChanged() {}

  private:
    friend class Scene;
    // This node's own pose or parent changed: notify it and mark its subtree dirty.
    void Changed();
    // An ancestor changed.
    void MarkDirty();
    // The world matrix, and apart from it the world rotation and scale: most moved nodes are only drawn,
    // which reads the matrix alone.
    void UpdateWorld() const;
    void UpdateRotation() const;

    Vector3 localPosition_{0.0f};
    Quaternion localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    mutable bool worldDirty_ = true;
    mutable bool rotationDirty_ = true;
    // The local pose as a matrix, kept while only an ancestor moves (a turning obstacle's parts).
    mutable bool localDirty_ = true;
    mutable Matrix4 local_{1.0f};
    mutable Matrix4 localToWorld_{1.0f};
    mutable Quaternion worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable Vector3 worldScale_{1.0f};
};

}  // namespace engine
