#pragma once
// The process-wide audio backend. Until one is installed with Audio::Use, the headless backend answers, so
// tests and the simulator need no sound device. AudioDevice::OpenOrFallBack installs the real device.

#include "engine/audio/AudioBackend.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/services/ServiceSlot.h"

namespace engine {

using Audio = ServiceSlot<AudioBackend, HeadlessAudio>;

}  // namespace engine
