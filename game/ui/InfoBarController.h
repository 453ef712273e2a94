#pragma once
// The info bar: coin counter, settings button, coin-flight animation.

#include "engine/core/Channel.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace game {

class InfoBarController : public engine::Component {
  public:
    // Flying coins from that screen point to the counter.
    static inline engine::Channel<engine::Vector3> ShowMoneyAnimationAction;
    // Redraws the coin count.
    static inline engine::Channel<> FillUserInfoPanelAction;
};

}  // namespace game
