#pragma once
// LayoutUtility: the sizes an object reports to its layout group, from every enabled LayoutSource on it. Per
// value, the highest-priority source that sets it wins (the largest among equals); unset values are 0, and
// preferred is never below min.

#include "engine/ui/LayoutSource.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class LayoutUtility {
  public:
    static LayoutSizes GetSizes(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis) {
        return GetSizes(rect, axis).preferred;
    }
    static float GetMinSize(const RectTransform& rect, int axis) { return GetSizes(rect, axis).min; }
    // Whether a layout group arranges this child (active, and not marked ignoreLayout).
    static bool TakesPartInLayout(const RectTransform& rect);
};

}  // namespace engine
