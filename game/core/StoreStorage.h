#pragma once
// The board catalogue in store order (a configuration asset filled by the authors' content).

#include <vector>

#include "game/core/Board.h"

namespace game {

class StoreStorage {
  public:
    std::vector<Board> boards;

    const std::vector<Board>& Boards() const { return boards; }
    std::vector<Board>& Boards() { return boards; }
    void SetBoards(std::vector<Board> _boards) { boards = std::move(_boards); }

    // The first catalogue entry of that type, or null when the catalogue has none (a profile may name a board
    // that this build's catalogue lacks).
    const Board* FindBoard(BoardType _boardType) const;
};

}  // namespace game
