#pragma once
// The level loader: replaces the current level by the one for the current world and mission.

#include "engine/core/Channel.h"
#include "engine/core/Component.h"

namespace game {

class EnviromentController : public engine::Component {
  public:
    // Raised after loading the profile and by the result panel's back button.
    static inline engine::Channel<> PrepareLevelAction;
};

}  // namespace game
