/*
 * Runs the splash from the game-start signal to the profile load. GameStartAction reaches
 * ShowPromo, which asks the panel manager for this panel, and the manager then calls Show. Show
 * starts one tween, held in fill_, that drives the slider, and the tween's completion calls
 * LoadPlayer. The manager can find the panel only after Init has put it in the shared list.
 */
#include "game/ui/PromoPanelController.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/profile/PlayerStorage.h"
#include "game/ui/UIController.h"

namespace game {

void PromoPanelController::Init() {
    UIController::InterfacePanels().emplace_back(*this);
}

void PromoPanelController::Show() {
    if (engine::Text* version = buildVersionText.get())
        version->SetText(builVersionPrefixString + engine::Application::version());
    if (engine::Transform* container = panelContainer.get()) container->gameObject().SetActive(true);
    // The old fill must stop before the slider is reset, or it would go on writing its own values
    // and reach its own LoadPlayer.
    fill_.Kill();
    if (engine::Slider* slider = loadingSlider.get()) slider->SetValue(0.0f);
    // The bar's value through its Ref: the fill, and the load at its end, happen even without a bar.
    fill_ = engine::Tweens::FromTo(0.0f, 1.0f, fillingTime,
                                   [this](float value) {
                                       if (engine::Slider* slider = loadingSlider.get())
                                           slider->SetValue(value);
                                   })
                .SetTarget(*this)
                .OnComplete([this] { playerStorageSO->LoadPlayer(); });
}

void PromoPanelController::Hide() {
    if (engine::Transform* container = panelContainer.get()) container->gameObject().SetActive(false);
}

void PromoPanelController::ShowPromo() {
    UIController::ShowUIPanelAloneAction.Raise(game::UIPanelType::Promo);
}

void PromoPanelController::OnEnable() {
    GameManager::GameStartAction.Subscribe(*this, &PromoPanelController::ShowPromo);
}

void PromoPanelController::OnDisable() {
    GameManager::GameStartAction.Unsubscribe(*this, &PromoPanelController::ShowPromo);
}

}  // namespace game
