#pragma once
// A full-screen panel of the panel manager (UIController): it reports its type, shows and hides its content,
// and registers itself with the manager when it is created.

#include "game/core/Enums.h"

namespace game {

class IInterfacePanel {
  public:
    virtual ~IInterfacePanel() = default;
    virtual game::UIPanelType UIPanelType() const = 0;
    // Makes the panel visible and refreshes its content (also when it is visible already).
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Appends the panel to UIController::InterfacePanels.
    virtual void Init() = 0;
};

}  // namespace game
