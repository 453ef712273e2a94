/*
 * Switches the background layer on or off whenever a panel is requested alone. The controller
 * listens only while it is enabled, and both outcomes end in activating or deactivating the
 * container's object.
 */
#include "game/ui/BackgroundController.h"

#include "engine/core/GameObject.h"
#include "game/ui/UIController.h"

namespace game {

void BackgroundController::ReactPanel(UIPanelType _type) {
    switch (_type) {
        case UIPanelType::None:
        case UIPanelType::LevelResult:
        case UIPanelType::Store:
        case UIPanelType::Main:
        case UIPanelType::Game:
            Show();
            return;
        default:  // Promo, PU_RateUs, Background and anything else
            Hide();
            return;
    }
}

void BackgroundController::Show() {
    SetVisible(true);
}

void BackgroundController::Hide() {
    SetVisible(false);
}

void BackgroundController::SetVisible(bool visible) {
    // Without a container, or once it is destroyed, the request is ignored.
    if (engine::RectTransform* container = panelContainer.get()) container->gameObject().SetActive(visible);
}

void BackgroundController::OnEnable() {
    UIController::ShowUIPanelAloneAction.Subscribe(*this, &BackgroundController::ReactPanel);
}

void BackgroundController::OnDisable() {
    UIController::ShowUIPanelAloneAction.Unsubscribe(*this, &BackgroundController::ReactPanel);
}

}  // namespace game
