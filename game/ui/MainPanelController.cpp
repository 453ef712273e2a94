/*
 * Runs the main menu: touching the play area raises the level start, the store button asks for the
 * store panel, and each Show redraws the world's level bar and the new-board badge from the
 * player's data. ShowCurrencyProgress walks the marks in level order, and SetMarkLevelBar either
 * sets a mark directly or appends its growth to the shared sequence, so reached levels light up
 * one after another.
 */
#include "game/ui/MainPanelController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiTweens.h"
#include "game/audio/SoundManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameStorage.h"
#include "game/profile/PlayerStorage.h"
#include "game/ui/UIController.h"

namespace game {

namespace {

// The worlds form a ring: the third leads back to the first, as does a value not named here.
World NextWorld(World world) {
    switch (world) {
        case World::First:
            return World::Second;
        case World::Second:
            return World::Third;
        default:
            return World::First;
    }
}

}  // namespace

void MainPanelController::Awake() {
    IInterfacePanel::Awake();  // registers the panel
    PrepareButtons();
    // The endless bobbing swings between its starting height and 80, so the start is set before
    // the tween is created.
    prizeImage->SetAnchoredPosition({0.0f, 50.5f});
    engine::DoAnchorPosY(*prizeImage, 80.0f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
    engine::DoScale(imageNewStore->rectTransform(), {0.8f, 0.8f, 1.0f}, 0.5f)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void MainPanelController::Init() {
    UIController::InterfacePanels().emplace_back(*this);
}

void MainPanelController::PrepareButtons() {
    eventTriggerPlay->triggers.clear();
    // The level starts the moment a finger touches the play area, without a click sound.
    eventTriggerPlay->AddListener(engine::EventTriggerType::PointerDown,
                                  [](engine::PointerEventData&) { GameManager::LevelStartAction.Raise(); });
    buttonStore->onClick.AddListener(*this, [] {
        SoundManager::PlaySomeSoundOnce.Raise(SoundType::ButtonClick);
        UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Store);
    });
}

void MainPanelController::Show() {
    panelContainer->gameObject().SetActive(true);
    ShowCurrencyProgress();
    const auto& boards = playerStorageSO->ConcretePlayer().AvailableBoards();
    // An empty board list gives false, which hides the badge.
    imageNewStore->SetEnabled(
        std::any_of(boards.begin(), boards.end(), [](const PlayerBoard& b) { return b.IsNew(); }));
}

void MainPanelController::Hide() {
    panelContainer->gameObject().SetActive(false);
}

// If the image, the world's settings, a valid sprite or the atlas is missing, the picture stays as
// it was.
void MainPanelController::SetWorldPicture(engine::Image* image, World world) const {
    const WorldSettings* settings = gameStorageSO->GetWorldSettings(world);
    if (image && settings && settings->sprite.valid() && spriteAtlasSO) {
        image->SetSprite(spriteAtlasSO->Find(settings->sprite.name));
    }
}

// The new sequence must exist before the marks are painted, because SetMarkLevelBar appends to it.
void MainPanelController::ShowCurrencyProgress() {
    // The previous sequence is left to finish; the new one drives the marks from now on.
    sequenceLevelBar = engine::Tweens::CreateSequence();
    for (engine::LayoutElement* mark : levelBarMarks) mark->gameObject().SetActive(false);
    const Player& player = playerStorageSO->ConcretePlayer();
    SetWorldPicture(imageCurrencyWorld, player.PlayerWorld());
    SetWorldPicture(imageNextWorld, NextWorld(player.PlayerWorld()));
    for (engine::LayoutElement* mark : levelBarMarks) SetMarkLevelBar(*mark, defaultLevelMark, defaultHeight);

    // A world with 7 levels and a bar of 5 marks shows 5; with fewer levels than marks, the
    // surplus marks stay hidden.
    const int n = std::min<int>(gameStorageSO->GetLevelCountFromWorld(player.PlayerWorld()),
                                static_cast<int>(levelBarMarks.size()));
    // Counts from zero. With 5 marks and mission 2, marks 0 and 1 are painted as completed, 2 as
    // current, 3 and 4 as default; a mission past the last mark leaves them all completed.
    const int m = player.PlayerCurrentMission();
    bool completed = true;
    for (int i = 0; i < n; ++i) {
        engine::LayoutElement& mark = *levelBarMarks[static_cast<std::size_t>(i)];
        mark.gameObject().SetActive(true);
        // The prize moves along with the loop and ends on the last visible mark. Only x is reset,
        // since y belongs to the bobbing started in Awake.
        prizeImage->SetParent(&mark.transform(), true);
        prizeImage->SetAnchoredPosition({0.0f, prizeImage->anchoredPosition().y});
        if (i == m) {
            SetMarkLevelBar(mark, currencyLevelMark, currencyLevelHeight);
            completed = false;
        } else {
            SetMarkLevelBar(mark, completed ? compliteLevelMark : defaultLevelMark, defaultHeight);
        }
    }
    // A sequence starts at the next tween phase by itself; nothing else to do to start it.
}

// The default colour doubles as the sign for a mark not reached, which takes its height at once.
// Other marks start from the default colour and wait their turn: each grows to currencyLevelHeight
// in 0.15 seconds, then takes on its colour and its own height. With mission 2 that makes three
// steps, 0.45 seconds in all.
void MainPanelController::SetMarkLevelBar(engine::LayoutElement& mark, engine::Color color, float height) {
    engine::Image* image = mark.GetComponent<engine::Image>();
    image->SetColor(defaultLevelMark);
    if (color != defaultLevelMark) {
        engine::LayoutElement* element = &mark;
        sequenceLevelBar.Append(
            engine::DoPreferredSize(mark, {mark.preferredWidth(), currencyLevelHeight}, 0.15f)
                .OnComplete([element, image, color, height] {
                    // Not part of the sequence: the next mark starts growing at once.
                    engine::DoColor(*image, color, 0.1f);
                    engine::DoPreferredSize(*element, {element->preferredWidth(), height}, 0.075f);
                }));
    } else {
        mark.SetPreferredHeight(height);
        engine::DoColor(*image, color, 0.1f);
    }
}

}  // namespace game
