#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutRebuilder::Rebuild(RectTransform& node) {
    GameObject& object = node.gameObject();
    if (!object.activeSelf()) return;
    for (const auto& component : object.components()) {
        if (!component->enabled()) continue;
        if (auto* fitter = dynamic_cast<ContentSizeFitter*>(component.get())) fitter->Fit();
    }
    for (const auto& component : object.components()) {
        if (!component->enabled()) continue;
        if (auto* group = dynamic_cast<LayoutGroup*>(component.get())) group->Arrange();
    }
    for (Transform* child : node.children()) {
        if (auto* rect = dynamic_cast<RectTransform*>(child)) Rebuild(*rect);
    }
}

}  // namespace engine
