#pragma once
// The panel manager.

#include "engine/core/Channel.h"
#include "engine/core/Component.h"
#include "game/core/Enums.h"

namespace game {

class UIController : public engine::Component {
  public:
    // Shows the panel of that type and hides every other registered panel; None hides all.
    static inline engine::Channel<UIPanelType> ShowUIPanelAloneAction;
    // Shows that panel without hiding the others.
    static inline engine::Channel<UIPanelType> ShowUIPanelAlongAction;
};

}  // namespace game
