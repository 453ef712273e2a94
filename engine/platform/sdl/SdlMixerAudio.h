#pragma once
// The sound device backend on SDL_mixer: one mixer channel per voice, the channel count growing as sources
// are added (returned channels are reused). Clips are converted to the device's format once, on their first
// play, and the converted copy is kept while any voice or clip holder still has the clip.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/VoiceSlots.h"

struct Mix_Chunk;

namespace engine {

class SdlMixerAudio final : public AudioBackend {
  public:
    // Opens the default audio device (44.1 kHz stereo); null with SDL's reason in `error` when none opens.
    // Only one may be open at a time.
    static std::unique_ptr<SdlMixerAudio> Open(std::string& error);
    ~SdlMixerAudio() override;

    int AddVoice() override;
    void RemoveVoice(int voice) override;
    void Play(int voice, const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    int voiceCount() const override { return voices_.inUse(); }

    // Mixer channels allocated (grows with the sources, never shrinks while open).
    int mixerChannels() const;

  private:
    SdlMixerAudio() = default;

    struct Voice {
        bool inUse = false;
        std::shared_ptr<const AudioClip> clip;  // keeps the converted copy alive while the voice may play it
    };
    struct Converted {
        std::weak_ptr<const AudioClip> clip;
        std::vector<unsigned char> bytes;
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    void DropUnusedChunks();

    VoiceSlots<Voice> voices_;
    std::unordered_map<std::uint64_t, Converted> converted_;
    int deviceRate_ = 0;
    unsigned short deviceFormat_ = 0;
    int deviceChannels_ = 0;
};

}  // namespace engine
