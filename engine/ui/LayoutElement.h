#pragma once
// LayoutElement: explicit sizes for the layout group above (negative = unset). The preferred size is what a
// group that controls its children's sizes gives them when there is room; min is the least; flexible shares
// out the extra room. An ignored element is skipped by the group.

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/ui/LayoutSource.h"

namespace engine {

class LayoutElement : public Component, public LayoutSource {
  public:
    float minWidth() const { return min_.x; }
    float minHeight() const { return min_.y; }
    float preferredWidth() const { return preferred_.x; }
    float preferredHeight() const { return preferred_.y; }
    float flexibleWidth() const { return flexible_.x; }
    float flexibleHeight() const { return flexible_.y; }
    bool ignoreLayout() const { return ignoreLayout_; }
    void SetMinWidth(float v) { Set(min_.x, v); }
    void SetMinHeight(float v) { Set(min_.y, v); }
    void SetPreferredWidth(float v) { Set(preferred_.x, v); }
    void SetPreferredHeight(float v) { Set(preferred_.y, v); }
    void SetFlexibleWidth(float v) { Set(flexible_.x, v); }
    void SetFlexibleHeight(float v) { Set(flexible_.y, v); }
    void SetIgnoreLayout(bool v);
    // Preferred width and height together (tweens animate this).
    Vector2 preferredSize() const { return preferred_; }
    void SetPreferredSize(Vector2 v);

    LayoutSizes GetLayoutSizes(int axis) const override;
    int layoutPriority() const override { return 1; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Set(float& field, float v);

    Vector2 min_{-1.0f, -1.0f};
    Vector2 preferred_{-1.0f, -1.0f};
    Vector2 flexible_{-1.0f, -1.0f};
    bool ignoreLayout_ = false;
};

}  // namespace engine
