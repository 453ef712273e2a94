#pragma once
// One board the player owns.

#include "game/core/Enums.h"

namespace game {

class PlayerBoard {
  public:
    PlayerBoard(BoardType _boardType, bool _isNew) : boardType(_boardType), isNew(_isNew) {}

    BoardType Type() const { return boardType; }
    void SetType(BoardType _boardType) { boardType = _boardType; }
    // Gained and not yet selected in the store: drives the store's and the main menu's new marks.
    bool IsNew() const { return isNew; }
    void SetIsNew(bool _isNew) { isNew = _isNew; }

    friend bool operator==(const PlayerBoard&, const PlayerBoard&) = default;

  private:
    BoardType boardType;
    bool isNew;
};

}  // namespace game
