/*
 * Decides which backend Audio plays through and hands it over with Audio::Use. Opening clears the
 * old backend, tries SDL_mixer and falls back to the headless one, so a backend is installed
 * whichever way it ends.
 */
#include "engine/platform/sdl/AudioDevice.h"

#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/StartupTimeline.h"
#include "engine/platform/sdl/SdlMixerAudio.h"

namespace engine {

bool AudioDevice::OpenOrFallBack() {
    Audio::Use(nullptr);  // a previous device must be closed before the next opens
    std::string error;
    if (auto device = SdlMixerAudio::Open(error)) {
        Audio::Use(std::move(device));
        StartupTimeline::Mark("audio device");
        return true;
    }
    Log::Warning("Audio: no audio device opened ({0}); the game runs without sound", error);
    Audio::Use(std::make_unique<HeadlessAudio>());
    StartupTimeline::Mark("audio device");
    return false;
}

void AudioDevice::Close() {
    Audio::Use(std::make_unique<HeadlessAudio>());
}

}  // namespace engine
