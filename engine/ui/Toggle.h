#pragma once
// Toggle: an on/off switch. A click flips it. onValueChanged(isOn) is raised whenever the value actually
// changes, from a click or from code (SetIsOn); SetIsOnWithoutNotify changes it silently. The graphic (a
// check mark) is shown exactly while it is on.

#include "engine/core/Ref.h"
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
  public:
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    // The check mark; hidden (disabled) while off.
    void SetGraphic(Graphic* graphic);
    Graphic* graphic() const { return graphic_.get(); }

    void OnPointerClick(PointerEventData& e) override;

  private:
    void ShowGraphic();

    bool isOn_ = true;
    Ref<Graphic> graphic_;
};

}  // namespace engine
