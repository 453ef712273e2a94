#pragma once
// The background layer behind the menus, the store, the result and the running level, and during the empty
// transitions; hidden behind the loading splash. It follows the panel manager's alone requests.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Enums.h"

namespace game {

class BackgroundController : public engine::Component {
  public:
    // The background layer: shown by activating its object, hidden by deactivating it.
    engine::Ref<engine::RectTransform> panelContainer;

    // Handler of UIController.ShowUIPanelAloneAction: shown for None, LevelResult, Store, Main and Game,
    // hidden for every other value.
    void ReactPanel(game::UIPanelType _type);
    void Show();
    void Hide();

    void OnEnable() override;
    void OnDisable() override;

  private:
    void SetVisible(bool visible);
};

}  // namespace game
