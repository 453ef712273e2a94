#pragma once
// The level result: won or lost, the run's coins, the number of the level just played and the bar towards
// the next board of the store. It owns the rule that turns the position within the world into board
// progress, and the rule that unlocks the board in progress when the bar is full, offering it in a popup
// that can select it at once. The back button leads to the next level's main menu.
//
// Its finish handler must run after the game flow's: after a win it reads the already advanced mission.

#include <string>

#include "engine/core/Component.h"
#include "engine/tasks/Routine.h"
#include "game/core/Enums.h"
#include "game/ui/IInterfacePanel.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class SpriteAtlas;
struct Sprite;
class Text;
class Transform;
}  // namespace engine

namespace game {

class DependencyContainer;
class GameStorage;
class PlayerStorage;
class StoreStorage;

class ResultPanelController : public IInterfacePanel {
  public:
    game::UIPanelType uiPanelType = game::UIPanelType::LevelResult;
    engine::Transform* panelContainer = nullptr;
    GameStorage* gameStorageSO = nullptr;
    PlayerStorage* playerStorageSO = nullptr;
    DependencyContainer* dependencyContainerSO = nullptr;
    StoreStorage* storeStorageSO = nullptr;
    // Resolves the boards' pictures by name.
    const engine::SpriteAtlas* spriteAtlasSO = nullptr;
    engine::Text* resultText = nullptr;
    engine::Text* coinsText = nullptr;
    engine::Text* levelText = nullptr;
    engine::Image* imageResult = nullptr;
    engine::GameObject* winParticles = nullptr;
    engine::Image* progressBackgoround = nullptr;
    engine::Image* progressImage = nullptr;
    engine::Text* progressText = nullptr;
    // Starts hidden; shown by an unlock, hidden only by its own two buttons.
    engine::RectTransform* containerNewItem = nullptr;
    engine::Image* imageNewItem = nullptr;
    engine::Button* buttonSelectNewItem = nullptr;
    engine::Button* buttonCloseNewItem = nullptr;
    engine::Button* backButton = nullptr;
    std::string prefixCoins = "x";
    const engine::Sprite* spriteWin = nullptr;
    const engine::Sprite* spriteLose = nullptr;

    game::UIPanelType UIPanelType() const override { return uiPanelType; }
    void Init() override;
    void Show() override;
    void Hide() override;

    // Handler of GameManager::LevelFinishAction.
    void ShowResultPanel(LevelResult _levelResult);
    void CheckNewItem();
    void PrepareButtons();

    BoardType RewardedBoard() const { return rewardedBoard; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine WaitToShowResult();
    const engine::Sprite* BoardPicture(BoardType board) const;
    void Back();
    void CloseNewItem();
    void SelectNewItem();
    // After a win, once the result is on screen: the run's coins fly to the counter.
    void FlyRunCoins();
    // After a win, once the bar has filled and any new-board popup is closed: the rate-us popup over the
    // result, when the policy allows asking.
    void AskToRate();

    BoardType rewardedBoard = BoardType::First;
    bool lastWin = false;
    // The current result is a win whose rate-us question is still to come.
    bool rateAfterResult = false;
};

}  // namespace game
