#pragma once
// The shipped levels: content/levels/<World>/<NN>.json, numbered from 01 without gaps in play order, for the
// worlds First, Second and Third.

#include <optional>
#include <string>

#include "content/SceneAssets.h"
#include "game/core/GameStorage.h"

namespace content {

// Where the level files are.
std::string LevelDirectory();

// Reads every level of the three worlds from `directory` and puts their templates into the storage's level
// lists, in play order. On the first bad file, or a world without levels, the lists are left as they were
// and the message is returned (the game refuses to start with it). `assets` is copied into the templates.
std::optional<std::string> LoadGameLevels(game::GameStorage& storage, const SceneAssets& assets,
                                          const std::string& directory = LevelDirectory());

}  // namespace content
