#pragma once
// ScrollRect: a scroll view. Its content (a child of the viewport, usually grown by a layout group and a
// ContentSizeFitter) is dragged horizontally (and/or vertically) with a finger, keeps gliding after the
// release, and rubber-bands past the edges before springing back (ScrollPhysics). Give the viewport a
// RectMask to clip the content. Clicks on buttons inside still work; a drag cancels the press of the button
// it started on.
//
// horizontalNormalizedPosition: 0 shows the content's left edge, 1 its right edge. Setting it clamps to
// [0, 1]; reading it goes outside [0, 1] only while the content is stretched past an edge. Content no wider
// than the viewport reads 0 and sits at its left edge.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Event.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollPhysics.h"

namespace engine {

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
  public:
    bool horizontal = true;
    bool vertical = false;
    ScrollSettings settings;
    // Raised with the normalized position whenever the content moves.
    Event<Vector2> onValueChanged;

    void SetContent(RectTransform* content);
    RectTransform* content() const { return content_.get(); }
    // The visible area; the scroll view's own rectangle unless set.
    void SetViewport(RectTransform* viewport);
    RectTransform* viewport() const;

    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(0, value); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(1, value); }
    Vector2 velocity() const { return velocity_; }
    // Stops the glide at once.
    void StopMovement() { velocity_ = {0.0f, 0.0f}; }

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    // Glide and spring-back, on unscaled time.
    void LateUpdate() override;
    // One step of the motion, for the frame loop and for tests.
    void Step(float dt);

  private:
    struct Bounds {
        float contentMin, contentSize, viewMin, viewSize;
    };
    // Content and view along an axis in the viewport's space.
    Bounds GetBounds(int axis) const;
    // How far the content must move along an axis to be inside its bounds.
    float Offset(int axis, float delta) const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(int axis, float value);
    void SetContentPosition(Vector2 position);
    bool enabledAxis(int axis) const { return axis == 0 ? horizontal : vertical; }

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    Vector2 velocity_{0.0f, 0.0f};
    Vector2 pointerStart_{0.0f, 0.0f};
    Vector2 contentStart_{0.0f, 0.0f};
    Vector2 previousPosition_{0.0f, 0.0f};
    bool dragging_ = false;
};

}  // namespace engine
