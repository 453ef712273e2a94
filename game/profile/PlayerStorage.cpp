/*
 * Moves the profile between memory and the preferences store, and decides when the player may be
 * asked for a rating. Loading replaces the live profile, copies the settings switches to the sound
 * and vibration services and then raises the channels that start the rest of the game. Text that
 * could not be read in full is copied to a backup entry first, because the next save overwrites
 * the main one. Changes to the live profile reach the store only through a save.
 */
#include "game/profile/PlayerStorage.h"

#include <cstdio>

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
std::string Join(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
    return joined;
}

// The current UTC time with the profile's resolution.
JsonDateTime::DateTime UtcNow() {
    return std::chrono::time_point_cast<JsonDateTime::Ticks>(engine::Clock::UtcNow());
}
}  // namespace

void PlayerStorage::LoadPlayer() {
    const std::string text = engine::Prefs::GetString(playerPrefsSaveString, "");
    concretePlayer = Player();
    if (!text.empty()) {  // absent and empty entries both give a fresh profile
        std::vector<std::string> dropped;
        if (std::optional<Player> stored = Player::FromJson(text, &dropped)) {
            concretePlayer = std::move(*stored);
            if (!dropped.empty()) {
                // KeepAside runs as an argument of this call and writes the backup, so removing
                // the warning would also remove the copy.
                engine::Log::Warning(
                    "The saved profile under {0} holds values that could not be read ({1}); they keep their "
                    "fresh values and the text is kept under {2}",
                    playerPrefsSaveString, Join(dropped), KeepAside(text));
            }
        } else {
            engine::Log::Warning(
                "The saved profile under {0} is not readable; kept it under {1}, using a fresh one",
                playerPrefsSaveString, KeepAside(text));
        }
    }
    // Set before the channels are raised, so that their listeners already find the profile loaded
    // and its switches applied.
    playerLoaded = true;
    ApplyPlayerSettings();
    // A channel with no listener does nothing when raised.
    ZedavavoController::ChangedBoardAction.Raise();
    EnviromentController::PrepareLevelAction.Raise();
    GameManager::PlayerLoadedAction.Raise();
}

bool PlayerStorage::SavePlayer() {
    // Call this only after LoadPlayer: before it, the live profile is a fresh one whose text would
    // replace the stored entry.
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
    // Must be read before the date is overwritten below, or every answer would count as a retry.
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
    // The wait runs from the last answer, in fractional seconds: with a delta of 3600, 3599.5 s is
    // too early and 3600 s is enough. If the clock was set back, the difference is negative and
    // the answer is no.
    const auto elapsed = UtcNow() - concretePlayer.DateLastRateTry().ToDateTime();
    const double elapsedSeconds = std::chrono::duration<double>(elapsed).count();
    return elapsedSeconds >= static_cast<double>(Parameters().ReRateUsDelta());
}

std::string PlayerStorage::BackupKey(std::string_view text) const {
    // FNV-1a: the same text always gives the same name, so a text is kept once however often it is found.
    std::uint64_t hash = 14695981039346656037ull;
    // The cast keeps bytes from 0x80 up from being sign-extended where char is signed, which would
    // alter the hash. The buffer below holds 16 digits and the closing zero.
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return playerPrefsSaveString + ".backup." + digits;
}

// Returns the name the text is stored under. The search tries the plain key, then "-1", "-2" and
// so on, and stops at a free name or at one that already holds this very text; in the latter case
// nothing is written.
std::string PlayerStorage::KeepAside(const std::string& text) {
    std::string key = BackupKey(text);
    // Another text under the same name (a hash collision) is kept too, under a numbered name.
    for (int n = 1; engine::Prefs::HasKey(key) && engine::Prefs::GetString(key, "") != text; ++n) {
        key = BackupKey(text) + "-" + std::to_string(n);
    }
    if (!engine::Prefs::HasKey(key)) {
        engine::Prefs::SetString(key, text);
        engine::Prefs::Save();
    }
    return key;
}

const game::GameBaseParameters& PlayerStorage::Parameters() const {
    // Static, because a reference to it is returned and must stay valid after the call.
    static const game::GameBaseParameters defaults;
    return gameStorageSO ? gameStorageSO->GameBaseParameters() : defaults;
}

}  // namespace game
