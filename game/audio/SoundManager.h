#pragma once
// The sound manager: one-shot and continuous sounds on a pool of audio sources, and the music and sound
// switches.

#include <functional>

#include "engine/core/Channel.h"
#include "engine/core/Component.h"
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
};

}  // namespace game
