#pragma once
// The panel manager.

#include <vector>

#include "engine/core/Channel.h"
#include "engine/core/Component.h"
#include "game/core/Enums.h"
#include "game/ui/IInterfacePanel.h"

namespace game {

class UIController : public engine::Component {
  public:
    // Every registered panel in registration (creation) order; entries are only ever appended.
    static inline std::vector<IInterfacePanel*> InterfacePanels;
    // Shows the panel of that type and hides every other registered panel; None hides all.
    static inline engine::Channel<UIPanelType> ShowUIPanelAloneAction;
    // Shows that panel without hiding the others.
    static inline engine::Channel<UIPanelType> ShowUIPanelAlongAction;
};

}  // namespace game
