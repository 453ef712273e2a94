/*
 * Sizes and arranges an active object before descending, so the children start from a parent whose
 * own layout step is done.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutRebuilder::Rebuild(RectTransform& node) {
    if (!node.gameObject().activeSelf()) return;
    const RectTransform::UiParts& parts = node.uiParts();
    if (parts.fitter && parts.fitter->enabled()) parts.fitter->Fit();
    if (parts.group && parts.group->enabled()) parts.group->Arrange();
    for (Transform* child : node.children()) {
        // A child that is not exactly a RectTransform ends the walk on its branch.
        if (RectTransform* rect = RectTransform::As(*child)) Rebuild(*rect);
    }
}

}  // namespace engine
