/*
 * Stores explicit layout sizes and notifies the canvases when a value really changes or the
 * element is switched on or off; setting an equal value does nothing.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/Canvas.h"

namespace engine {

void LayoutElement::Set(float& field, float v) {
    if (field == v) return;
    field = v;
    Canvas::NotifyChanged();
}

void LayoutElement::SetIgnoreLayout(bool v) {
    if (ignoreLayout_ == v) return;
    ignoreLayout_ = v;
    Canvas::NotifyChanged();
}

void LayoutElement::SetPreferredSize(Vector2 v) {
    if (v == preferred_) return;
    preferred_ = v;
    Canvas::NotifyChanged();
}

// Unset sizes are passed on as their negative value.
LayoutSizes LayoutElement::GetLayoutSizes(int axis) const {
    return {min_[axis], preferred_[axis], flexible_[axis]};
}

void LayoutElement::OnEnable() {
    Canvas::NotifyChanged();
}
void LayoutElement::OnDisable() {
    Canvas::NotifyChanged();
}

}  // namespace engine
