#pragma once
// LayoutGroup: arranges the active children of its object in a row (HorizontalLayoutGroup) or a column
// (VerticalLayoutGroup), with padding, spacing and an alignment for the block of children. When it controls
// the children's size on an axis it gives them their preferred size (less, down to min, when room is short;
// more, shared by flexible, when there is extra room); otherwise it only positions them. Children get
// top-left anchors. It reports the sizes its children need, so a ContentSizeFitter or a parent group can
// follow them.
//
// The fields are plain settings; after changing one on a live screen call SetDirty().

#include "engine/core/Component.h"
#include "engine/ui/LayoutSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

struct RectOffset {
    float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
};

class LayoutGroup : public Component, public LayoutSource {
  public:
    RectOffset padding;
    float spacing = 0.0f;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    bool vertical() const { return vertical_; }
    void SetDirty();

    // Positions (and sizes, where controlled) the children inside this object's rectangle.
    void Arrange();
    LayoutSizes GetLayoutSizes(int axis) const override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  protected:
    explicit LayoutGroup(bool vertical) : vertical_(vertical) {}

  private:
    struct Child {
        RectTransform* rect = nullptr;
        LayoutSizes sizes;
    };
    // The children taking part, with their sizes along `axis` as this group sees them.
    void GatherChildren(int axis, std::vector<Child>& out) const;
    void ArrangeAxis(int axis, std::vector<Child>& children) const;
    bool controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
    float paddingAlong(int axis) const {
        return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    }

    bool vertical_;
    // Reused between passes: arranging and measuring allocate nothing once they have grown.
    mutable std::vector<Child> scratch_;
    mutable std::vector<Child> measure_;
};

class HorizontalLayoutGroup : public LayoutGroup {
  public:
    HorizontalLayoutGroup() : LayoutGroup(false) {}
};

class VerticalLayoutGroup : public LayoutGroup {
  public:
    VerticalLayoutGroup() : LayoutGroup(true) {}
};

}  // namespace engine
