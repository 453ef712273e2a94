#include "game/analytics/Metrica.h"

#include "engine/core/Log.h"

namespace game {

// Until the analytics service is wired in, the event goes to the log.
void Metrica::RateUsEvent(RateUsReason _rateUsReason, RateUsResultType _rateResult) {
    engine::Log::Info("rate_us show_reason={0} rate_result={1}", ToString(_rateUsReason),
                      static_cast<std::int32_t>(_rateResult));
}

}  // namespace game
