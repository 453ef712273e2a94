/*
 * Finds catalogue entries by a linear scan, so the earliest of several entries for one type wins,
 * and forwards play requests to the sound manager's static channels.
 */
#include "game/audio/SoundsStorage.h"

#include "game/audio/SoundManager.h"

namespace game {

const SomeSound* SoundsStorage::GetConcreteSound(SoundType _soundType) const {
    for (const SomeSound& sound : someSounds) {
        // The pointer aims into someSounds, so adding or removing entries can invalidate it.
        if (sound.soundType == _soundType) return &sound;
    }
    return nullptr;
}

void SoundsStorage::SomeSoundPlay(SoundType _soundType) const {
    SoundManager::PlaySomeSoundOnce.Raise(_soundType);  // nothing happens while nobody listens
}

void SoundsStorage::SomeSoundPlayContinuous(SoundType _soundType, std::function<bool()> _factor) const {
    SoundManager::PlaySomeSoundContinuous.Raise(_soundType, std::move(_factor));
}

}  // namespace game
