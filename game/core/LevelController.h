#pragma once
// The level object: one on the root of every level template, so one in the scene at a time. It publishes the
// level's anchors (the rider's spawn point, the finish trigger, the finish camera pose and the rider's finish
// point) to the shared run state when it is created, keeps the level's smashable walls, and on a level start
// hands the spawn and finish points to the in-game display and places the rider.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

class DependencyContainer;

class LevelController : public engine::Component {
  public:
    DependencyContainer* dependencyContainerSO = nullptr;
    // Start pose of the rider.
    engine::Ref<engine::Transform> playerSpawnPoint;
    // The finish trigger; the end of the in-game progress bar.
    engine::Ref<engine::Transform> finishTrigger;
    // Camera pose for the end of a won run.
    engine::Ref<engine::Transform> finishCameraPosition;
    // Where the rider's body is placed after the win.
    engine::Ref<engine::Transform> finishPlayerPoint;
    // The level's smashable walls (objects tagged "DestructionBarrier" in its tree), registered when the
    // level object is created, in hierarchy order.
    std::vector<engine::Ref<engine::GameObject>> destructionBarriers;

    engine::Transform* PlayerSpawnPoint() const { return playerSpawnPoint.get(); }

    // Publishes the finish anchors and registers the walls. A missing anchor is a content error: it is logged
    // and the steps that need it are skipped.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // On GameManager.LevelStartAction: SetPointsLevelsAction(spawn, finish), SetPlayerPositionAction(spawn),
    // ShowTutorialAction(true), in this order.
    void StartLevel();

  private:
    void RegisterDestructionBarriers(engine::Transform& node);
};

}  // namespace game
