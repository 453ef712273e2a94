#pragma once
// The Android vibrator: the system vibrator service, reached through JNI from SDL's activity.

#include <memory>

#include "engine/services/Vibrator.h"

namespace engine {

std::unique_ptr<VibratorBackend> MakeAndroidVibrator();

}  // namespace engine
