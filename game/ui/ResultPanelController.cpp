/*
 * Presents a finished level and moves the player's board progress on. LevelFinishAction enters
 * ShowResultPanel, which hides all panels, starts a delayed routine and fills in the texts and the
 * new progress. After the delay the routine asks the manager for this panel and animates the bar;
 * the end of that animation calls CheckNewItem, which may unlock a board. Paths that end the
 * unlock step lead to AskToRate, directly or through the popup's two buttons. The flags lastWin
 * and rateAfterResult carry the outcome across these delayed steps.
 */
#include "game/ui/ResultPanelController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/audio/SoundManager.h"
#include "game/core/DependencyContainer.h"
#include "game/core/EnviromentController.h"
#include "game/core/GameManager.h"
#include "game/core/GameStorage.h"
#include "game/core/StoreStorage.h"
#include "game/gameplay/ZedavavoController.h"
#include "game/profile/PlayerStorage.h"
#include "game/ui/InfoBarController.h"
#include "game/ui/UIController.h"

namespace game {

namespace {

bool Owns(const Player& player, BoardType board) {
    const auto& owned = player.AvailableBoards();
    return std::any_of(owned.begin(), owned.end(),
                       [board](const PlayerBoard& b) { return b.Type() == board; });
}

void Click() {
    SoundManager::PlaySomeSoundOnce.Raise(SoundType::ButtonClick);
}

}  // namespace

void ResultPanelController::OnEnable() {
    GameManager::LevelFinishAction.Subscribe(*this, &ResultPanelController::ShowResultPanel);
}

void ResultPanelController::OnDisable() {
    GameManager::LevelFinishAction.Unsubscribe(*this, &ResultPanelController::ShowResultPanel);
}

void ResultPanelController::Init() {
    UIController::InterfacePanels().emplace_back(*this);
}

void ResultPanelController::Show() {
    panelContainer->gameObject().SetActive(true);
    backButton->gameObject().SetActive(true);
    PrepareButtons();
}

// The manager calls this for every request that names another panel type, so it also runs when the
// result is not on screen.
void ResultPanelController::Hide() {
    if (panelContainer) panelContainer->gameObject().SetActive(false);
}

void ResultPanelController::PrepareButtons() {
    // Show calls this each time, so without the removal a second result would run Back twice on
    // one press.
    backButton->onClick.RemoveAllListeners();
    backButton->onClick.AddListener(*this, [this] { Back(); });
}

void ResultPanelController::ShowResultPanel(LevelResult _levelResult) {
    lastWin = _levelResult == LevelResult::Win;
    // Overwritten by every result, so a loss also cancels a question left over from an earlier
    // win.
    rateAfterResult = lastWin;
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::None);
    // The routine begins with its wait, so the texts and the board progress set below are in place
    // before it reads them.
    engine::StartRoutine(*this, WaitToShowResult());
    resultText->SetText(std::string(ToString(_levelResult)));
    coinsText->SetText(prefixCoins + std::to_string(dependencyContainerSO->RewardedCoins));

    Player& player = playerStorageSO->ConcretePlayer();
    const int m = player.PlayerCurrentMission();
    const bool won = _levelResult == LevelResult::Win;
    // After a win the game flow has already advanced the mission past the level just won: both cases show
    // the 1-based number of the level just played.
    levelText->SetText(std::to_string(won ? m : m + 1));
    imageResult->SetSprite(won ? spriteWin : spriteLose);
    if (winParticles) winParticles->SetActive(won);

    // Every world has at least one level; a count of 0 (a content error) leaves the progress as it was.
    const int n = gameStorageSO->GetLevelCountFromWorld(player.PlayerWorld());
    if (n > 0) {
        // The division is done in whole numbers and comes out short, so values above 90 are
        // rounded up to a full bar. With 7 levels a step is 100 / 7 = 14: mission 3 gives 42, and
        // mission 7 would give 98, which becomes 100.
        int progress = m * (100 / n);
        if (progress > 90) progress = 100;
        player.SetBoardProgress(progress);
    }
}

// Null means no picture: the board is not in the catalogue, its sprite is not valid or there is no
// atlas. Callers then leave the image as it is.
const engine::Sprite* ResultPanelController::BoardPicture(BoardType board) const {
    const Board* entry = storeStorageSO->FindBoard(board);
    if (!entry || !entry->Sprite().valid() || !spriteAtlasSO) return nullptr;
    return spriteAtlasSO->Find(entry->Sprite().name);
}

engine::Routine ResultPanelController::WaitToShowResult() {
    co_await engine::WaitForSecondsRealtime(1.5f);
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::LevelResult);
    Player& player = playerStorageSO->ConcretePlayer();
    if (const engine::Sprite* picture = BoardPicture(player.BoardInProgress())) {
        progressBackgoround->SetSprite(picture);
        progressImage->SetSprite(picture);
    }
    progressImage->SetFillAmount(0.0f);
    // The fill amount runs from 0 to 1, so a progress of 42 fills to 0.42. CheckNewItem runs at
    // the end of this half second, after losses as well as wins.
    engine::DoFillAmount(*progressImage, static_cast<float>(player.BoardProgress()) / 100.0f, 0.5f)
        .OnComplete([this] { CheckNewItem(); });
    if (player.BoardProgress() > 100) player.SetBoardProgress(100);
    progressText->SetText("0%");
    engine::Text* label = progressText;
    // The end value is read here, once. The count lasts 1 second and the fill only 0.5, so
    // CheckNewItem may set the progress back to 0 while the label is still counting up to 100.
    engine::Tweens::FromTo(0.0f, static_cast<float>(player.BoardProgress()), 1.0f, [label](float v) {
        label->SetText(std::to_string(static_cast<int>(v)) + "%");
    }).SetTarget(*progressText);
    if (lastWin) FlyRunCoins();
}

// Each way through ends in AskToRate except an offered unlock, where the question waits until the
// popup is closed.
void ResultPanelController::CheckNewItem() {
    Player& player = playerStorageSO->ConcretePlayer();
    if (player.BoardProgress() < 100) {
        AskToRate();
        return;
    }
    player.SetBoardProgress(100);
    const BoardType unlocked = player.BoardInProgress();
    if (Owns(player, unlocked)) {  // every catalogue board is owned: the bar stays on the last one
        AskToRate();
        return;
    }
    player.AvailableBoards().emplace_back(unlocked, true);
    // Kept separately because the loop below moves BoardInProgress on before the player can press
    // the select button.
    rewardedBoard = unlocked;
    // A selected board that was still being earned (only a hand-edited save holds one) is taken without the
    // offer, but the progress still moves on to the next unowned board below.
    const bool offer = player.CurrencyBoard() != unlocked;
    if (offer) {
        SoundManager::PlaySomeSoundOnce.Raise(SoundType::RewardPopup);
        containerNewItem->gameObject().SetActive(true);
        if (const engine::Sprite* picture = BoardPicture(unlocked)) imageNewItem->SetSprite(picture);
        // The popup's buttons are bound anew for each unlock, so listeners from an earlier one
        // have to go first.
        buttonCloseNewItem->onClick.RemoveAllListeners();
        buttonSelectNewItem->onClick.RemoveAllListeners();
        buttonCloseNewItem->onClick.AddListener(*this, [this] { CloseNewItem(); });
        buttonSelectNewItem->onClick.AddListener(*this, [this] { SelectNewItem(); });
    }
    // Picks the first unowned board in catalogue order. This has to follow the emplace_back above,
    // or the board just unlocked would be chosen again. If the first two of three boards are
    // owned, the third is taken and starts at 0. If none is left, the board in progress and its
    // 100 stay as they are.
    for (const Board& board : storeStorageSO->Boards()) {
        if (!Owns(player, board.BoardType())) {
            player.SetBoardInProgress(board.BoardType());
            player.SetBoardProgress(0);
            break;
        }
    }
    if (!offer) AskToRate();
}

void ResultPanelController::Back() {
    Click();
    EnviromentController::PrepareLevelAction.Raise();
    ZedavavoController::ChangedBoardAction.Raise();
}

void ResultPanelController::CloseNewItem() {
    Click();
    containerNewItem->gameObject().SetActive(false);
    AskToRate();
}

// Makes the rewarded board the current one and clears its new flag; CloseNewItem leaves both
// untouched.
void ResultPanelController::SelectNewItem() {
    Click();
    containerNewItem->gameObject().SetActive(false);
    Player& player = playerStorageSO->ConcretePlayer();
    player.SetCurrencyBoard(rewardedBoard);
    for (PlayerBoard& board : player.AvailableBoards()) {
        if (board.Type() == rewardedBoard) {
            board.SetIsNew(false);
            break;
        }
    }
    AskToRate();
}

void ResultPanelController::FlyRunCoins() {
    // With no coins earned there is nothing to animate, so no request is raised.
    if (dependencyContainerSO->RewardedCoins <= 0) return;
    InfoBarController::ShowMoneyAnimationAction.Raise(imageResult->transform().position());
}

void ResultPanelController::AskToRate() {
    if (!rateAfterResult) return;
    // Cleared before the checks below, so a result whose question was refused does not ask again
    // later.
    rateAfterResult = false;  // once per result
    // Asked along the result only: a player who has already gone on is not stopped on the next screen.
    if (!panelContainer->gameObject().activeSelf() || !playerStorageSO->PlayerCanRate()) return;
    UIController::ShowUIPanelAlongAction.Raise(UIPanelType::PU_RateUs);
}

}  // namespace game
