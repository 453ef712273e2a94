/*
 * Turns anchors, pivot, anchored position and size delta into a local rectangle and a Transform
 * position, and back again when the Transform is moved from outside. Setters store a value and
 * call Recalculate, which reads the parent's rectangle, updates rect_ and the local position, then
 * descends to the children if rect_ changed. OnTransformChanged handles the opposite direction;
 * applying_ and appliedLocal_ let it tell this class's own writes from foreign ones. Screen
 * queries work from the resulting matrix and rect_.
 */
#include "engine/ui/RectTransform.h"

#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"

namespace engine {

const Vector2& RectTransform::anchoredPosition() const {
    return anchoredPosition_;
}

void RectTransform::SetAnchorMin(Vector2 v) {
    SetAnchors(v, anchorMax_);
}
void RectTransform::SetAnchorMax(Vector2 v) {
    SetAnchors(anchorMin_, v);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    anchorMin_ = min;
    anchorMax_ = max;
    Recalculate();
}

void RectTransform::SetPivot(Vector2 v) {
    if (v == pivot_) return;
    pivot_ = v;
    Recalculate();
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    if (v == anchoredPosition_) return;
    anchoredPosition_ = v;
    Recalculate();
}

void RectTransform::SetSizeDelta(Vector2 v) {
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    Recalculate();
}

// Solves Recalculate's size formula for sizeDelta. In a parent 800 wide with anchors at 0.25 and
// 0.75, a size of 300 needs a delta of 300 - 400 = -100. Without a RectTransform parent the delta
// equals the size. With anchors apart, a later change of the parent's size changes this size too.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const RectTransform* p = parentRect();
    const Vector2 parentSize = p ? p->rect().size() : Vector2{0.0f, 0.0f};
    Vector2 delta = sizeDelta_;
    const int i = axis == Axis::Horizontal ? 0 : 1;
    delta[i] = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(delta);
}

void RectTransform::Stretch() {
    anchorMin_ = {0.0f, 0.0f};
    anchorMax_ = {1.0f, 1.0f};
    anchoredPosition_ = {0.0f, 0.0f};
    sizeDelta_ = {0.0f, 0.0f};
    Recalculate();
}

const Rect& RectTransform::rect() const {
    return rect_;
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect& r = rect();
    const Matrix4& m = localToWorldMatrix();
    auto world = [&m](float x, float y) { return Vector3(m * Vector4(x, y, 0.0f, 1.0f)); };
    return {world(r.x, r.y), world(r.x, r.yMax()), world(r.xMax(), r.yMax()), world(r.xMax(), r.y)};
}

Rect RectTransform::ScreenRect() const {
    const auto corners = GetWorldCorners();
    Vector2 lo{corners[0]}, hi{corners[0]};
    for (const Vector3& c : corners) {
        lo = glm::min(lo, Vector2(c));
        hi = glm::max(hi, Vector2(c));
    }
    return Rect::MinMax(lo, hi);
}

std::optional<Vector2> RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint) const {
    const Matrix4& m = localToWorldMatrix();
    // Only the 2D part matters in an overlay canvas; a zero scale on x or y makes it singular.
    const float det = m[0][0] * m[1][1] - m[1][0] * m[0][1];
    // The empty result makes ContainsScreenPoint false, so an object scaled to zero takes no hits.
    if (std::abs(det) < 1e-12f) return std::nullopt;
    return Vector2(InverseTransformPoint(Vector3(screenPoint, position().z)));
}

Vector2 RectTransform::LocalPointToScreenPoint(Vector2 localPoint) const {
    return Vector2(TransformPoint(Vector3(localPoint, 0.0f)));
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    const auto local = ScreenPointToLocalPoint(screenPoint);
    return local && rect().Contains(*local);
}

RectTransform* RectTransform::As(Transform& t) {
    return typeid(t) == typeid(RectTransform) ? static_cast<RectTransform*>(&t) : nullptr;
}

void RectTransform::WarnSecondPart(const Component& part) {
    Log::Warning("UI: '{0}' already has a component of this kind; the second one is ignored",
                 part.gameObject().name());
}

RectTransform* RectTransform::parentRect() const {
    return dynamic_cast<RectTransform*>(parent());
}

// The pivot picks the point between the anchors: in a parent spanning -400 to 400 with anchors
// 0.25 and 0.75, pivot 0.5 gives 0 and pivot 0 gives -200.
Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    return parent.min() + parent.size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void RectTransform::Recalculate() {
    const RectTransform* p = parentRect();
    const Rect parentRectangle = p ? p->rect() : Rect{};
    lastParent_ = parent();
    const Vector2 size = parentRectangle.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    const Rect next{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    const Vector2 local = AnchorReference(parentRectangle) + anchoredPosition_;

    // While the flag is set, OnTransformChanged returns early, so this write is not mistaken for
    // an outside move.
    applying_ = true;
    const Vector3& current = localPosition();
    if (current.x != local.x || current.y != local.y) SetLocalPosition({local.x, local.y, current.z});
    applying_ = false;
    appliedLocal_ = local;

    const bool changed = next != rect_;
    rect_ = next;
    Canvas::NotifyChanged();
    // The children's layout depends on this rectangle, not on where it sits, so a pure move ends
    // here. rect_ must be stored before the loop because they read it through parentRect.
    if (!changed) return;
    for (Transform* child : children()) {
        if (auto* rt = dynamic_cast<RectTransform*>(child)) rt->Recalculate();
    }
}

void RectTransform::OnTransformChanged() {
    Canvas::NotifyChanged();
    if (applying_) return;
    const Vector3& local = localPosition();
    const bool moved = local.x != appliedLocal_.x || local.y != appliedLocal_.y;
    if (!moved && parent() == lastParent_) return;  // rotation, scale, or an ancestor moved
    if (moved) {
        // Moved from outside the layout values: the anchored position follows the Transform.
        const RectTransform* p = parentRect();
        anchoredPosition_ = Vector2(local) - AnchorReference(p ? p->rect() : Rect{});
    }
    // After a move this arrives at the same local position from the new anchored position and
    // records it in appliedLocal_. After re-parenting without a move it fits the rectangle to the
    // new parent.
    Recalculate();
}

}  // namespace engine
