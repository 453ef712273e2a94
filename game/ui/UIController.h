#pragma once
// The panel manager: shows one panel and hides the others on request, by panel type. Components that want a
// screen raise ShowUIPanelAloneAction (or ShowUIPanelAlongAction to show a panel over the current one); they
// never talk to a panel. Panels find the manager by registering themselves in InterfacePanels(); the manager
// never looks for panels.
//
// The panel list is class-wide, in registration order, only ever appended to. Its entries are weak handles: a
// panel destroyed with its scene (a test's, or the game's at exit) reads as gone and takes no part in later
// requests, so a list that outlives a scene never points into freed memory.

#include <functional>
#include <vector>

#include "engine/core/Channel.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/Enums.h"
#include "game/ui/IInterfacePanel.h"

namespace game {

class UIController : public engine::Component {
  public:
    // Shows the panel of that type and hides every other registered panel; None hides all.
    static inline engine::Channel<game::UIPanelType> ShowUIPanelAloneAction;
    // Shows that panel without hiding the others.
    static inline engine::Channel<game::UIPanelType> ShowUIPanelAlongAction;

    // Every registered panel in registration order (created empty on first use).
    static std::vector<engine::Ref<IInterfacePanel>>& InterfacePanels();
    // Told of every panel the manager shows, right after its Show (the simulator's trace); empty in the game.
    static inline std::function<void(IInterfacePanel&)> panelShownObserver;

    // The first registered panel of the type is shown, then every panel of another type is hidden, in
    // registration order. Later panels of the same type keep their state.
    void ShowPanelAlone(game::UIPanelType _type);
    // The first registered panel of the type is shown; nothing is hidden.
    void ShowPanelAlong(game::UIPanelType _type);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
