#pragma once
// The board store panel.

#include "engine/core/Channel.h"
#include "engine/core/Component.h"

namespace game {

class StorePanelController : public engine::Component {
  public:
    // Rebuilds the board cells; true also scrolls the list back to its start.
    static inline engine::Channel<bool> RefreshBoardListAction;
};

}  // namespace game
