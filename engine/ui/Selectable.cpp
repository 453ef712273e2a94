/*
 * Turns pointer and enable events into a tint on the target graphic. The handlers record the press
 * and the hover as two separate flags, and ApplyLook works out the tint afresh from the current
 * state, so the order of events does not matter to it.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
    if (value == interactable_) return;
    interactable_ = value;
    // Dropped so that switching back on during the same press does not show it as pressed again.
    if (!value) pressed_ = false;
    ApplyLook();
}

RectTransform& Selectable::rectTransform() const {
    return static_cast<RectTransform&>(transform());
}

Graphic* Selectable::targetGraphic() const {
    return targetSet_ ? target_.get() : GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // Must run before the fields below change, as targetGraphic() reads them; otherwise the old
    // graphic would keep its last tint.
    if (Graphic* old = targetGraphic(); old && old != graphic) old->SetTint(Color::White());
    target_ = graphic;
    // Makes null a real choice: the slot then stays empty instead of falling back to the object's
    // own Graphic.
    targetSet_ = true;
    ApplyLook();
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    inside_ = true;
    ApplyLook();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ApplyLook();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    inside_ = true;
    ApplyLook();
}

void Selectable::OnPointerExit(PointerEventData&) {
    inside_ = false;
    ApplyLook();
}

void Selectable::OnEnable() {
    ApplyLook();
}

void Selectable::OnDisable() {
    pressed_ = false;
    inside_ = false;
    ApplyLook();
}

void Selectable::ApplyLook() {
    Graphic* g = targetGraphic();
    if (!g) return;
    if (transition == Transition::None) {
        g->SetTint(Color::White());
        return;
    }
    if (!interactable_)
        g->SetTint(colors.disabled);
    else if (isPressed())
        g->SetTint(colors.pressed);
    else
        g->SetTint(colors.normal);
}

}  // namespace engine
