#pragma once
// What every full-screen panel is to the panel manager: its type, Show, Hide, and Init, which registers it.
// A panel is a scene component that lives as long as the app; Show and Hide switch a child of it (its
// container) on and off, so the component keeps hearing channels while its panel is hidden.
//
// Implementations declare their type in the field `uiPanelType` and register in Init, once, when they are
// created (Awake calls Init):
//   void Init() override { UIController::InterfacePanels().emplace_back(*this); }
// Inside an implementation `UIPanelType` names the member function: write the type as game::UIPanelType.

#include "engine/core/Component.h"
#include "game/core/Enums.h"

namespace game {

class IInterfacePanel : public engine::Component {
  public:
    // The panel's type; each implementation returns its field `uiPanelType`.
    virtual game::UIPanelType UIPanelType() const = 0;
    // Makes the panel visible and redoes its refresh work (also when it is visible already).
    virtual void Show() = 0;
    // Makes the panel invisible.
    virtual void Hide() = 0;
    // Appends the panel to UIController::InterfacePanels() and does nothing else.
    virtual void Init() = 0;

    // Registration order is creation order: a panel registers as it is created. An implementation with an
    // Awake of its own calls IInterfacePanel::Awake() in it.
    void Awake() override { Init(); }
};

}  // namespace game
