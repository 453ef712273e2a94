#pragma once
// One entry of the board catalogue: the board's identity, its picture and the model shown under the rider.

#include "engine/assets/SpriteHandle.h"
#include "engine/core/Prefab.h"
#include "game/core/Enums.h"

namespace game {

class Board {
  public:
    Board() = default;
    Board(game::BoardType _boardType, engine::SpriteHandle _sprite, engine::Prefab _prefabBoard)
        : boardType(_boardType), sprite(std::move(_sprite)), prefabBoard(std::move(_prefabBoard)) {}

    game::BoardType BoardType() const { return boardType; }
    const engine::SpriteHandle& Sprite() const { return sprite; }
    const engine::Prefab& PrefabBoard() const { return prefabBoard; }

  private:
    game::BoardType boardType = game::BoardType::First;
    engine::SpriteHandle sprite;
    engine::Prefab prefabBoard;
};

}  // namespace game
