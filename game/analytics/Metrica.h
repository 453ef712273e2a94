#pragma once
// The game's analytics vocabulary: one static operation per event.

#include "game/core/Enums.h"

namespace game {

class Metrica {
  public:
    // "rate_us" {show_reason, rate_result as its number}.
    static void RateUsEvent(RateUsReason _rateUsReason, RateUsResultType _rateResult);

    Metrica() = delete;
};

}  // namespace game
