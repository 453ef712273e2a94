#pragma once
// Compressed sound files (OGG Vorbis: the browser build's music) decoded by SDL_mixer into a clip. The clip
// comes out in the open device's rate and channels, so the audio device must be open first.

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

class MixerDecoder {
  public:
    // The decoded clip, named after the file's stem; null with the reason (naming the file) in `error` when
    // no device is open or the file is missing or cannot be decoded.
    static std::shared_ptr<const AudioClip> Load(const std::string& path, std::string& error);
};

}  // namespace engine
