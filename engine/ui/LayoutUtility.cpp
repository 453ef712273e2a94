/*
 * Combines what the enabled layout sources of one object report into a single set of sizes.
 * GetSizes feeds each source's three values through Take, which tracks a winning priority per
 * value, so min may come from one component and preferred from another.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

namespace {
// Component order does not matter: 80 at priority 0 and 50 at priority 1 give 50 either way round.
void Take(float value, int priority, float& best, int& bestPriority) {
    if (value < 0) return;
    if (priority > bestPriority || (priority == bestPriority && value > best)) {
        best = value;
        bestPriority = priority;
    }
}
}  // namespace

LayoutSizes LayoutUtility::GetSizes(const RectTransform& rect, int axis) {
    LayoutSizes sizes{0.0f, 0.0f, 0.0f};
    int minPriority = -1, preferredPriority = -1, flexiblePriority = -1;
    for (const auto& component : rect.gameObject().components()) {
        if (!component->enabled()) continue;
        const auto* source = dynamic_cast<const LayoutSource*>(component.get());
        if (!source) continue;
        const LayoutSizes s = source->GetLayoutSizes(axis);
        const int priority = source->layoutPriority();
        Take(s.min, priority, sizes.min, minPriority);
        Take(s.preferred, priority, sizes.preferred, preferredPriority);
        Take(s.flexible, priority, sizes.flexible, flexiblePriority);
    }
    // A min of 120 with a preferred of 80 reports 120 for both.
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

bool LayoutUtility::TakesPartInLayout(const RectTransform& rect) {
    if (!rect.gameObject().activeSelf()) return false;
    const auto* element = rect.gameObject().GetComponent<LayoutElement>();
    return !(element && element->enabled() && element->ignoreLayout());
}

}  // namespace engine
