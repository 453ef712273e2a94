#pragma once
// The game flow: start-up, level start and level finish.

#include "engine/core/Channel.h"
#include "engine/core/Component.h"
#include "game/core/Enums.h"

namespace game {

class GameManager : public engine::Component {
  public:
    // Raised when the game flow starts; the loading splash shows itself.
    static inline engine::Channel<> GameStartAction;
    // Raised as the last step of loading the profile; the game flow starts the music.
    static inline engine::Channel<> PlayerLoadedAction;
    // Raised by the main menu's play area; a run begins.
    static inline engine::Channel<> LevelStartAction;
    // Raised by the rider when a run ends. The game flow's listener must run before the result panel's.
    static inline engine::Channel<LevelResult> LevelFinishAction;
};

}  // namespace game
