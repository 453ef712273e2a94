#pragma once
// RectTransform: the Transform of a UI object. Its rectangle is placed inside the parent's rectangle by
// anchors (fractions of the parent's size), a pivot (fraction of its own size), an anchored position (the
// pivot's offset from the anchor reference point) and a size delta (its size minus the anchors' span).
//
// The UI's world space is screen space: pixels, origin at the bottom-left corner, y up; a Canvas at the root
// scales the reference resolution onto the screen. The local position of the Transform is kept in step with
// the layout values: setting them moves the Transform at once; moving the Transform directly (SetPosition,
// re-parenting with worldPositionStays) rewrites the anchored position. Create UI objects with
//   scene.CreateGameObject<engine::RectTransform>(name, parent)

#include <array>
#include <optional>

#include "engine/core/Transform.h"
#include "engine/ui/Rect.h"

namespace engine {

class ContentSizeFitter;
class Graphic;
class LayoutGroup;
class RectMask;

class RectTransform : public Transform {
  public:
    // The UI components of this object, kept up to date by the components themselves (Awake / OnDestroy),
    // so that the layout pass and the draw-list rebuild need no type tests. One Graphic per object.
    struct UiParts {
        Graphic* graphic = nullptr;
        RectMask* mask = nullptr;
        LayoutGroup* group = nullptr;
        ContentSizeFitter* fitter = nullptr;
    };
    const UiParts& uiParts() const { return parts_; }
    // Registers `part` in its object's slot (Awake); a second one of the kind is refused with a warning.
    template <typename T>
    static void AttachPart(T& part, T* UiParts::*slot);
    // Clears the slot if it holds `part` (OnDestroy).
    template <typename T>
    static void DetachPart(T& part, T* UiParts::*slot);
    // Whether `t` is exactly a RectTransform (cheaper than a dynamic_cast in the canvas passes).
    static RectTransform* As(Transform& t);

    enum class Axis { Horizontal, Vertical };

    const Vector2& anchorMin() const { return anchorMin_; }
    const Vector2& anchorMax() const { return anchorMax_; }
    const Vector2& pivot() const { return pivot_; }
    const Vector2& anchoredPosition() const;
    const Vector2& sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetSizeDelta(Vector2 v);
    // Gives the rectangle this size along one axis, whatever the anchors (adjusts sizeDelta).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors at the parent's corners, no offsets: the rectangle fills the parent.
    void Stretch();

    // The rectangle in this transform's local space: its origin is the pivot.
    const Rect& rect() const;
    // World corners in the order bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // Screen-space bounds of the world corners (the rectangle as drawn).
    Rect ScreenRect() const;

    // A screen point (pixels, bottom-left origin) in this rectangle's local space; empty when the transform
    // cannot be inverted (a zero scale).
    std::optional<Vector2> ScreenPointToLocalPoint(Vector2 screenPoint) const;
    Vector2 LocalPointToScreenPoint(Vector2 localPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;

    // The RectTransform parent, or null (root, or a plain Transform parent).
    RectTransform* parentRect() const;

  protected:
    void OnTransformChanged() override;

  private:
    // Recomputes rect and local position from the layout values and the parent's rectangle, then the
    // children's when this rectangle changed.
    void Recalculate();
    Vector2 AnchorReference(const Rect& parent) const;

    static void WarnSecondPart(const Component& part);

    UiParts parts_;
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{0.0f, 0.0f};
    Vector2 sizeDelta_{100.0f, 100.0f};

    Rect rect_{-50.0f, -50.0f, 100.0f, 100.0f};
    Vector2 appliedLocal_{0.0f, 0.0f};  // the local x, y this object last wrote into the Transform
    const Transform* lastParent_ = nullptr;
    bool applying_ = false;
};

template <typename T>
void RectTransform::AttachPart(T& part, T* UiParts::*slot) {
    RectTransform* rt = As(part.transform());
    if (!rt) return;
    T*& held = rt->parts_.*slot;
    if (held && held != &part) {
        WarnSecondPart(part);
        return;
    }
    held = &part;
}

template <typename T>
void RectTransform::DetachPart(T& part, T* UiParts::*slot) {
    RectTransform* rt = As(part.transform());
    if (rt && rt->parts_.*slot == &part) rt->parts_.*slot = nullptr;
}

}  // namespace engine
