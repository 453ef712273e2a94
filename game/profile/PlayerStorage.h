#pragma once
// The single owner of the player's profile: a shared data asset that components reach through their field
// `playerStorageSO`. It loads the profile from the preferences store (engine::Prefs) once the splash has
// finished, saves it on request, pushes the settings switches to the sound and vibration services, and
// answers the rate-us policy. Main thread only.

#include <string>
#include <string_view>

#include "game/core/Enums.h"
#include "game/core/GameBaseParameters.h"
#include "game/profile/Player.h"

namespace game {

class GameStorage;

class PlayerStorage {
  public:
    // Source of the rate-us thresholds; the defaults of GameBaseParameters apply while it is not set.
    GameStorage* gameStorageSO = nullptr;
    // Key of the profile's entry in the preferences store.
    std::string playerPrefsSaveString = "_playerSave";

    // The live profile; every component reads and changes the profile through it.
    Player& ConcretePlayer() { return concretePlayer; }
    const Player& ConcretePlayer() const { return concretePlayer; }

    // Reads the profile (a fresh one when the entry is absent or empty), applies the switches, then raises
    // ZedavavoController.ChangedBoardAction, EnviromentController.PrepareLevelAction and
    // GameManager.PlayerLoadedAction, in that order. A text that cannot be read as a profile gives a fresh
    // profile too; a text of which some value could not be read gives the profile with those fields fresh.
    // Either way the text is first kept in the store under BackupKey(text), made durable, and a warning
    // names what was not read.
    void LoadPlayer();
    // Whether LoadPlayer has run. Until then the live profile is a fresh placeholder, not the player's.
    bool IsPlayerLoaded() const { return playerLoaded; }
    // Writes the profile's text under the key and makes it durable; false (and a warning in the log) when the
    // store could not make it durable.
    bool SavePlayer();
    // The sound manager's music and sound switches and the vibration switch := the profile's settings.
    void ApplyPlayerSettings();
    // Records a rate-us answer at the current UTC time and sends the rate-us analytics event. Does not save.
    void TryRateUS(RateUsResultType _rateUsResultType);
    // Whether the player may be asked to rate the game now.
    bool PlayerCanRate() const;
    // Always false.
    bool PlayerCanViewInterstitial() const { return false; }

    // Where a saved text that was not wholly read is kept: the key, ".backup." and 16 hex digits of a hash of
    // the text, so each distinct text is kept once.
    std::string BackupKey(std::string_view text) const;

  private:
    std::string KeepAside(const std::string& text);
    const game::GameBaseParameters& Parameters() const;

    Player concretePlayer;
    bool playerLoaded = false;
};

}  // namespace game
