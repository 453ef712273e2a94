#pragma once
// The seam between audio sources and a sound device. A backend owns voices, one per AudioSource (a mixer
// channel on SDL_mixer); a source asks for its voice when it is created and gives it back when destroyed.
// All calls come from the main thread.

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioBackend {
  public:
    AudioBackend();
    virtual ~AudioBackend() = default;
    AudioBackend(const AudioBackend&) = delete;
    AudioBackend& operator=(const AudioBackend&) = delete;

    // A voice for one more source; returned voices are reused before new ones are made.
    virtual int AddVoice() = 0;
    // Stops the voice and gives it back.
    virtual void RemoveVoice(int voice) = 0;
    // Starts `clip` from its beginning on the voice, replacing whatever it played; `loop` repeats it until
    // Stop. Volume is 0 to 1.
    virtual void Play(int voice, const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    // Voices handed out and not given back.
    virtual int voiceCount() const = 0;

    // Unique per backend instance: a source whose voice came from a backend that has since been replaced
    // knows to ask the new one.
    std::uint64_t serial() const { return serial_; }

  private:
    std::uint64_t serial_;
};

}  // namespace engine
