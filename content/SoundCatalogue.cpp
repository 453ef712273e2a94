/*
 * Turns a fixed table of sound types, volumes and file stems into the catalogue that a sound
 * manager plays from. Loading takes two passes over the same table: the first makes an entry for
 * each type and reads the WAV clips, the second finds those entries again by type and adds the
 * clips that exist only as OGG. The second pass therefore needs a catalogue that the first one
 * made. Both ask the same question of the disk, so a stem belongs to one pass only while the files
 * stay unchanged.
 */
#include "content/SoundCatalogue.h"

#include <filesystem>

#include "engine/audio/WavFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StartupTimeline.h"
#include "engine/platform/sdl/MixerDecoder.h"
#include "game/audio/AudioSourceObject.h"

namespace content {

namespace {

// Stems carry neither directory nor extension, which the loaders add; several stems give one type
// several variants.
struct EntryFiles {
    game::SoundType type;
    float volume;
    std::vector<const char*> stems;
};

// The clips are levelled when rendered (effects near -16 dBFS RMS, music at -20); these volumes set the mix:
// the melody and the engine hum stay under the effects, the click is light.
const EntryFiles kCatalogue[] = {
    {game::SoundType::ButtonClick, 0.7f, {"ButtonClick"}},
    {game::SoundType::Win, 1.0f, {"Win"}},
    {game::SoundType::Start, 0.9f, {"Start"}},
    {game::SoundType::MainMelody, 0.7f, {"MainMelody"}},
    {game::SoundType::PickUpCoin, 0.8f, {"PickUpCoin1", "PickUpCoin2", "PickUpCoin3"}},
    {game::SoundType::Lose, 1.0f, {"Lose"}},
    {game::SoundType::RewardPopup, 0.9f, {"RewardPopup"}},
    {game::SoundType::HumanJump, 0.9f, {"HumanJump"}},
    {game::SoundType::PlayerFall, 1.0f, {"PlayerFall"}},
    {game::SoundType::BoardEngine, 0.5f, {"BoardEngine"}},
};

}  // namespace

std::string SoundDirectory() {
    return ZEDAVAVO_SOUND_DIR;
}

namespace {

// A clip shipped compressed (the browser's music) has no WAV beside it.
bool ShippedCompressed(const std::string& path) {
    // With both files present the WAV is used. With neither this is false, so the WAV pass tries
    // the path and logs the failure.
    return std::filesystem::exists(path + ".ogg") && !std::filesystem::exists(path + ".wav");
}

}  // namespace

game::SoundsStorage LoadSoundCatalogue(const std::string& directory) {
    game::SoundsStorage catalogue;
    for (const EntryFiles& entry : kCatalogue) {
        game::SomeSound sound{entry.type, entry.volume, {}};
        for (const char* stem : entry.stems) {
            const std::string path = directory + "/" + stem;
            if (ShippedCompressed(path)) continue;
            std::string error;
            if (auto clip = engine::WavFile::Load(path + ".wav", error)) {
                sound.audioClip.push_back(std::move(clip));
            } else {
                engine::Log::Warning("Sound catalogue: {0}", error);
            }
        }
        // Added even when it holds no clips, because LoadCompressedSounds only fills entries that
        // it finds here.
        catalogue.someSounds.push_back(std::move(sound));
    }
    engine::StartupTimeline::Mark("sounds");
    return catalogue;
}

int LoadCompressedSounds(game::SoundsStorage& catalogue, const std::string& directory) {
    int decoded = 0;
    for (const EntryFiles& entry : kCatalogue) {
        game::SomeSound* sound = nullptr;
        for (game::SomeSound& s : catalogue.someSounds) {
            // The pointer stays valid through the loop below: only this entry's clip list grows,
            // not someSounds itself.
            if (s.soundType == entry.type) sound = &s;
        }
        for (const char* stem : entry.stems) {
            const std::string path = directory + "/" + stem;
            if (!sound || !ShippedCompressed(path)) continue;
            std::string error;
            if (auto clip = engine::MixerDecoder::Load(path + ".ogg", error)) {
                sound->audioClip.push_back(std::move(clip));
                ++decoded;
            } else {
                engine::Log::Warning("Sound catalogue: {0}", error);
            }
        }
    }
    return decoded;
}

game::SoundManager& BuildSoundManager(engine::Scene& scene, const game::SoundsStorage& catalogue) {
    // The parent for the pooled sources is not a child of the manager's object, so switching that
    // object off below leaves it alone.
    engine::GameObject& parent = scene.CreateGameObject("Audio");
    engine::GameObject& object = scene.CreateGameObject("SoundManager");
    object.SetActive(false);  // configured before it is created, as the editor would
    auto& manager = object.AddComponent<game::SoundManager>();
    manager.soundStorageSO = &catalogue;
    manager.audioSourcePrefab = engine::Prefab("AudioSource", game::AudioSourceObject::BuildPooledSource);
    manager.audioParent = &parent.transform();
    object.SetActive(true);
    return manager;
}

}  // namespace content
