#pragma once
// Short haptic pulses for game events, forwarded to the platform's vibrator service. A static class: no
// instances. While CanVibration is off no pulse reaches the service.

#include <cstdint>

namespace game {

class VibrationController {
  public:
    // Follows the player's vibration setting; written by the profile storage's ApplyPlayerSettings.
    static inline bool CanVibration = true;

    static void Vibrate(std::int64_t milliseconds);

    VibrationController() = delete;
};

}  // namespace game
