/*
 * Sets the owner's rectangle, on the axes that are constrained, to the minimum or preferred size
 * its content reports. While attached it is registered as the rectangle's fitter part, and
 * enabling or disabling it notifies Canvas.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

void ContentSizeFitter::Fit() {
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    if (!rect) return;
    const FitMode modes[2] = {horizontalFit, verticalFit};
    for (int axis = 0; axis < 2; ++axis) {
        if (modes[axis] == FitMode::Unconstrained) continue;
        // Queried inside the loop: the vertical query runs after the new width is set, as wrapped
        // content needs.
        const LayoutSizes sizes = LayoutUtility::GetSizes(*rect, axis);
        const float size = modes[axis] == FitMode::MinSize ? sizes.min : sizes.preferred;
        rect->SetSizeWithCurrentAnchors(
            axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
    }
}

void ContentSizeFitter::Awake() {
    RectTransform::AttachPart<ContentSizeFitter>(*this, &RectTransform::UiParts::fitter);
}
void ContentSizeFitter::OnDestroy() {
    RectTransform::DetachPart<ContentSizeFitter>(*this, &RectTransform::UiParts::fitter);
}

void ContentSizeFitter::OnEnable() {
    Canvas::NotifyChanged();
}
void ContentSizeFitter::OnDisable() {
    Canvas::NotifyChanged();
}

}  // namespace engine
