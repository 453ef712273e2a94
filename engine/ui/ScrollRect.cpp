/*
 * Moves a scroll view's content by writing its anchored position. OnBeginDrag records where finger
 * and content start, and OnDrag places the content relative to those points. Step, run from
 * LateUpdate, measures the speed during a drag and uses it as the glide velocity once OnEndDrag
 * clears dragging_. Both get the distance outside the viewport from Offset, leave the formulas to
 * ScrollPhysics, and write through SetContentPosition, which raises the change event.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace engine {

void ScrollRect::SetContent(RectTransform* content) {
    content_ = content;
    if (content) previousPosition_ = content->anchoredPosition();
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    viewport_ = viewport;
}

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.get()) return v;
    return dynamic_cast<RectTransform*>(&transform());
}

ScrollRect::Bounds ScrollRect::GetBounds(int axis) const {
    RectTransform* view = viewport();
    RectTransform* content = content_.get();
    const Rect v = view->rect();
    // The content's corners in the viewport's space (they differ by the transforms in between).
    const auto corners = content->GetWorldCorners();
    const Matrix4 toView = view->worldToLocalMatrix();
    // The four corners are compared because a rotation or negative scale in between changes which
    // one is lowest. content_ must be set; callers check it first.
    float lo = 1e30f, hi = -1e30f;
    for (const Vector3& c : corners) {
        const float p = (toView * Vector4(c, 1.0f))[axis];
        lo = std::min(lo, p);
        hi = std::max(hi, p);
    }
    return {lo, hi - lo, v.min()[axis], v.size()[axis]};
}

// Judges the content as if already moved by delta, so OnDrag can test a position before applying
// it. With a view from 0 to 100 and content of size 200 whose shifted start is -150, the end lies
// at 50 and the result is +50.
float ScrollRect::Offset(int axis, float delta) const {
    if (!enabledAxis(axis)) return 0.0f;
    const Bounds b = GetBounds(axis);
    const float min = b.contentMin + delta;
    const float max = min + b.contentSize;
    const float viewMax = b.viewMin + b.viewSize;
    if (b.contentSize <= b.viewSize) return b.viewMin - min;  // too small to scroll: pinned to the start
    if (min > b.viewMin) return b.viewMin - min;
    if (max < viewMax) return viewMax - max;
    return 0.0f;
}

float ScrollRect::NormalizedPosition(int axis) const {
    if (!content_) return 0.0f;
    const Bounds b = GetBounds(axis);
    if (b.contentSize <= b.viewSize) return 0.0f;
    // Content of 300 in a view of 100, starting 50 below the view's start, gives 50 / 200 = 0.25.
    return (b.viewMin - b.contentMin) / (b.contentSize - b.viewSize);
}

void ScrollRect::SetNormalizedPosition(int axis, float value) {
    RectTransform* content = content_.get();
    if (!content) return;
    const Bounds b = GetBounds(axis);
    const float t = b.contentSize > b.viewSize ? Mathf::Clamp01(value) : 0.0f;
    const float wantedMin = b.viewMin - t * std::max(0.0f, b.contentSize - b.viewSize);
    Vector2 position = content->anchoredPosition();
    position[axis] += wantedMin - b.contentMin;
    velocity_[axis] = 0.0f;
    SetContentPosition(position);
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* content = content_.get();
    // Step calls this even when nothing moved; the equality test keeps resting content from
    // raising the event each frame.
    if (!content || position == content->anchoredPosition()) return;
    content->SetAnchoredPosition(position);
    onValueChanged.Invoke({NormalizedPosition(0), NormalizedPosition(1)});
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    RectTransform* content = content_.get();
    if (!content) return;
    // From the press: the content stays under the finger, the drag threshold is not lost.
    const auto local = viewport()->ScreenPointToLocalPoint(e.pressPosition);
    if (!local) return;
    dragging_ = true;
    velocity_ = {0.0f, 0.0f};
    pointerStart_ = *local;
    contentStart_ = content->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* content = content_.get();
    if (!dragging_ || !content) return;
    const auto local = viewport()->ScreenPointToLocalPoint(e.position);
    if (!local) return;
    Vector2 position = content->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabledAxis(axis)) continue;
        // Measured from the drag's start, not summed per event, so a finger coming back from a
        // rubber-banded edge retraces the same positions.
        const float wanted = contentStart_[axis] + ((*local)[axis] - pointerStart_[axis]);
        const float offset = Offset(axis, wanted - position[axis]);
        position[axis] = ScrollPhysics::DragPosition(wanted, offset, GetBounds(axis).viewSize, settings);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    Step(Time::unscaledDeltaTime());
}

void ScrollRect::Step(float dt) {
    RectTransform* content = content_.get();
    if (!content || dt <= 0) return;
    Vector2 position = content->anchoredPosition();
    if (dragging_) {
        // The finger's speed, smoothed, becomes the glide's start velocity.
        const Vector2 speed = (position - previousPosition_) / dt;
        // A frame of 0.02 s moves the velocity a fifth of the way to the measured speed; 0.1 s or
        // more takes it over whole. A finger held still before lifting therefore lets the velocity
        // die down.
        velocity_ = velocity_ + (speed - velocity_) * Mathf::Clamp01(dt * 10.0f);
    } else {
        for (int axis = 0; axis < 2; ++axis) {
            if (!enabledAxis(axis)) continue;
            position[axis] =
                ScrollPhysics::Glide(position[axis], Offset(axis, 0.0f), velocity_[axis], dt, settings);
        }
        SetContentPosition(position);
    }
    // Kept up to date while gliding too, so a new drag's first speed covers one step of movement.
    previousPosition_ = content->anchoredPosition();
}

}  // namespace engine
