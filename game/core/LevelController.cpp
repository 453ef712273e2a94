/*
 * Connects one level copy to the rest of the game. On waking it publishes its finish anchors to
 * the shared run state and gathers the tagged barriers below it. While enabled it answers a level
 * start by sending its spawn and finish points to the game panel, placing the rider and showing
 * the tutorial.
 */
#include "game/core/LevelController.h"

#include "engine/core/Log.h"
#include "game/core/DependencyContainer.h"
#include "game/core/GameManager.h"
#include "game/core/Tags.h"
#include "game/gameplay/PlayerController.h"
#include "game/ui/GamePanelController.h"

namespace game {

void LevelController::Awake() {
    // A missing anchor is only logged here; StartLevel tests the ones it needs and skips those
    // raises.
    if (!playerSpawnPoint || !finishTrigger || !finishCameraPosition || !finishPlayerPoint)
        engine::Log::Error("Level '{0}' lacks an anchor (spawn, finish, finish camera or finish point)",
                           gameObject().name());
    if (dependencyContainerSO) {
        dependencyContainerSO->FinishCameraPosition = finishCameraPosition;
        dependencyContainerSO->PlayerFinishPoint = finishPlayerPoint;
    } else {
        engine::Log::Error("LevelController.dependencyContainerSO is not set on level '{0}'",
                           gameObject().name());
    }
    // Emptied first, so that running this again would not list a barrier twice.
    destructionBarriers.clear();
    RegisterDestructionBarriers(transform());
}

void LevelController::OnEnable() {
    GameManager::LevelStartAction.Subscribe(*this, &LevelController::StartLevel);
}

void LevelController::OnDisable() {
    GameManager::LevelStartAction.Unsubscribe(*this, &LevelController::StartLevel);
}

void LevelController::StartLevel() {
    if (playerSpawnPoint && finishTrigger)
        GamePanelController::SetPointsLevelsAction.Raise(*playerSpawnPoint, *finishTrigger);
    if (playerSpawnPoint) PlayerController::SetPlayerPositionAction.Raise(*playerSpawnPoint);
    GamePanelController::ShowTutorialAction.Raise(true);
}

// Walks the tree depth first, the root included, listing a parent before its children; a tagged
// node's children are searched too.
void LevelController::RegisterDestructionBarriers(engine::Transform& node) {
    if (node.gameObject().CompareTag(Tags::DestructionBarrier))
        destructionBarriers.emplace_back(node.gameObject());
    for (engine::Transform* child : node.children()) RegisterDestructionBarriers(*child);
}

}  // namespace game
