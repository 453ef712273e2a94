#pragma once
// The game flow: it frames the life of the game. It announces that the game has started, turns a level start
// and a level finish into changes of the shared run state and of the mission counter, measures how long a
// run took, sends the level analytics events, starts the music once the profile is loaded, and saves the
// profile whenever the app may be left (background, quit, disable, destroy; not on return to the
// foreground), once the profile has been loaded. One instance, for the whole life of the app.
//
// It must be created before the result panel: its LevelFinishAction handler has to run first, since the
// result panel reads the already advanced mission counter.

#include "engine/core/Channel.h"
#include "engine/core/Component.h"
#include "game/core/Enums.h"

namespace game {

class DependencyContainer;
class PlayerStorage;

class GameManager : public engine::Component {
  public:
    // Raised when the game flow starts; the loading splash shows itself.
    static inline engine::Channel<> GameStartAction;
    // Raised as the last step of loading the profile; the game flow starts the music.
    static inline engine::Channel<> PlayerLoadedAction;
    // Raised by the main menu's play area; a run begins.
    static inline engine::Channel<> LevelStartAction;
    // Raised by the rider when a run ends. The game flow's listener must run before the result panel's.
    static inline engine::Channel<LevelResult> LevelFinishAction;

    // Configuration, wired by the scene assembly; both must be set before the component is created.
    PlayerStorage* playerStorageSO = nullptr;
    DependencyContainer* dependencyContainerSO = nullptr;
    // Engine time (scaled seconds since start) at which the latest run started.
    float startLevelTime = 0.0f;

    // A run starts: InGame, the run's coins cleared, the level-start event with the unchanged mission
    // counter (0 for a world's first level), the start time noted.
    void StartLevel();
    // A run ended: the level-finish event with the run's mission and whole seconds (truncated), a 30 ms
    // pulse, and on Win the mission counter advances. Nothing is saved here.
    void FinishLevel(LevelResult _levelResult);
    // Loops the main melody for as long as music stays switched on.
    void PlayMusic();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // How long the vibration at a level finish lasts.
    static constexpr int kFinishVibrationMs = 30;

  private:
    void SavePlayerIfLoaded();
};

}  // namespace game
