#include "game/audio/SoundsStorage.h"

#include "game/audio/SoundManager.h"

namespace game {

const SomeSound* SoundsStorage::GetConcreteSound(SoundType _soundType) const {
    for (const SomeSound& sound : someSounds) {
        if (sound.soundType == _soundType) return &sound;
    }
    return nullptr;
}

void SoundsStorage::SomeSoundPlay(SoundType _soundType) const {
    if (SoundManager::PlaySomeSoundOnce.HasListeners()) SoundManager::PlaySomeSoundOnce.Raise(_soundType);
}

void SoundsStorage::SomeSoundPlayContinuous(SoundType _soundType, std::function<bool()> _factor) const {
    if (SoundManager::PlaySomeSoundContinuous.HasListeners())
        SoundManager::PlaySomeSoundContinuous.Raise(_soundType, std::move(_factor));
}

}  // namespace game
