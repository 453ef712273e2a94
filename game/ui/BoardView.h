#pragma once
// One cell of the board store: a board of the catalogue shown closed, in progress (bar and percentage) or
// opened (its picture, the selection frame on the current board, the new badge on a board not looked at
// yet). Tapping an opened board that is not the current one makes it current.

#include "engine/core/Component.h"
#include "game/core/Board.h"
#include "game/core/Enums.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Slider;
class SpriteAtlas;
class Text;
}  // namespace engine

namespace game {

class PlayerStorage;

class BoardView : public engine::Component {
  public:
    PlayerStorage* playerStorageSO = nullptr;
    // Resolves the boards' pictures by name.
    const engine::SpriteAtlas* spriteAtlasSO = nullptr;
    engine::Button* buttonTrigger = nullptr;
    engine::Image* imageNew = nullptr;
    engine::RectTransform* containerClosed = nullptr;
    engine::RectTransform* containerInProgress = nullptr;
    engine::RectTransform* containerOpened = nullptr;
    engine::Image* inProgressImage = nullptr;
    // Runs from 0 to 100, like the percentage.
    engine::Slider* inProgressSlider = nullptr;
    engine::Text* inProgressText = nullptr;
    engine::Image* openedImage = nullptr;
    engine::Image* openedSelectedImage = nullptr;

    // Free for reuse during a rebuild of the list.
    bool IsClear() const { return isClear; }
    void SetIsClear(bool _isClear) { isClear = _isClear; }
    bool IsSelected() const { return isSelected; }
    BoardViewType CurrencyViewType() const { return currencyViewType; }
    const Board& CurrencyBoard() const { return currencyBoard; }

    // Gives the cell its state and board, redraws it and wires its tap.
    void Config(BoardViewType _boardViewType, const Board& _board);

    void Awake() override;

  private:
    void Redraw();
    void WireTap();
    void Select();

    bool isClear = false;
    bool isSelected = false;
    BoardViewType currencyViewType = BoardViewType::Closed;
    Board currencyBoard;
};

}  // namespace game
