#pragma once
// SomeSound: one entry of the sound catalogue — the sound type it serves, its volume and its clip variants.

#include <memory>
#include <tuple>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/audio/SoundBarAttribute.h"
#include "game/core/Enums.h"

namespace game {

struct SomeSound {
    SoundType soundType = SoundType::None;
    // Volume given to the audio source, 0 to 1.
    float soundVolume = 1.0f;
    using soundVolumeAttributes = std::tuple<SoundBarAttribute>;
    // The variants; one is chosen at random each time the sound starts. A null entry is a missing clip:
    // choosing it takes a source without playing anything.
    std::vector<std::shared_ptr<const engine::AudioClip>> audioClip;
};

}  // namespace game
