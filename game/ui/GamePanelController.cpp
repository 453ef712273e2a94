/*
 * Shows the running level's number, turns the player's distance to the finish into a progress bar
 * and label, and plays the reaction pop and the tutorial swing. Other code reaches it through the
 * channels that OnEnable connects to its handlers. SetPointsLevels stores the two end points and
 * sizes the bar; until it has run, Update does nothing. ShowReaction and ShowTutorial each keep
 * their running sequence in a member, so that a later call can end it before starting another.
 */
#include "game/ui/GamePanelController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/math/Vector.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/DependencyContainer.h"
#include "game/core/GameManager.h"
#include "game/profile/PlayerStorage.h"
#include "game/ui/UIController.h"

namespace game {

void GamePanelController::Awake() {
    IInterfacePanel::Awake();  // registers the panel
    HideReaction();
    // Clears the shared tutorial flag at once, but the overlay's object turns inactive only when
    // its slide out has ended.
    ShowTutorial(false);
}

void GamePanelController::OnEnable() {
    SetPointsLevelsAction.Subscribe(*this, &GamePanelController::SetPointsLevels);
    ShowReactionAction.Subscribe(*this, &GamePanelController::ShowReaction);
    ShowTutorialAction.Subscribe(*this, &GamePanelController::ShowTutorial);
    GameManager::LevelStartAction.Subscribe(*this, &GamePanelController::OnGameStarted);
}

void GamePanelController::OnDisable() {
    SetPointsLevelsAction.Unsubscribe(*this, &GamePanelController::SetPointsLevels);
    ShowReactionAction.Unsubscribe(*this, &GamePanelController::ShowReaction);
    ShowTutorialAction.Unsubscribe(*this, &GamePanelController::ShowTutorial);
    GameManager::LevelStartAction.Unsubscribe(*this, &GamePanelController::OnGameStarted);
}

void GamePanelController::Init() {
    UIController::InterfacePanels().emplace_back(*this);
}

void GamePanelController::Show() {
    panelContainer->gameObject().SetActive(true);
    // The stored mission counts from zero: mission 0 reads "Level: 1" with the default prefix.
    levelText->SetText(prefixLevel +
                       std::to_string(playerStorageSO->ConcretePlayer().PlayerCurrentMission() + 1));
}

void GamePanelController::Hide() {
    panelContainer->gameObject().SetActive(false);
}

void GamePanelController::OnGameStarted() {
    // The info bar answers None by hiding, as it shows only for Store and Main, while the
    // background layer stays visible for it.
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::None);
}

void GamePanelController::SetPointsLevels(engine::Transform& _startPoint, engine::Transform& _finishPoint) {
    startPoint = _startPoint;
    finishPoint = _finishPoint;
    sliderProgressBar->SetMinValue(0.0f);
    // The span is the straight line between the points, whatever shape the track has: points 120
    // apart give a bar from 0 to 120.
    sliderProgressBar->SetMaxValue(glm::distance(_startPoint.position(), _finishPoint.position()));
}

void GamePanelController::Update() {
    engine::Transform* player =
        dependencyContainerSO ? dependencyContainerSO->PlayerTransform.get() : nullptr;
    if (!startPoint || !finishPoint || !player) return;
    const float remaining = glm::distance(player->position(), finishPoint->position());
    // Progress is the span less what remains: with a span of 120 and 45.4 left the bar is given
    // 74.6, which the label rounds to 75.
    sliderProgressBar->SetValue(sliderProgressBar->maxValue() - remaining);
    const float covered = sliderProgressBar->value();
    // The format prints the value rounded to whole metres; only a new whole number changes the label.
    const long long metres = std::llround(covered);
    if (metres == shownProgress) return;
    shownProgress = metres;
    if (progressPatternText != formatProgressText) {
        progressPatternText = formatProgressText;
        progressPattern = engine::NumberPattern(formatProgressText);
    }
    progressPattern.Format(static_cast<std::int64_t>(metres), progressLabel);
    progressText->SetText(progressLabel);
}

void GamePanelController::HideReaction() {
    rectReaction->gameObject().SetActive(false);
}

void GamePanelController::ShowReaction() {
    // Completing the running pop starts its shrink; the new pop then starts again from nothing.
    if (sequenceReaction.IsActive()) sequenceReaction.Complete();
    rectReaction->gameObject().SetActive(true);
    rectReaction->SetLocalScale({0.0f, 0.0f, 0.0f});
    // With no pictures the pop still plays, on the sprite already set.
    if (!reactions.empty()) {
        reactionImage->SetSprite(reactions[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(reactions.size())))]);
    }
    engine::RectTransform* rect = rectReaction;
    // The picture grows from nothing to 1.3 in 0.4 s, then settles to 1.0 in 0.2 s while the
    // joined shake turns it.
    sequenceReaction = engine::Tweens::CreateSequence();
    sequenceReaction.Append(engine::DoScale(*rect, {1.3f, 1.3f, 1.3f}, 0.4f))
        .Append(engine::DoScale(*rect, {1.0f, 1.0f, 1.0f}, 0.2f))
        .Join(engine::DoShakeRotation(*rect, 0.3f, {0.0f, 5.0f, 90.0f}, 10, 50.0f, true))
        .SetTarget(*rect)
        .OnComplete([rect] {
            // The object stays active at scale zero after this; the next ShowReaction sets the
            // scale anew.
            engine::DoScale(*rect, {0.0f, 0.0f, 0.0f}, 0.2f);
        });
}

void GamePanelController::ShowTutorial(bool _show) {
    if (dependencyContainerSO) dependencyContainerSO->IsTutorialShow = _show;
    engine::RectTransform* overlay = tutorialContaier;
    if (!_show) {
        // The object is switched off only after the slide, since deactivating it first would make
        // the overlay vanish at once.
        engine::DoAnchorPosY(*overlay, -700.0f, 0.6f).OnComplete([overlay] {
            overlay->gameObject().SetActive(false);
        });
        sequenceTutorial.Kill();
        return;
    }
    // The swing loops without end, so the old one is killed before its handle is overwritten;
    // otherwise two loops would drive the same hand.
    sequenceTutorial.Kill();
    engine::DoAnchorPos(*handRectTransform, handMoveFrom, 0.0f);
    sequenceTutorial = engine::Tweens::CreateSequence();
    // Each leg takes half of handMoveDuration, 0.75 s with the default 1.5. The second leg ends
    // where the first begins, so the restart shows no jump.
    sequenceTutorial.Append(engine::DoAnchorPos(*handRectTransform, handMoveTo, handMoveDuration * 0.5f))
        .Append(engine::DoAnchorPos(*handRectTransform, handMoveFrom, handMoveDuration * 0.5f))
        .SetLoops(-1, engine::LoopType::Restart)
        .SetTarget(*handRectTransform);
    overlay->gameObject().SetActive(true);
    engine::DoAnchorPosY(*overlay, 0.0f, 0.6f);
}

}  // namespace game
