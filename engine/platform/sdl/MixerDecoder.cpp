/*
 * Lets SDL_mixer decode a file into the open device's format and copies the samples into a clip.
 * The format is checked first, because the decoded bytes are read as 16-bit samples.
 */
#include "engine/platform/sdl/MixerDecoder.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>
#include <filesystem>
#include <vector>

namespace engine {

std::shared_ptr<const AudioClip> MixerDecoder::Load(const std::string& path, std::string& error) {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0) {
        error = path + ": no audio device is open to decode it for";
        return nullptr;
    }
    if (format != AUDIO_S16SYS || channels < 1 || channels > AudioClip::kMaxChannels) {
        error = path + ": the audio device's format is not 16-bit mono or stereo";
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        error = path + ": " + Mix_GetError();
        return nullptr;
    }
    // alen counts bytes, so 4,000 bytes make 2,000 samples. They are copied out before the chunk
    // is freed.
    std::vector<std::int16_t> samples(chunk->alen / sizeof(std::int16_t));
    std::memcpy(samples.data(), chunk->abuf, samples.size() * sizeof(std::int16_t));
    Mix_FreeChunk(chunk);
    // Drops an incomplete last frame: 2,001 stereo samples become 2,000.
    samples.resize(samples.size() - samples.size() % static_cast<std::size_t>(channels));
    std::string reason;
    auto clip = AudioClip::Create(std::filesystem::path(path).stem().string(), rate, channels,
                                  std::move(samples), &reason);
    if (!clip) error = path + ": " + reason;
    return clip;
}

}  // namespace engine
