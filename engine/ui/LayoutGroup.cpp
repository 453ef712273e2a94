/*
 * Measures and places the children of a layout group, one axis at a time. GatherChildren lists the
 * children that take part with their sizes; GetLayoutSizes combines them into the group's own
 * needs, and Arrange positions them inside the rectangle. Both treat the axis the children line up
 * on differently from the one across it: sizes add up along it, while across it each child is
 * handled alone.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

void LayoutGroup::SetDirty() {
    Canvas::NotifyChanged();
}
void LayoutGroup::Awake() {
    RectTransform::AttachPart<LayoutGroup>(*this, &RectTransform::UiParts::group);
}
void LayoutGroup::OnDestroy() {
    RectTransform::DetachPart<LayoutGroup>(*this, &RectTransform::UiParts::group);
}
void LayoutGroup::OnEnable() {
    SetDirty();
}
void LayoutGroup::OnDisable() {
    SetDirty();
}

void LayoutGroup::GatherChildren(int axis, std::vector<Child>& out) const {
    out.clear();
    for (Transform* t : transform().children()) {
        auto* rect = dynamic_cast<RectTransform*>(t);
        if (!rect || !LayoutUtility::TakesPartInLayout(*rect)) continue;
        LayoutSizes s;
        if (controls(axis)) {
            s = LayoutUtility::GetSizes(*rect, axis);
        } else {
            // An uncontrolled child counts with its present size as both minimum and preferred.
            const float own = rect->rect().size()[axis];
            s = {own, own, 0.0f};
        }
        // Gives each child at least one share of the extra room; Arrange uses it only on a
        // controlled axis.
        if (expands(axis)) s.flexible = std::max(s.flexible, 1.0f);
        out.push_back({rect, s});
    }
}

LayoutSizes LayoutGroup::GetLayoutSizes(int axis) const {
    // A list of its own: this may run while a parent group arranges (never while this one does).
    std::vector<Child>& children = measure_;
    GatherChildren(axis, children);
    // True for a column's height and a row's width.
    const bool along = (axis == 1) == vertical_;
    LayoutSizes total{0.0f, 0.0f, 0.0f};
    for (const Child& c : children) {
        if (along) {
            total.min += c.sizes.min;
            total.preferred += c.sizes.preferred;
            total.flexible += c.sizes.flexible;
        } else {
            total.min = std::max(total.min, c.sizes.min);
            total.preferred = std::max(total.preferred, c.sizes.preferred);
            total.flexible = std::max(total.flexible, c.sizes.flexible);
        }
    }
    // Three children of 50 with spacing 10 and padding 5 + 5 report 150 + 20 + 10 = 180 along the
    // axis, and 60 across it when they measure 50 there too. Without children only the padding is
    // left.
    if (along && children.size() > 1) {
        const float gaps = spacing * static_cast<float>(children.size() - 1);
        total.min += gaps;
        total.preferred += gaps;
    }
    total.min += paddingAlong(axis);
    total.preferred += paddingAlong(axis);
    total.flexible = -1.0f;  // a group has no flexibility of its own
    return total;
}

// Widths come first: the second pass gathers again, so a height that depends on the width is
// measured with the new one.
void LayoutGroup::Arrange() {
    ArrangeAxis(0, scratch_);
    ArrangeAxis(1, scratch_);
}

void LayoutGroup::ArrangeAxis(int axis, std::vector<Child>& children) const {
    GatherChildren(axis, children);
    // Also keeps children.size() - 1 below from wrapping around.
    if (children.empty()) return;
    const auto& self = static_cast<const RectTransform&>(transform());
    const float inner = self.rect().size()[axis] - paddingAlong(axis);
    const float start = axis == 0 ? padding.left : padding.top;  // measured from the top-left corner
    const float alignment =
        axis == 0 ? HorizontalFraction(childAlignment) : VerticalFractionFromTop(childAlignment);
    const bool along = (axis == 1) == vertical_;

    auto place = [axis](RectTransform& child, float pos, float size) {
        child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        Vector2 delta = child.sizeDelta();
        delta[axis] = size;
        child.SetSizeDelta(delta);
        Vector2 anchored = child.anchoredPosition();
        // Offsets run from the top-left anchor with y up: pos 10, size 40 and a pivot of 0.5 give
        // x = 30, or y = -30.
        anchored[axis] = axis == 0 ? pos + size * child.pivot().x : -pos - size * (1.0f - child.pivot().y);
        child.SetAnchoredPosition(anchored);
    };

    if (!along) {
        for (Child& c : children) {
            float size = c.sizes.preferred;
            // With inner 200, min 50 and preferred 120 the child gets 120, or 200 if it is
            // flexible.
            if (controls(axis)) size = Mathf::Clamp(inner, c.sizes.min, c.sizes.flexible > 0 ? inner : size);
            place(*c.rect, start + (inner - size) * alignment, size);
        }
        return;
    }

    float minTotal = 0, preferredTotal = 0, flexibleTotal = 0;
    for (const Child& c : children) {
        minTotal += c.sizes.min;
        preferredTotal += c.sizes.preferred;
        flexibleTotal += c.sizes.flexible;
    }
    const float gaps = spacing * static_cast<float>(children.size() - 1);
    // Short of room: every child shrinks from preferred towards min by the same fraction. Extra room goes to
    // the flexible children; with none, the block is aligned inside the rectangle.
    float shrink = 1.0f, extraPerFlex = 0.0f, offset = 0.0f;
    if (controls(axis) && inner - gaps < preferredTotal) {
        // With inner 110, one gap of 10, minimums 20 + 20 and preferred sizes 60 + 100, this is
        // (100 - 40) / (160 - 40) = 0.5, so the children get 40 and 60. Below the minimum total
        // the fraction stops at 0 and the children overflow.
        shrink = preferredTotal > minTotal
                     ? Mathf::Clamp01((inner - gaps - minTotal) / (preferredTotal - minTotal))
                     : 0.0f;
    } else if (controls(axis) && flexibleTotal > 0) {
        // 90 spare pixels over flexible 1 and 2 make 30 a share, so 30 and 60 are added.
        extraPerFlex = (inner - gaps - preferredTotal) / flexibleTotal;
    } else {
        float used = gaps;
        for (const Child& c : children) used += c.sizes.preferred;
        // Not below zero, so a block that is too long starts at the padding and overflows at the
        // far end only.
        offset = std::max(0.0f, inner - used) * alignment;
    }
    float pos = start + offset;
    for (Child& c : children) {
        const float size = controls(axis) ? Mathf::LerpUnclamped(c.sizes.min, c.sizes.preferred, shrink) +
                                                c.sizes.flexible * extraPerFlex
                                          : c.sizes.preferred;
        place(*c.rect, pos, size);
        pos += size + spacing;
    }
}

}  // namespace engine
