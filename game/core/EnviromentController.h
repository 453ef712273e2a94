#pragma once
// The level loader: one in the scene. It replaces the current level by a fresh copy of the level for the
// player's world and mission, placed at `offsetPosition` under its own object, and resets the rider, the
// camera and the menus around it.

#include "engine/core/Channel.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace game {

class DependencyContainer;
class GameStorage;
class LevelController;
class PlayerStorage;

class EnviromentController : public engine::Component {
  public:
    // Raised after loading the profile and by the result panel's back button.
    static inline engine::Channel<> PrepareLevelAction;

    DependencyContainer* dependencyContainerSO = nullptr;
    // Source of the current world and mission.
    PlayerStorage* playerStorageSO = nullptr;
    GameStorage* gameStorageSO = nullptr;
    // Where the rider's body stands while the main menu is shown.
    engine::Ref<engine::Transform> playerBodyPreparePosition;
    // Camera poses of the main menu and of the store.
    engine::Ref<engine::Transform> mainCameraTransfrom;
    engine::Ref<engine::Transform> storeCameraTransfrom;
    // World position at which every level copy is placed.
    engine::Vector3 offsetPosition{0.0f, 0.0f, 30.0f};
    // The level currently in the scene.
    engine::Ref<LevelController> currencyLevel;

    // Publishes the menu camera anchors to the run state.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // On PrepareLevelAction: LoadCurrencyLevel, then HidePlayerBodyAction, ShowUIPanelAloneAction(None),
    // SetCameraPositionAction(main-menu pose), ShowUIPanelAloneAction(Main), EffectShowPlayerAction,
    // SetPlayerBodyPositionAction(body point), SetPlayerPositionAction(the new level's spawn point).
    void PrepareLevel();
    // Destroys the current level (at the end of the frame), asks the storage for the level of the profile's
    // mission and world (which may move the profile on to the next world) and instantiates a copy of it.
    // When there is no level to play (a content error, logged) the scene is left without a level.
    void LoadCurrencyLevel();
};

}  // namespace game
