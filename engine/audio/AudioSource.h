#pragma once
// AudioSource: the component that plays clips. Each source has its own voice on the installed backend (a
// mixer channel on SDL_mixer), taken when the component is awoken and given back when it is destroyed.
// Volume changes apply at once; the loop flag and the clip are read by Play (setting a new clip stops
// the old one).

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioBackend;

class AudioSource : public Component {
  public:
    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<const AudioClip> clip);
    float volume() const { return volume_; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    // Plays the clip from its start (restarting it when it plays); without a clip nothing plays.
    void Play();
    void Stop();
    bool isPlaying() const;

    // The voice on the installed backend (-1 before Awake); tests and the backend's bookkeeping.
    int voice() const { return voice_; }

    void Awake() override;
    void OnDestroy() override;

  private:
    // The installed backend, with this source's voice on it (asked for anew after the backend changed).
    AudioBackend& Backend();

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    int voice_ = -1;
    std::uint64_t backendSerial_ = 0;
};

}  // namespace engine
