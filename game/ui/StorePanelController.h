#pragma once
// The board store: one cell per catalogue board, in catalogue order, in a horizontally scrolling list.
// Showing it slides its content in and flies the camera to the store anchor; its back button slides
// everything out, flies the camera back to the main-menu anchor and shows the main menu when it arrives.
// Cells are made on the first rebuild and reused by every later one.

#include <vector>

#include "engine/core/Channel.h"
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/math/Vector.h"
#include "game/core/Enums.h"
#include "game/ui/IInterfacePanel.h"

namespace engine {
class Button;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace game {

class BoardView;
class DependencyContainer;
class PlayerStorage;
class StoreStorage;

class StorePanelController : public IInterfacePanel {
  public:
    // Rebuilds the board cells; true also scrolls the list back to its start.
    static inline engine::Channel<bool> RefreshBoardListAction;

    DependencyContainer* dependencyContainerSO = nullptr;
    StoreStorage* storeStorageSO = nullptr;
    PlayerStorage* playerStorageSO = nullptr;
    game::UIPanelType uiPanelType = game::UIPanelType::Store;
    // Seconds of every slide in and out.
    float durationShowHide = 0.5f;
    engine::RectTransform* panelContainer = nullptr;
    engine::RectTransform* boardContainer = nullptr;
    engine::Button* buttonBack = nullptr;
    engine::RectTransform* boardListContent = nullptr;
    // One cell: a tree whose root carries a BoardView.
    engine::Prefab prefabBoardItem;
    engine::ScrollRect* scrollRectBoards = nullptr;

    game::UIPanelType UIPanelType() const override { return uiPanelType; }
    void Init() override;
    void Show() override;
    void Hide() override;

    void LoadBoardList(bool _normalized);
    BoardViewType GetBoardViewType(BoardType boardType) const;

    const std::vector<BoardView*>& BoardViews() const { return boardViews; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Back();

    engine::RectTransform* buttonBackRect = nullptr;
    engine::Vector2 defaultBoardsPosition{0.0f, 400.0f};
    engine::Vector2 defaultButtonBackPosition{0.0f, 0.0f};
    std::vector<BoardView*> boardViews;
};

}  // namespace game
