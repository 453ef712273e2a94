#pragma once
// The sound manager: one-shot and continuous sounds on a pool of audio sources, and the music and sound
// switches. Other components never touch audio; they raise one of the five channels below.
//
// A continuous sound is supervised by a task that re-checks, every dellayToCheskSoundMs, the manager's
// cancellation, the caller's condition and the sound's switch, and stops the sound when one fails. The task
// also ends, leaving the source alone, once the source is no longer its own (freed by a stop channel or
// taken by another sound), so stopped engine sounds do not leave one task per run behind.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Channel.h"
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "game/audio/AudioSourceObject.h"
#include "game/audio/SoundsStorage.h"
#include "game/core/Enums.h"

namespace game {

class SoundManager : public engine::Component {
  public:
    // Process-wide switches; start true, written only by the profile storage's ApplyPlayerSettings.
    static inline bool CanPlayMusic = true;
    static inline bool CanPlaySounds = true;

    // Plays the sound once on a free pooled source.
    static inline engine::Channel<SoundType> PlaySomeSoundOnce;
    // Unless that sound already plays, loops it while the condition holds and its switch stays on.
    static inline engine::Channel<SoundType, std::function<bool()>> PlaySomeSoundContinuous;
    // Stops every source playing that sound.
    static inline engine::Channel<SoundType> StopSomeSoundNow;
    static inline engine::Channel<> StopAllSoundNow;
    static inline engine::Channel<> StopAllSoundWithoutMelodyNow;

    // Configuration, set before the manager is created.
    const SoundsStorage* soundStorageSO = nullptr;
    // One pooled source: an object carrying an engine AudioSource and an AudioSourceObject.
    engine::Prefab audioSourcePrefab;
    engine::Transform* audioParent = nullptr;
    int deffaultAudioSourcesCount = 10;
    // Interval at which a continuous sound's task re-checks its condition and switch.
    int dellayToCheskSoundMs = 250;

    // The switch of a type: CanPlayMusic for MainMelody, CanPlaySounds for every other type.
    static bool IsSwitchOn(SoundType _soundType);

    // Channel handlers. The two play handlers catch every failure and log it; the stop handlers stop
    // sources but never end a continuous sound's task themselves.
    void PlaySoundOnce(SoundType _soundType);
    void PlaySoundContinuous(SoundType _soundType, std::function<bool()> _factor);
    void StopSomeSound(SoundType _soundType);
    void StopAllSound();
    void StopAllSoundNotMusic();

    // The pool: built up front, grows by one source whenever every source is busy, never shrinks.
    void PrepareStartingAudioSources();
    // Logs an error and adds nothing when the prefab made no AudioSourceObject.
    void AddAudioSource();
    // The first free source, adding one when all are busy; throws std::runtime_error when none can be added.
    AudioSourceObject& GetFreeAudioSource();
    // True when the first source assigned to that type is busy.
    bool CheckSource(SoundType _soundType) const;

    const std::vector<engine::Ref<AudioSourceObject>>& audioSourceObjects() const {
        return audioSourceObjects_;
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    engine::Task SuperviseContinuous(SoundType _soundType, std::function<bool()> _factor);
    // Read anew at each test of a continuous task: renewed on every enable, cancelled on destruction.
    bool IsCancelled() const { return cancellationTokenSource.IsCancellationRequested(); }
    const SomeSound* GetConcreteSound(SoundType _soundType) const;

    std::vector<engine::Ref<AudioSourceObject>> audioSourceObjects_;
    engine::CancellationSource cancellationTokenSource;
};

}  // namespace game
