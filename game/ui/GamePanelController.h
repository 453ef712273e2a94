#pragma once
// The in-game display: progress bar, level number, reaction pictures, tutorial hand.

#include "engine/core/Channel.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace game {

class GamePanelController : public engine::Component {
  public:
    // Start (spawn point) and finish (finish trigger): the progress bar spans the distance between them.
    static inline engine::Channel<engine::Transform&, engine::Transform&> SetPointsLevelsAction;
    // Pops a random reaction picture.
    static inline engine::Channel<> ShowReactionAction;
    // Shows or hides the tutorial hand.
    static inline engine::Channel<bool> ShowTutorialAction;
};

}  // namespace game
