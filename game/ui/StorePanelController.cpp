/*
 * Slides the store in and out and keeps its cells in step with the catalogue and the profile. Show
 * rebuilds the list, starts the slides and sends the camera to the store; Hide runs the slides the
 * other way and switches the container off at the end. Back hides everything through the manager
 * and requests the main menu when the camera arrives. Awake must run before Show or Hide, since it
 * stores the button's rect and resting position that both slides use.
 */
#include "game/ui/StorePanelController.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTweens.h"
#include "game/audio/SoundManager.h"
#include "game/core/DependencyContainer.h"
#include "game/core/StoreStorage.h"
#include "game/gameplay/CameraController.h"
#include "game/profile/PlayerStorage.h"
#include "game/ui/BoardView.h"
#include "game/ui/UIController.h"

namespace game {

namespace {

// The anchor's pose for the camera; the origin when the scene has no such anchor.
void FlyCameraTo(const engine::Ref<engine::Transform>& anchor, std::function<void()> arrived) {
    const engine::Vector3 position = anchor ? anchor->position() : engine::Vector3(0.0f);
    const engine::Vector3 euler = anchor ? anchor->eulerAngles() : engine::Vector3(0.0f);
    CameraController::SetTweenCameraPositionAction.Raise(position, euler, std::move(arrived));
}

}  // namespace

void StorePanelController::Awake() {
    IInterfacePanel::Awake();  // registers the panel
    // Bound once here and not in Show, so repeated visits do not add listeners.
    buttonBack->onClick.AddListener(*this, [this] { Back(); });
    buttonBackRect = &buttonBack->rectTransform();
    defaultBoardsPosition = {0.0f, 400.0f};
    // Read before any slide has moved the button. Show and Hide use the negated value as its place
    // off screen.
    defaultButtonBackPosition = buttonBackRect->anchoredPosition();
}

void StorePanelController::OnEnable() {
    RefreshBoardListAction.Subscribe(*this, &StorePanelController::LoadBoardList);
}

void StorePanelController::OnDisable() {
    RefreshBoardListAction.Unsubscribe(*this, &StorePanelController::LoadBoardList);
}

void StorePanelController::Init() {
    UIController::InterfacePanels().emplace_back(*this);
}

// Ownership is tested first, so a board that is owned and still recorded as in progress counts as
// Opened.
BoardViewType StorePanelController::GetBoardViewType(BoardType boardType) const {
    const Player& player = playerStorageSO->ConcretePlayer();
    const auto& owned = player.AvailableBoards();
    if (std::any_of(owned.begin(), owned.end(),
                    [boardType](const PlayerBoard& b) { return b.Type() == boardType; }))
        return BoardViewType::Opened;
    if (player.BoardInProgress() == boardType) return BoardViewType::InProgress;
    return BoardViewType::Closed;
}

void StorePanelController::LoadBoardList(bool _normalized) {
    // Every cell is marked free, then handed out again from the front. With three boards the first
    // call creates three cells, and the next call gives the same three to the same boards. Cells
    // beyond the catalogue's size would stay marked as clear.
    for (BoardView* view : boardViews) view->SetIsClear(true);
    for (const Board& board : storeStorageSO->Boards()) {
        auto free =
            std::find_if(boardViews.begin(), boardViews.end(), [](BoardView* v) { return v->IsClear(); });
        BoardView* view = free != boardViews.end() ? *free : nullptr;
        if (!view) {
            engine::GameObject& cell = gameObject().scene().Instantiate(prefabBoardItem, boardListContent);
            // Named after its board (the i-th board always lands in the i-th cell), so scripts can press it.
            cell.SetName("Board" + std::string(ToString(board.BoardType())));
            view = cell.GetComponent<BoardView>();
            boardViews.push_back(view);
        }
        view->Config(GetBoardViewType(board.BoardType()), board);
        // Claims the cell; otherwise the search for the next board would find this one again and
        // overwrite it.
        view->SetIsClear(false);
    }
    if (_normalized) scrollRectBoards->SetHorizontalNormalizedPosition(0.0f);
}

void StorePanelController::Show() {
    // A slide-out still running from Hide would pull against the new slide, and its end would
    // switch off the container shown here.
    engine::Tweens::Kill(*buttonBackRect);
    engine::Tweens::Kill(*boardContainer);
    LoadBoardList(true);
    panelContainer->gameObject().SetActive(true);
    // The content starts at the negated offset, (0, -400), and slides to (0, 0).
    boardContainer->SetAnchoredPosition(-defaultBoardsPosition);
    buttonBackRect->SetAnchoredPosition(-defaultButtonBackPosition);
    // The button takes no presses until it has reached its resting place, so Back cannot start
    // during the slide-in.
    buttonBack->SetInteractable(false);
    engine::DoAnchorPos(*boardContainer, {0.0f, 0.0f}, durationShowHide);
    engine::Button* back = buttonBack;
    engine::DoAnchorPos(*buttonBackRect, defaultButtonBackPosition, durationShowHide).OnComplete([back] {
        back->SetInteractable(true);
    });
    FlyCameraTo(dependencyContainerSO->StoreMenuCameraPosition, {});
}

void StorePanelController::Hide() {
    engine::DoAnchorPos(*buttonBackRect, -defaultButtonBackPosition, durationShowHide);
    engine::RectTransform* container = panelContainer;
    // The container stays active until the boards are out, since switching it off at once would
    // cut the slide short.
    engine::DoAnchorPos(*boardContainer, -defaultBoardsPosition, durationShowHide).OnComplete([container] {
        container->gameObject().SetActive(false);
    });
}

void StorePanelController::Back() {
    SoundManager::PlaySomeSoundOnce.Raise(SoundType::ButtonClick);
    // None starts the slide-out now, alongside the camera flight. The later request for Main calls
    // Hide on this panel a second time, so Hide has to bear being repeated.
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::None);
    FlyCameraTo(dependencyContainerSO->MainMenuCameraPosition,
                [] { UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Main); });
}

}  // namespace game
