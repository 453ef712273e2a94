/*
 * Runs one pooled sound source through its cycle: PlaySound takes it, and StopSound frees it,
 * called either from outside or by the watcher a one-shot starts. Both raise the use count, which
 * lets an outside holder notice that the source has changed hands.
 */
#include "game/audio/AudioSourceObject.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"

namespace game {

engine::GameObject& AudioSourceObject::BuildPooledSource(engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject& object = scene.CreateGameObject("AudioSource", parent);
    object.AddComponent<engine::AudioSource>();
    object.AddComponent<AudioSourceObject>();
    return object;
}

void AudioSourceObject::Awake() {
    audioSource = GetComponent<engine::AudioSource>();
}

// Ends a waiting watcher, which checks its token before it touches this object again.
void AudioSourceObject::OnDestroy() {
    cancellationTokenSource.Cancel();
}

void AudioSourceObject::PlaySound(const SomeSound* _someSound, bool _isLoop) {
    // Returns before any state changes, so the use count stays the same too.
    if (!_someSound || _someSound->audioClip.empty()) return;
    if (!audioSource)
        throw std::logic_error("audio source object '" + gameObject().name() + "' has no AudioSource");
    audioSource->SetLoop(_isLoop);
    IsBusy = true;
    sourceSoundType = _someSound->soundType;
    ++useCount;
    const auto& clips = _someSound->audioClip;
    const auto& clip =
        clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
    audioSource->SetClip(clip);
    audioSource->SetVolume(_someSound->soundVolume);
    if (clip) audioSource->Play();
    if (!_isLoop) CheckFoRelease();
}

engine::Task AudioSourceObject::CheckFoRelease() {
    // The token outlives this object: once it is destroyed the token reads cancelled and `this` is not
    // touched.
    const engine::CancellationToken token = cancellationTokenSource.Token();
    // The token is tested first because after a wait audioSource may be gone along with this
    // object.
    while (!token.IsCancellationRequested() && audioSource->isPlaying())
        co_await engine::DelayMs(dellayToCheskSoundMs);
    if (!token.IsCancellationRequested()) StopSound();
}

void AudioSourceObject::StopSound() {
    if (audioSource) {
        audioSource->Stop();
        audioSource->SetLoop(false);
    }
    sourceSoundType = SoundType::None;
    IsBusy = false;
    // Raised even if the source was already free, so a count remembered earlier no longer matches.
    ++useCount;
}

}  // namespace game
