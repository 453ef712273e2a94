#pragma once
// Reading and writing RIFF/WAVE files of 16-bit PCM, mono or stereo: the format the game's sounds are
// rendered to. Anything else is refused with a reason rather than guessed at.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class WavFile {
  public:
    // Decodes WAV bytes into a clip called `name`; null with the reason in `error` when the bytes are not
    // a complete 16-bit PCM mono or stereo WAV.
    static std::shared_ptr<const AudioClip> Decode(std::string_view bytes, std::string name,
                                                   std::string& error);
    // Reads and decodes a file; the clip is named after the file's stem. Null with the reason (naming the
    // file) in `error`.
    static std::shared_ptr<const AudioClip> Load(const std::string& path, std::string& error);

    static std::vector<char> Encode(const AudioClip& clip);
    // Writes the clip; false with the reason in `error` when the file cannot be written.
    static bool Save(const AudioClip& clip, const std::string& path, std::string& error);
};

}  // namespace engine
