#pragma once
// The game's sound catalogue and the sound manager's place in the scene. The clips are WAV files that the
// build renders (tools/soundgen) into the build tree; they are read once at start-up.

#include <string>

#include "engine/core/Scene.h"
#include "game/audio/SoundManager.h"
#include "game/audio/SoundsStorage.h"

namespace content {

// Where the build put the rendered sounds.
std::string SoundDirectory();

// One entry per sound type with its volume and clip variants, read from `directory`. A missing or damaged
// file is logged as a warning and its variant left out; an entry left without clips plays nothing. Variants
// shipped compressed (an OGG file without a WAV beside it: the browser's music) are left for
// LoadCompressedSounds, so that their decoding (about a second in the browser) need not hold up the first
// picture.
game::SoundsStorage LoadSoundCatalogue(const std::string& directory);

// Decodes the variants shipped compressed in `directory` into `catalogue`, which LoadSoundCatalogue made from
// the same directory; returns how many it added. A damaged file is logged as a warning and left out.
int LoadCompressedSounds(game::SoundsStorage& catalogue, const std::string& directory);

// Creates the "Audio" parent and the sound manager playing from `catalogue`, which must outlive it.
game::SoundManager& BuildSoundManager(engine::Scene& scene, const game::SoundsStorage& catalogue);

}  // namespace content
