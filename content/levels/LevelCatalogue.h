#pragma once
// The shipped levels: content/levels/<World>/<NN>.json, numbered from 01 without gaps in play order, for the
// worlds First, Second and Third.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/SceneAssets.h"
#include "content/levels/LevelData.h"
#include "game/core/GameStorage.h"

namespace content {

// Where the level files are.
std::string LevelDirectory();

// Every level of the three worlds, read and checked, each world's in play order.
struct GameLevelFiles {
    std::vector<std::shared_ptr<const LevelData>> first, second, third;
};

// The level files, or the message that refuses them.
struct GameLevelsRead {
    std::optional<GameLevelFiles> files;
    std::string error;
};

// Reads every level of the three worlds from `directory`. The first bad file, or a world without levels,
// refuses the whole set with its message. Needs nothing but the files: the browser reads them while its
// first WebGL context is still being made.
GameLevelsRead ReadGameLevels(const std::string& directory = LevelDirectory());

// Puts the templates of `files` into the storage's level lists, in play order. `assets` is copied into the
// templates.
void PutGameLevels(game::GameStorage& storage, const SceneAssets& assets, const GameLevelFiles& files);

// ReadGameLevels and PutGameLevels: on a refusal the lists are left as they were and the message is returned
// (the game refuses to start with it).
std::optional<std::string> LoadGameLevels(game::GameStorage& storage, const SceneAssets& assets,
                                          const std::string& directory = LevelDirectory());

}  // namespace content
