/*
 * Scans the catalogue in order; the result points into the vector, so replacing or growing it
 * leaves the pointer dangling.
 */
#include "game/core/StoreStorage.h"

namespace game {

const Board* StoreStorage::FindBoard(BoardType _boardType) const {
    for (const Board& board : boards) {
        if (board.BoardType() == _boardType) return &board;
    }
    return nullptr;
}

}  // namespace game
