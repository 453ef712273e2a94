/*
 * Pulse requests test CanVibration at the moment of the call.
 */
#include "game/audio/VibrationController.h"

#include "engine/services/Vibrator.h"

namespace game {

void VibrationController::Vibrate(std::int64_t milliseconds) {
    if (CanVibration) engine::Vibrator::Get().Vibrate(milliseconds);
}

void VibrationController::Vibrate() {
    Vibrate(kDefaultPulseMilliseconds);
}

void VibrationController::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    if (CanVibration) engine::Vibrator::Get().Vibrate(pattern, repeat);
}

// Skips the switch, so a repeating pattern begun before CanVibration went off can still be
// stopped.
void VibrationController::Cancel() {
    engine::Vibrator::Get().Cancel();
}

}  // namespace game
