#include "game/ui/UIController.h"

namespace game {

namespace {
// The first live panel of the type, or null. Looked up by index: a panel's Show may register new panels.
IInterfacePanel* FirstPanelOf(UIPanelType type) {
    auto& panels = UIController::InterfacePanels();
    for (std::size_t i = 0; i < panels.size(); ++i) {
        IInterfacePanel* panel = panels[i].get();
        if (panel && panel->UIPanelType() == type) return panel;
    }
    return nullptr;
}

void ShowAndTell(IInterfacePanel& panel) {
    panel.Show();
    if (UIController::panelShownObserver) UIController::panelShownObserver(panel);
}
}  // namespace

std::vector<engine::Ref<IInterfacePanel>>& UIController::InterfacePanels() {
    static std::vector<engine::Ref<IInterfacePanel>> panels;
    return panels;
}

void UIController::ShowPanelAlone(UIPanelType _type) {
    if (IInterfacePanel* shown = FirstPanelOf(_type)) ShowAndTell(*shown);
    // Over the panels registered when the request began: one registered by a Hide waits for the next request.
    auto& panels = InterfacePanels();
    const std::size_t count = panels.size();
    for (std::size_t i = 0; i < count; ++i) {
        IInterfacePanel* panel = panels[i].get();
        if (panel && panel->UIPanelType() != _type) panel->Hide();
    }
}

void UIController::ShowPanelAlong(UIPanelType _type) {
    if (IInterfacePanel* shown = FirstPanelOf(_type)) ShowAndTell(*shown);
}

void UIController::OnEnable() {
    ShowUIPanelAloneAction.Subscribe(*this, &UIController::ShowPanelAlone);
    ShowUIPanelAlongAction.Subscribe(*this, &UIController::ShowPanelAlong);
}

void UIController::OnDisable() {
    ShowUIPanelAloneAction.Unsubscribe(*this, &UIController::ShowPanelAlone);
    ShowUIPanelAlongAction.Unsubscribe(*this, &UIController::ShowPanelAlong);
}

}  // namespace game
