#pragma once
// The desktop's vibrator: rumbles the first attached game controller through SDL, and returns at once when
// there is none.

#include <memory>

#include "engine/services/Vibrator.h"

namespace engine {

std::unique_ptr<VibratorBackend> MakeControllerRumbleVibrator();

}  // namespace engine
