/*
 * Plays and stops game sounds on request through a pool of audio sources. While enabled, it
 * listens on five channels: one-shot, continuous, stop by type, stop all, and stop all but the
 * melody. A play request checks the switch for its type, takes a free source or grows the pool,
 * and starts the catalogue's sound there. A continuous sound is then supervised by a coroutine
 * that polls until its condition, its switch or its hold on the source ends. Failures while
 * playing are logged and do not reach the requester.
 */
#include "game/audio/SoundManager.h"

#include <exception>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace game {

namespace {

// The one failure line of the sound system, with the failure's full text.
void LogProblem(const std::exception_ptr& failure) {
    // Stays as the text when the thrown object is not a std::exception.
    std::string text = "unknown failure";
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        text = e.what();
    } catch (...) {
    }
    engine::Log::Info("Problem with SoundManager - {0}", text);
}

}  // namespace

// The main melody follows the music switch; other types follow the sound switch.
bool SoundManager::IsSwitchOn(SoundType _soundType) {
    return _soundType == SoundType::MainMelody ? CanPlayMusic : CanPlaySounds;
}

void SoundManager::Awake() {
    PrepareStartingAudioSources();
}

void SoundManager::OnEnable() {
    PlaySomeSoundOnce.Subscribe(*this, &SoundManager::PlaySoundOnce);
    PlaySomeSoundContinuous.Subscribe(*this, &SoundManager::PlaySoundContinuous);
    StopSomeSoundNow.Subscribe(*this, &SoundManager::StopSomeSound);
    StopAllSoundNow.Subscribe(*this, &SoundManager::StopAllSound);
    StopAllSoundWithoutMelodyNow.Subscribe(*this, &SoundManager::StopAllSoundNotMusic);
    // A fresh source, so a cancellation requested on the earlier one does not carry over.
    cancellationTokenSource = engine::CancellationSource();
}

// Mirrors OnEnable pair by pair, so a channel added there needs its line here. It stops no playing
// source itself.
void SoundManager::OnDisable() {
    PlaySomeSoundOnce.Unsubscribe(*this, &SoundManager::PlaySoundOnce);
    PlaySomeSoundContinuous.Unsubscribe(*this, &SoundManager::PlaySoundContinuous);
    StopSomeSoundNow.Unsubscribe(*this, &SoundManager::StopSomeSound);
    StopAllSoundNow.Unsubscribe(*this, &SoundManager::StopAllSound);
    StopAllSoundWithoutMelodyNow.Unsubscribe(*this, &SoundManager::StopAllSoundNotMusic);
}

void SoundManager::OnDestroy() {
    cancellationTokenSource.Cancel();
}

const SomeSound* SoundManager::GetConcreteSound(SoundType _soundType) const {
    if (!soundStorageSO)
        throw std::runtime_error("the sound manager has no sound catalogue (soundStorageSO)");
    return soundStorageSO->GetConcreteSound(_soundType);
}

void SoundManager::PlaySoundOnce(SoundType _soundType) {
    try {
        if (!IsSwitchOn(_soundType)) return;
        AudioSourceObject& source = GetFreeAudioSource();
        // The source stays free until PlaySound takes it, so a failed catalogue lookup leaves
        // nothing to release.
        source.PlaySound(GetConcreteSound(_soundType), false);
    } catch (...) {
        LogProblem(std::current_exception());
    }
}

void SoundManager::PlaySoundContinuous(SoundType _soundType, std::function<bool()> _factor) {
    SuperviseContinuous(_soundType, std::move(_factor));
}

engine::Task SoundManager::SuperviseContinuous(SoundType _soundType, std::function<bool()> _factor) {
    // The manager may be destroyed while this waits: it is then cancelled, read through a handle.
    const engine::Ref<SoundManager> self(*this);
    // Declared outside the try block so that the handler can still check and free the source.
    engine::Ref<AudioSourceObject> source;
    std::uint64_t use = 0;
    // Still ours: taken by our PlaySound, and not freed by a stop channel nor taken by another sound since.
    const auto ours = [&source, &use] { return source && source->IsBusy && source->UseCount() == use; };
    try {
        // A type that is already playing is not started a second time.
        if (CheckSource(_soundType)) co_return;
        if (!IsSwitchOn(_soundType)) co_return;
        source = engine::Ref<AudioSourceObject>(GetFreeAudioSource());
        source->PlaySound(GetConcreteSound(_soundType), true);
        // Read after PlaySound, which raises the count. If it becomes 5 here, a stop makes it 6
        // and the next sound 7, so this loop no longer takes the source for its own. If PlaySound
        // found no clips, the source is not busy and the loop below ends at once.
        use = source->UseCount();
        const auto cancelled = [&self] { return !self || self->IsCancelled(); };
        // The order matters: cancellation is tested first, so nothing of the manager is used after
        // it is gone, and the condition is not called once the source is lost. The condition is
        // also tested before the first wait, so one that is already false ends the sound straight
        // away.
        while (!cancelled() && ours() && _factor() && IsSwitchOn(_soundType))
            co_await engine::DelayMs(self->dellayToCheskSoundMs);
        if (!cancelled() && ours()) source->StopSound();
    } catch (...) {
        LogProblem(std::current_exception());
        // Nothing supervises the loop any more (a condition that threw, say): it stops and frees its source.
        if (ours()) source->StopSound();
    }
}

// Several sources may play the same type, so the scan does not stop at the first match. StopSound
// raises the use count, which tells a supervising loop to let go.
void SoundManager::StopSomeSound(SoundType _soundType) {
    for (const auto& source : audioSourceObjects_) {
        if (source && source->SourceSoundType() == _soundType) source->StopSound();
    }
}

void SoundManager::StopAllSound() {
    for (const auto& source : audioSourceObjects_) {
        if (source) source->StopSound();
    }
}

void SoundManager::StopAllSoundNotMusic() {
    for (const auto& source : audioSourceObjects_) {
        if (source && source->SourceSoundType() != SoundType::MainMelody) source->StopSound();
    }
}

void SoundManager::PrepareStartingAudioSources() {
    for (int i = 0; i < deffaultAudioSourcesCount; ++i) AddAudioSource();
}

void SoundManager::AddAudioSource() {
    engine::GameObject& object = scene().Instantiate(audioSourcePrefab, audioParent);
    // A source joins the pool only if the prefab made the expected component. Otherwise the new
    // object is destroyed and the pool keeps its size, which GetFreeAudioSource relies on to
    // detect the failure.
    if (auto* source = object.GetComponent<AudioSourceObject>()) {
        audioSourceObjects_.emplace_back(*source);
        return;
    }
    engine::Log::Error("SoundManager: the audio source prefab '{0}' made no AudioSourceObject",
                       audioSourcePrefab.name());
    scene().Destroy(object);
}

// Returns the first free source and grows the pool by one when none is left. The source is not
// reserved: until PlaySound marks it busy, another call would return the same one.
AudioSourceObject& SoundManager::GetFreeAudioSource() {
    for (const auto& source : audioSourceObjects_) {
        if (source && !source->IsBusy) return *source;
    }
    const std::size_t before = audioSourceObjects_.size();
    AddAudioSource();
    if (audioSourceObjects_.size() == before)
        throw std::runtime_error("no free audio source and the pool cannot grow");
    return *audioSourceObjects_.back();  // just made, so free
}

// The first source with this type decides the answer. A freed source has its type reset to None,
// so it no longer matches the sound it played.
bool SoundManager::CheckSource(SoundType _soundType) const {
    for (const auto& source : audioSourceObjects_) {
        if (source && source->SourceSoundType() == _soundType) return source->IsBusy;
    }
    return false;
}

}  // namespace game
