#pragma once
// Short haptic pulses for game events, forwarded to the platform's vibrator service. A static class: no
// instances. While CanVibration is off no pulse reaches the service; Cancel always does.

#include <cstdint>
#include <vector>

namespace game {

class VibrationController {
  public:
    // Follows the player's vibration setting; written by the profile storage's ApplyPlayerSettings.
    static inline bool CanVibration = true;

    // The platform's standard pulse for the parameterless form, which the vibrator service has no call for.
    static constexpr std::int64_t kDefaultPulseMilliseconds = 250;

    static void Vibrate(std::int64_t milliseconds);
    static void Vibrate();
    // Alternating off/on durations; the pattern repeats from index `repeat`, or plays once for -1.
    static void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);
    // Always true: the callers only need the call to return at once.
    static bool HasVibrator() { return true; }
    static void Cancel();

    VibrationController() = delete;
};

}  // namespace game
