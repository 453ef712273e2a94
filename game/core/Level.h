#pragma once
// One level of a world: the template the level loader instantiates (a tree whose root carries the level
// object component).

#include "engine/core/Prefab.h"

namespace game {

struct Level {
    engine::Prefab controller;
};

}  // namespace game
