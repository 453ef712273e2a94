#pragma once
// A world's picture, shown on the main menu's level bar.

#include "engine/assets/SpriteHandle.h"
#include "game/core/Enums.h"

namespace game {

struct WorldSettings {
    World world = World::First;
    engine::SpriteHandle sprite;
};

}  // namespace game
