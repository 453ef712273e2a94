/*
 * Swaps the level in the scene and returns the rider, camera and menus to their main-menu state.
 * Awake publishes the two camera anchors to the shared run state, and while enabled the component
 * answers PrepareLevelAction. The level is loaded first, because the last step needs the new
 * copy's spawn point. The rider, camera and panels are reached only by raising their channels.
 */
#include "game/core/EnviromentController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "game/core/DependencyContainer.h"
#include "game/core/GameStorage.h"
#include "game/core/LevelController.h"
#include "game/gameplay/CameraController.h"
#include "game/gameplay/PlayerController.h"
#include "game/profile/PlayerStorage.h"
#include "game/ui/UIController.h"

namespace game {

void EnviromentController::Awake() {
    if (!dependencyContainerSO) {
        engine::Log::Error("EnviromentController.dependencyContainerSO is not set");
        return;
    }
    dependencyContainerSO->MainMenuCameraPosition = mainCameraTransfrom;
    dependencyContainerSO->StoreMenuCameraPosition = storeCameraTransfrom;
}

void EnviromentController::OnEnable() {
    PrepareLevelAction.Subscribe(*this, &EnviromentController::PrepareLevel);
}

void EnviromentController::OnDisable() {
    PrepareLevelAction.Unsubscribe(*this, &EnviromentController::PrepareLevel);
}

void EnviromentController::PrepareLevel() {
    LoadCurrencyLevel();
    PlayerController::HidePlayerBodyAction.Raise();
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::None);
    if (mainCameraTransfrom)
        CameraController::SetCameraPositionAction.Raise(mainCameraTransfrom->position(),
                                                        mainCameraTransfrom->eulerAngles());
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Main);
    PlayerController::EffectShowPlayerAction.Raise();
    if (playerBodyPreparePosition)
        PlayerController::SetPlayerBodyPositionAction.Raise(*playerBodyPreparePosition);
    // The level handle is null here when loading found no level; the rider then gets no new
    // position.
    if (currencyLevel && currencyLevel->PlayerSpawnPoint())
        PlayerController::SetPlayerPositionAction.Raise(*currencyLevel->PlayerSpawnPoint());
}

void EnviromentController::LoadCurrencyLevel() {
    // Destruction waits for the end of the frame, so the old level still exists while the new copy
    // is built.
    if (currencyLevel) scene().Destroy(currencyLevel->gameObject());
    // Cleared at once, so that the early returns below leave no handle to the dying level.
    currencyLevel = nullptr;
    if (!playerStorageSO || !gameStorageSO) {
        engine::Log::Error("EnviromentController needs playerStorageSO and gameStorageSO to load a level");
        return;
    }
    const Player& player = playerStorageSO->ConcretePlayer();
    // This call can rewrite the profile. With five levels in First, mission 5 yields the first
    // level of Second and leaves the profile at Second, mission 0.
    const Level* level =
        gameStorageSO->GetLevelFromMission(player.PlayerCurrentMission(), player.PlayerWorld());
    if (!level) return;

    // The copy is placed before its components are woken, so that they see their final pose when created.
    const engine::Vector3 position = engine::Vector3{0.0f} + offsetPosition;
    // The builder captures level and position by reference, so this prefab must not outlive the
    // call.
    const engine::Prefab placed(
        level->controller.name(),
        [&](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
            engine::GameObject& root = scene.Instantiate(level->controller, parent);
            root.transform().SetPositionAndRotation(position, engine::Quaternion{1, 0, 0, 0});
            return root;
        });
    engine::GameObject& copy = scene().Instantiate(placed, &transform());
    currencyLevel = copy.GetComponent<LevelController>();
    if (!currencyLevel) engine::Log::Error("Level '{0}' has no LevelController on its root", copy.name());
}

}  // namespace game
