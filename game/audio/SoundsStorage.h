#pragma once
// SoundsStorage: the sound catalogue, a data asset with one SomeSound entry per sound type. It also offers
// the two raising operations of the sound manager's play channels.

#include <functional>
#include <vector>

#include "game/audio/SomeSound.h"

namespace game {

class SoundsStorage {
  public:
    std::vector<SomeSound> someSounds;

    // The first entry serving `_soundType`, or null when there is none.
    const SomeSound* GetConcreteSound(SoundType _soundType) const;

    // Raise SoundManager::PlaySomeSoundOnce / PlaySomeSoundContinuous, each only when it has a listener.
    void SomeSoundPlay(SoundType _soundType) const;
    void SomeSoundPlayContinuous(SoundType _soundType, std::function<bool()> _factor) const;
};

}  // namespace game
