/*
 * Draws one board cell of the store as closed, in progress or opened, and lets the player select
 * an owned board by tapping it. Config stores what to show, redraws the cell and then wires the
 * tap. A selection is written to the shared live profile and announced through two channels; it is
 * not saved here.
 */
#include "game/ui/BoardView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "game/gameplay/ZedavavoController.h"
#include "game/profile/PlayerStorage.h"
#include "game/ui/StorePanelController.h"

namespace game {

namespace {

// The pointer leads into the profile's own list, so it allows changes in place but must not be
// kept once the list changes. Null when the board is not owned.
PlayerBoard* FirstOwned(Player& player, BoardType type) {
    for (PlayerBoard& board : player.AvailableBoards()) {
        if (board.Type() == type) return &board;
    }
    return nullptr;
}

}  // namespace

void BoardView::Awake() {
    // The badge pulses for the cell's whole life, shown or not.
    engine::DoScale(imageNew->rectTransform(), {0.7f, 0.7f, 1.0f}, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
}

// Redraw must come before WireTap, since it works out isSelected, which decides whether a tap does
// anything.
void BoardView::Config(BoardViewType _boardViewType, const Board& _board) {
    currencyViewType = _boardViewType;
    currencyBoard = _board;
    Redraw();
    WireTap();
}

void BoardView::Redraw() {
    // Everything is switched off first, so a cell that is configured again keeps nothing from its
    // former state.
    containerOpened->gameObject().SetActive(false);
    containerInProgress->gameObject().SetActive(false);
    containerClosed->gameObject().SetActive(false);
    openedSelectedImage->SetEnabled(false);
    imageNew->SetEnabled(false);
    Player& player = playerStorageSO->ConcretePlayer();
    const engine::Sprite* picture = spriteAtlasSO && currencyBoard.Sprite().valid()
                                        ? spriteAtlasSO->Find(currencyBoard.Sprite().name)
                                        : nullptr;
    switch (currencyViewType) {
        case BoardViewType::Closed:
            containerClosed->gameObject().SetActive(true);
            break;
        case BoardViewType::InProgress:
            containerInProgress->gameObject().SetActive(true);
            // The progress is used as a percentage as it stands: 40 sets the slider to 40 and the
            // text to "40%".
            inProgressSlider->SetValue(static_cast<float>(player.BoardProgress()));
            inProgressImage->SetSprite(picture);
            inProgressText->SetText(std::to_string(player.BoardProgress()) + "%");
            break;
        case BoardViewType::Opened: {
            const PlayerBoard* owned = FirstOwned(player, currencyBoard.BoardType());
            imageNew->SetEnabled(owned && owned->IsNew());
            openedImage->SetSprite(picture);
            isSelected = player.CurrencyBoard() == currencyBoard.BoardType();
            openedSelectedImage->SetEnabled(isSelected);
            containerOpened->gameObject().SetActive(true);
            break;
        }
    }
}

void BoardView::WireTap() {
    // Clearing first keeps repeated Config calls from stacking handlers, and leaves closed,
    // in-progress and already selected cells without one.
    buttonTrigger->onClick.RemoveAllListeners();
    if (currencyViewType == BoardViewType::Opened && !isSelected) {
        buttonTrigger->onClick.AddListener(*this, [this] { Select(); });
    }
}

void BoardView::Select() {
    Player& player = playerStorageSO->ConcretePlayer();
    // The profile is changed before the channels are raised, so that listeners see the new board
    // and its cleared new mark.
    player.SetCurrencyBoard(currencyBoard.BoardType());
    if (PlayerBoard* owned = FirstOwned(player, currencyBoard.BoardType())) owned->SetIsNew(false);
    StorePanelController::RefreshBoardListAction.Raise(false);
    ZedavavoController::ChangedBoardAction.Raise();
}

}  // namespace game
