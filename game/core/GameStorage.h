#pragma once
// The game's configuration asset: the levels of the three worlds in play order, a picture per world and the
// tuning parameters. Read-only at run time, except that choosing the level for an exhausted world moves the
// profile on to the next world.

#include <cstdint>
#include <vector>

#include "game/core/Enums.h"
#include "game/core/GameBaseParameters.h"
#include "game/core/Level.h"
#include "game/core/WorldSettings.h"

namespace game {

class PlayerStorage;

class GameStorage {
  public:
    // Whose profile a world change is written to.
    PlayerStorage* playerStorageSO = nullptr;
    game::GameBaseParameters gameBaseParameters;
    std::vector<Level> levelsFirstWorld;
    std::vector<Level> levelsSecondWorld;
    std::vector<Level> levelsThirdWorld;
    std::vector<WorldSettings> worldSettings;

    const game::GameBaseParameters& GameBaseParameters() const { return gameBaseParameters; }

    // The level to play for a mission counter in a world. When the world's levels are exhausted the profile
    // moves to the next world (Third wraps to First) at mission 0 and that world's first level is returned. A
    // mission below 0 or a world that is not one of the three (only a damaged save holds them) restarts that
    // world, or the first world, at mission 0 with a warning. Null only when the chosen world has no level (a
    // content error, logged).
    const Level* GetLevelFromMission(int _mission, World _world);
    // The number of levels of a world; 0 for a value that is not one of the three worlds.
    std::int32_t GetLevelCountFromWorld(World _world) const;
    // The first picture entry of the world, or null when there is none.
    const WorldSettings* GetWorldSettings(World _world) const;
    // The level list of a world, or null for a value that is not one of the three worlds.
    const std::vector<Level>* GetLevelsFromWorld(World _world) const;

  private:
    const Level* FirstLevelOf(World _world) const;
    void MoveProfileTo(World _world, std::int32_t _mission);
};

}  // namespace game
