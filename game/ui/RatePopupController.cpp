/*
 * Connects the three answer buttons to one shared click routine. Awake registers the panel and
 * binds the buttons once, so Show and Hide only switch the container on and off. Each button
 * differs just in the answer it passes to TryRateUS and in whether the store link is opened.
 */
#include "game/ui/RatePopupController.h"

#include "engine/core/GameObject.h"
#include "engine/services/UrlOpener.h"
#include "engine/ui/Button.h"
#include "game/audio/SoundManager.h"
#include "game/profile/PlayerStorage.h"
#include "game/ui/UIController.h"

namespace game {

void RatePopupController::Awake() {
    IInterfacePanel::Awake();  // registers the panel
    PrepareButtons();
}

void RatePopupController::Init() {
    UIController::InterfacePanels().emplace_back(*this);
}

void RatePopupController::Show() {
    panelContainer->gameObject().SetActive(true);
}

void RatePopupController::Hide() {
    panelContainer->gameObject().SetActive(false);
}

std::string RatePopupController::StoreLink() const {
    return "market://details?id=" + packageId;
}

void RatePopupController::PrepareButtons() {
    // The answer is recorded before the click and before the popup hides.
    const auto bind = [this](engine::Button* button, RateUsResultType answer, bool openStore) {
        // Clearing first keeps one listener per button if PrepareButtons runs again; a second
        // listener would record the answer twice.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(*this, [this, answer, openStore] {
            playerStorageSO->TryRateUS(answer);
            SoundManager::PlaySomeSoundOnce.Raise(SoundType::ButtonClick);
            if (openStore) engine::UrlOpener::Get().Open(StoreLink());
            Hide();
        });
    };
    bind(goodButton, RateUsResultType::Rate, true);
    bind(notGoodButton, RateUsResultType::NoRate, false);
    bind(closeButton, RateUsResultType::Close, false);
}

}  // namespace game
