#pragma once
// The in-game display: the level number, a progress bar with the distance covered towards the finish,
// reaction pictures that pop when a wall is smashed or a reaction trigger passed, and the tutorial hand that
// swings until the first sideways drag. The component stays active all the time, so its per-frame progress
// update and its channel handlers also run while its panel is hidden.

#include <string>
#include <vector>

#include "engine/core/Channel.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/text/NumberPattern.h"
#include "engine/tween/Sequence.h"
#include "game/ui/IInterfacePanel.h"

namespace engine {
class Image;
class RectTransform;
class Slider;
struct Sprite;
class Text;
}  // namespace engine

namespace game {

class DependencyContainer;
class PlayerStorage;

class GamePanelController : public IInterfacePanel {
  public:
    // Start (spawn point) and finish (finish trigger): the progress bar spans the distance between them.
    static inline engine::Channel<engine::Transform&, engine::Transform&> SetPointsLevelsAction;
    // Pops a random reaction picture.
    static inline engine::Channel<> ShowReactionAction;
    // Shows or hides the tutorial hand.
    static inline engine::Channel<bool> ShowTutorialAction;

    game::UIPanelType uiPanelType = game::UIPanelType::Game;
    DependencyContainer* dependencyContainerSO = nullptr;
    PlayerStorage* playerStorageSO = nullptr;
    // One is picked at random per reaction; at least one.
    std::vector<const engine::Sprite*> reactions;
    engine::Transform* panelContainer = nullptr;
    engine::Slider* sliderProgressBar = nullptr;
    engine::Text* levelText = nullptr;
    engine::Text* progressText = nullptr;
    engine::RectTransform* rectReaction = nullptr;
    engine::Image* reactionImage = nullptr;
    engine::RectTransform* tutorialContaier = nullptr;
    engine::RectTransform* handRectTransform = nullptr;
    // Seconds of one full swing of the hand, there and back.
    float handMoveDuration = 1.5f;
    engine::Vector2 handMoveFrom{0.0f, 0.0f};
    engine::Vector2 handMoveTo{0.0f, 0.0f};
    std::string formatProgressText = "0<color=orange>m</color>";
    std::string prefixLevel = "Level: ";

    game::UIPanelType UIPanelType() const override { return uiPanelType; }
    void Init() override;
    void Show() override;
    void Hide() override;

    void SetPointsLevels(engine::Transform& _startPoint, engine::Transform& _finishPoint);
    void ShowReaction();
    void ShowTutorial(bool _show);
    void HideReaction();
    void OnGameStarted();

    const engine::Sequence& SequenceReaction() const { return sequenceReaction; }
    const engine::Sequence& SequenceTutorial() const { return sequenceTutorial; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    engine::Ref<engine::Transform> startPoint;
    engine::Ref<engine::Transform> finishPoint;
    engine::Sequence sequenceReaction;
    engine::Sequence sequenceTutorial;
    // The whole metres last written to the progress text: the label is rewritten only when they change.
    long long shownProgress = -1;
    // formatProgressText taken apart, and the label's text: rebuilt when the format changes, reused
    // otherwise, so the label's new metres cost no allocation.
    std::string progressPatternText;
    engine::NumberPattern progressPattern{""};
    std::string progressLabel;
};

}  // namespace game
