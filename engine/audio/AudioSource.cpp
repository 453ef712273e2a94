/*
 * Forwards playback to the installed backend through a voice number that means something only
 * together with the serial of the backend that issued it. Backend() renews the pair when the
 * serials differ, while isPlaying and OnDestroy only compare them and never take a new voice.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"

namespace engine {

AudioBackend& AudioSource::Backend() {
    AudioBackend& backend = Audio::Get();
    if (voice_ < 0 || backendSerial_ != backend.serial()) {
        voice_ = backend.AddVoice();
        backendSerial_ = backend.serial();
    }
    return backend;
}

void AudioSource::Awake() {
    Backend();
}

void AudioSource::OnDestroy() {
    AudioBackend& backend = Audio::Get();
    // After a backend change the same number may belong to another source, so it is not given back
    // there.
    if (voice_ >= 0 && backendSerial_ == backend.serial()) backend.RemoveVoice(voice_);
    voice_ = -1;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    // Backend() is evaluated before the arguments, so voice_ is already the renewed number.
    if (voice_ >= 0) Backend().SetVolume(voice_, volume_);
}

void AudioSource::Play() {
    AudioBackend& backend = Backend();
    if (clip_) {
        backend.Play(voice_, clip_, volume_, loop_);
    } else {
        backend.Stop(voice_);
    }
}

void AudioSource::Stop() {
    if (voice_ >= 0) Backend().Stop(voice_);
}

bool AudioSource::isPlaying() const {
    const AudioBackend& backend = Audio::Get();
    return voice_ >= 0 && backendSerial_ == backend.serial() && backend.IsPlaying(voice_);
}

}  // namespace engine
