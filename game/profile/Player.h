#pragma once
// The player's profile record.

#include "engine/core/Channel.h"

namespace game {

class Player {
  public:
    // Raised by ChangeCoins; the info bar redraws the coin count.
    static inline engine::Channel<> PlayerChangeCoinAction;
};

}  // namespace game
