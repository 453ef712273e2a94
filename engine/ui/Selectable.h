#pragma once
// Selectable: what buttons, toggles and sliders share: the interactable switch and the pressed/disabled
// look. The look is a tint of the target graphic (the object's own Graphic unless set): pressed while a
// pointer that went down on it is over it (leaving shows the normal look again, coming back presses again),
// disabled while not interactable. A selectable that is not interactable, disabled or inactive ignores
// pointers.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Graphic;

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
  public:
    enum class Transition { None, ColorTint };
    struct ColorBlock {
        Color normal{1.0f, 1.0f, 1.0f, 1.0f};
        Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Interactable, enabled and on an active object.
    bool IsInteractable() const { return interactable_ && isActiveAndEnabled(); }
    // Shown as pressed now.
    bool isPressed() const { return pressed_ && inside_ && IsInteractable(); }

    RectTransform& rectTransform() const;
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    Transition transition = Transition::ColorTint;
    ColorBlock colors;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnEnable() override;
    void OnDisable() override;

  protected:
    void ApplyLook();

  private:
    bool interactable_ = true;
    bool pressed_ = false;
    bool inside_ = false;
    bool targetSet_ = false;
    Ref<Graphic> target_;
};

}  // namespace engine
