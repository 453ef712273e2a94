#pragma once
// The five boards of the store, each a model made by the program: a deck of its own outline, fins or rails,
// a glowing strip and hover pad, and two trails from the tail, in the board's own colours. A model's root
// carries the ZedavavoObject that lists its renderers (whose materials dissolve) and its trails. The board is
// long along z, its nose towards -z (the way the rider travels), its deck's top at y = 0.

#include "engine/core/Prefab.h"
#include "engine/math/Color.h"
#include "game/core/Enums.h"
#include "game/core/StoreStorage.h"

namespace content {

// The model of that board.
engine::Prefab BoardModel(game::BoardType board);

// The colour of the board's glow and trails.
engine::Color BoardTrailColor(game::BoardType board);

// Gives every board of the catalogue its model, keeping its picture.
void FillBoardModels(game::StoreStorage& store);

}  // namespace content
