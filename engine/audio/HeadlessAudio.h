#pragma once
// The backend without a sound device: nothing is heard, but a clip reports playing for exactly its length
// (for ever when looping) on the frame loop's clock, so that on a virtual clock every timing that depends on
// the end of a sound is deterministic. It is the backend until another is installed.

#include "engine/audio/AudioBackend.h"
#include "engine/audio/VoiceSlots.h"

namespace engine {

class HeadlessAudio final : public AudioBackend {
  public:
    int AddVoice() override;
    void RemoveVoice(int voice) override;
    void Play(int voice, const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    int voiceCount() const override { return voices_.inUse(); }

    // What a voice was last asked to play (tests); null when it is stopped or not handed out.
    const AudioClip* clipOf(int voice) const;
    float volumeOf(int voice) const;
    // Plays started since the backend was made.
    long long playCount() const { return playCount_; }

  private:
    struct Voice {
        bool inUse = false;
        std::shared_ptr<const AudioClip> clip;
        double startedAt = 0.0;
        float volume = 1.0f;
        bool loop = false;
    };
    VoiceSlots<Voice> voices_;
    long long playCount_ = 0;
};

}  // namespace engine
