#include "game/profile/PlayerStorage.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/analytics/Metrica.h"
#include "game/audio/SoundManager.h"
#include "game/audio/VibrationController.h"
#include "game/core/EnviromentController.h"
#include "game/core/GameManager.h"
#include "game/core/GameStorage.h"
#include "game/gameplay/ZedavavoController.h"

namespace game {

namespace {
// The current UTC time with the profile's resolution.
JsonDateTime::DateTime UtcNow() {
    return std::chrono::time_point_cast<JsonDateTime::Ticks>(engine::Clock::UtcNow());
}
}  // namespace

void PlayerStorage::LoadPlayer() {
    const std::string text = engine::Prefs::GetString(playerPrefsSaveString, "");
    if (!text.empty()) {  // absent and empty entries both give a fresh profile
        if (std::optional<Player> stored = Player::FromJson(text)) {
            concretePlayer = std::move(*stored);
        } else {
            const std::string backup = BackupKey();
            engine::Prefs::SetString(backup, text);
            engine::Prefs::Save();
            engine::Log::Warning(
                "The saved profile under {0} is not readable; kept it under {1}, using a fresh one",
                playerPrefsSaveString, backup);
            concretePlayer = Player();
        }
    } else {
        concretePlayer = Player();
    }
    ApplyPlayerSettings();
    // A channel with no listener does nothing when raised.
    ZedavavoController::ChangedBoardAction.Raise();
    EnviromentController::PrepareLevelAction.Raise();
    GameManager::PlayerLoadedAction.Raise();
}

bool PlayerStorage::SavePlayer() {
    engine::Prefs::SetString(playerPrefsSaveString, concretePlayer.ToJson());
    if (engine::Prefs::Save()) return true;
    engine::Log::Warning(
        "The profile could not be saved durably; it stays in memory and the next save retries");
    return false;
}

void PlayerStorage::ApplyPlayerSettings() {
    SoundManager::CanPlayMusic = concretePlayer.IsMusicOn();
    SoundManager::CanPlaySounds = concretePlayer.IsSoundOn();
    VibrationController::CanVibration = concretePlayer.IsVibrationcOn();
}

void PlayerStorage::TryRateUS(RateUsResultType _rateUsResultType) {
    const bool answeredBefore = concretePlayer.DateLastRateTry().IsSet();
    concretePlayer.SetDateLastRateTry(JsonDateTime::FromDateTime(UtcNow()));
    concretePlayer.SetIsRateUs(_rateUsResultType == RateUsResultType::Rate);
    Metrica::RateUsEvent(answeredBefore ? RateUsReason::after_pause_retry : RateUsReason::new_player,
                         _rateUsResultType);
}

bool PlayerStorage::PlayerCanRate() const {
    if (concretePlayer.IsRateUs()) return false;
    if (concretePlayer.PlayerCurrentMission() < Parameters().PlayerLevelToRateUs()) return false;
    if (!concretePlayer.DateLastRateTry().IsSet()) return true;
    const auto elapsed = UtcNow() - concretePlayer.DateLastRateTry().ToDateTime();
    const double elapsedSeconds = std::chrono::duration<double>(elapsed).count();
    return elapsedSeconds >= static_cast<double>(Parameters().ReRateUsDelta());
}

std::string PlayerStorage::BackupKey() const {
    return playerPrefsSaveString + ".unreadable." +
           std::to_string(JsonDateTime::FromDateTime(UtcNow()).Value());
}

const game::GameBaseParameters& PlayerStorage::Parameters() const {
    static const game::GameBaseParameters defaults;
    return gameStorageSO ? gameStorageSO->GameBaseParameters() : defaults;
}

}  // namespace game
