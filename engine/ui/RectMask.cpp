/*
 * Holds the mask's slot in its RectTransform from Awake to OnDestroy; enabling and disabling leave
 * the slot alone and just notify the canvas.
 */
#include "engine/ui/RectMask.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RectMask::Awake() {
    RectTransform::AttachPart<RectMask>(*this, &RectTransform::UiParts::mask);
}
void RectMask::OnDestroy() {
    RectTransform::DetachPart<RectMask>(*this, &RectTransform::UiParts::mask);
}

void RectMask::OnEnable() {
    Canvas::NotifyChanged();
}
void RectMask::OnDisable() {
    Canvas::NotifyChanged();
}

}  // namespace engine
