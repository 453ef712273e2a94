#pragma once
// The loading splash: the first screen of every launch. It shows the app's version and a loading bar that
// fills over `fillingTime`; when the bar is full it loads the profile, which prepares the first level and
// brings up the main menu. Nothing of the profile is read before the bar has filled.

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/IInterfacePanel.h"

namespace game {

class PlayerStorage;

class PromoPanelController : public IInterfacePanel {
  public:
    game::UIPanelType uiPanelType = game::UIPanelType::Promo;
    // The splash's visible content.
    engine::Ref<engine::Transform> panelContainer;
    // Whose LoadPlayer is called when the bar is full; set before the panel is created.
    PlayerStorage* playerStorageSO = nullptr;
    // The loading bar, range 0 to 1.
    engine::Ref<engine::Slider> loadingSlider;
    // Seconds the bar takes to fill.
    float fillingTime = 0.0f;
    // The version line.
    engine::Ref<engine::Text> buildVersionText;
    // Put directly before the version string.
    std::string builVersionPrefixString = "ver.";

    game::UIPanelType UIPanelType() const override { return uiPanelType; }
    // Writes the version line, shows the container and fills the bar from 0; LoadPlayer when it is full. A
    // second Show restarts the bar (the fill in progress is dropped).
    void Show() override;
    void Hide() override;
    void Init() override;

    // Handler of GameManager.GameStartAction: asks for the splash alone.
    void ShowPromo();

    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Tween fill_;
};

}  // namespace game
