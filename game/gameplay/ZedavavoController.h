#pragma once
// The board switcher: shows the profile's current board model under the rider.

#include "engine/core/Channel.h"
#include "engine/core/Component.h"

namespace game {

class ZedavavoController : public engine::Component {
  public:
    // Replaces the shown board model by the profile's current board.
    static inline engine::Channel<> ChangedBoardAction;
    // The board model's disappear effect.
    static inline engine::Channel<> HideBoardAtion;
    // The board model's appear effect.
    static inline engine::Channel<> ShowBoardAction;
};

}  // namespace game
