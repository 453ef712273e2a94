/*
 * Ties the app's life and each run to the shared run state, the profile and analytics. A level
 * start resets the run state and notes the time, which the finish subtracts to get the duration.
 * Winning changes the mission counter only in memory; the save happens later, in the pause, quit,
 * disable and destroy handlers, which share one guarded helper.
 */
#include "game/core/GameManager.h"

#include <cassert>
#include <cmath>

#include "engine/core/Time.h"
#include "game/analytics/Metrica.h"
#include "game/audio/SoundManager.h"
#include "game/audio/VibrationController.h"
#include "game/core/DependencyContainer.h"
#include "game/profile/PlayerStorage.h"

namespace game {

void GameManager::OnEnable() {
    // The handlers use both pointers without a null test, so this is checked before subscribing;
    // the check vanishes in builds that define NDEBUG.
    assert(playerStorageSO && dependencyContainerSO &&
           "set GameManager's playerStorageSO and dependencyContainerSO before activating its object");
    LevelStartAction.Subscribe(*this, &GameManager::StartLevel);
    LevelFinishAction.Subscribe(*this, &GameManager::FinishLevel);
    PlayerLoadedAction.Subscribe(*this, &GameManager::PlayMusic);
}

void GameManager::Start() {
    dependencyContainerSO->InGame = false;
    GameStartAction.Raise();
}

void GameManager::PlayMusic() {
    // The condition never fails, so the melody loops until its switch goes off, a stop channel
    // frees its source or the manager is cancelled.
    SoundManager::PlaySomeSoundContinuous.Raise(SoundType::MainMelody, [] { return true; });
}

void GameManager::StartLevel() {
    dependencyContainerSO->InGame = true;
    dependencyContainerSO->RewardedCoins = 0;
    Metrica::StartLevelEvent(playerStorageSO->ConcretePlayer().PlayerCurrentMission());
    startLevelTime = engine::Time::time();
}

void GameManager::FinishLevel(LevelResult _levelResult) {
    Player& player = playerStorageSO->ConcretePlayer();
    // Copied before the counter advances, so the event names the mission just played.
    const int mission = player.PlayerCurrentMission();
    // Truncation drops the fraction: a run of 42.9 seconds is reported as 42.
    const int seconds = static_cast<int>(std::trunc(engine::Time::time() - startLevelTime));
    Metrica::EndLevelEvent(mission, _levelResult, seconds);
    VibrationController::Vibrate(kFinishVibrationMs);
    // The counter may now equal the world's level count; GameStorage resolves that when the next
    // level is chosen.
    if (_levelResult == LevelResult::Win) player.SetPlayerCurrentMission(mission + 1);
}

void GameManager::OnDisable() {
    LevelStartAction.Unsubscribe(*this, &GameManager::StartLevel);
    LevelFinishAction.Unsubscribe(*this, &GameManager::FinishLevel);
    PlayerLoadedAction.Unsubscribe(*this, &GameManager::PlayMusic);
    SavePlayerIfLoaded();
}

void GameManager::OnDestroy() {
    SavePlayerIfLoaded();
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused) SavePlayerIfLoaded();
}

void GameManager::OnApplicationQuit() {
    SavePlayerIfLoaded();
}

// Leaving the game while the splash still loads would otherwise write the fresh placeholder over the
// player's stored profile.
void GameManager::SavePlayerIfLoaded() {
    if (playerStorageSO->IsPlayerLoaded()) playerStorageSO->SavePlayer();
}

}  // namespace game
