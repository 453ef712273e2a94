#pragma once
// The main menu: touching the play area starts the level, the store button opens the board store. It shows
// where the player stands in the current world: a bar with one mark per level (completed, current, ahead),
// the prize floating over the world's last mark, the pictures of this world and the next, and a pulsing
// marker on the store button while an owned board is still new.

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/tween/Sequence.h"
#include "game/ui/IInterfacePanel.h"

namespace engine {
class Button;
class EventTrigger;
class Image;
class LayoutElement;
class RectTransform;
class SpriteAtlas;
class Transform;
}  // namespace engine

namespace game {

class GameStorage;
class PlayerStorage;

class MainPanelController : public IInterfacePanel {
  public:
    PlayerStorage* playerStorageSO = nullptr;
    GameStorage* gameStorageSO = nullptr;
    // Resolves the worlds' pictures by name.
    const engine::SpriteAtlas* spriteAtlasSO = nullptr;
    game::UIPanelType uiPanelType = game::UIPanelType::Main;
    engine::Transform* panelContainer = nullptr;
    engine::EventTrigger* eventTriggerPlay = nullptr;
    engine::Button* buttonStore = nullptr;
    engine::Image* imageNewStore = nullptr;
    engine::RectTransform* prizeImage = nullptr;
    // In bar order; at least as many as the largest world has levels. Each carries an Image.
    std::vector<engine::LayoutElement*> levelBarMarks;
    engine::Color compliteLevelMark = engine::Color::White();
    engine::Color currencyLevelMark = engine::Color::White();
    engine::Color defaultLevelMark = engine::Color::White();
    float defaultHeight = 96.0f;
    float currencyLevelHeight = 112.0f;
    engine::Image* imageCurrencyWorld = nullptr;
    engine::Image* imageNextWorld = nullptr;

    game::UIPanelType UIPanelType() const override { return uiPanelType; }
    void Init() override;
    void Show() override;
    void Hide() override;

    void PrepareButtons();
    // Rebuilds the level bar from the profile and starts its pop sequence.
    void ShowCurrencyProgress();
    void SetMarkLevelBar(engine::LayoutElement& mark, engine::Color color, float height);

    const engine::Sequence& SequenceLevelBar() const { return sequenceLevelBar; }

    void Awake() override;

  private:
    void SetWorldPicture(engine::Image* image, game::World world) const;

    engine::Sequence sequenceLevelBar;
};

}  // namespace game
