#pragma once
// AudioSourceObject: one pooled source of the sound manager, on an object that also carries an engine
// AudioSource. It is free (not busy, type None) or taken by one sound; a one-shot sound frees it itself once
// its clip has ended, polling every dellayToCheskSoundMs.

#include <cstdint>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "game/audio/SomeSound.h"

namespace game {

class AudioSourceObject : public engine::Component {
  public:
    // Interval at which a one-shot sound checks whether its clip has ended.
    int dellayToCheskSoundMs = 250;

    SoundType SourceSoundType() const { return sourceSoundType; }
    bool IsBusy = false;

    // Takes the source for `_someSound` and plays one of its clips, chosen at random; a one-shot
    // (`_isLoop` false) starts its end-of-clip watcher. Without an entry or clips nothing happens and the
    // source stays free. Throws std::logic_error when the object has no AudioSource.
    void PlaySound(const SomeSound* _someSound, bool _isLoop);
    // Stops the audio source and frees the source.
    void StopSound();
    // The end-of-clip watcher of a one-shot sound.
    engine::Task CheckFoRelease();

    // Changes with every PlaySound and StopSound: whoever started a sound here compares it with the value
    // after its PlaySound to know whether the source is still its own (not freed, nor taken again since).
    std::uint64_t UseCount() const { return useCount; }

    engine::AudioSource* audioSource = nullptr;

    // Builds one pooled source under `parent`: an object with an engine AudioSource and an
    // AudioSourceObject (what the sound manager's audioSourcePrefab makes).
    static engine::GameObject& BuildPooledSource(engine::Scene& scene, engine::Transform* parent);

    void Awake() override;
    void OnDestroy() override;

  private:
    SoundType sourceSoundType = SoundType::None;
    std::uint64_t useCount = 0;
    engine::CancellationSource cancellationTokenSource;
};

}  // namespace game
