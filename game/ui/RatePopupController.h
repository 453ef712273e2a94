#pragma once
// The rate-us popup: a positive answer opens the game's page in the platform's app store, a negative answer
// and the close button just record the answer. Each button records the answer, plays the click and hides
// the popup itself (not through the panel manager, so a panel under it stays visible).

#include <string>

#include "engine/core/Component.h"
#include "game/ui/IInterfacePanel.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace game {

class PlayerStorage;

class RatePopupController : public IInterfacePanel {
  public:
    game::UIPanelType uiPanelType = game::UIPanelType::PU_RateUs;
    engine::Transform* panelContainer = nullptr;
    PlayerStorage* playerStorageSO = nullptr;
    engine::Button* goodButton = nullptr;
    engine::Button* notGoodButton = nullptr;
    engine::Button* closeButton = nullptr;
    // The game's package id on the app store, a setting of the build.
    std::string packageId;

    game::UIPanelType UIPanelType() const override { return uiPanelType; }
    void Init() override;
    void Show() override;
    void Hide() override;

    void PrepareButtons();
    // The store's details page of the package.
    std::string StoreLink() const;

    void Awake() override;
};

}  // namespace game
