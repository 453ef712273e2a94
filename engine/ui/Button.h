#pragma once
// Button: raises onClick when a press that started on it is released over it, while it is interactable.

#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
  public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& e) override;
};

}  // namespace engine
