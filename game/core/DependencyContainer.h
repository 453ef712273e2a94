#pragma once
// The shared run state: one data asset, referenced by the components that need it through their field
// `dependencyContainerSO`. It lives as long as the process, starts with these values and is never saved.
// The transforms are weak handles: they read null once the level that held them is destroyed.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

class PlayerController;

class DependencyContainer {
  public:
    // A run is in progress: the rider steers and reacts to triggers only then.
    bool InGame = false;
    engine::Ref<engine::Transform> PlayerTransform;
    engine::Ref<game::PlayerController> PlayerController;
    engine::Ref<engine::Transform> MainMenuCameraPosition;
    engine::Ref<engine::Transform> StoreMenuCameraPosition;
    engine::Ref<engine::Transform> FinishCameraPosition;
    engine::Ref<engine::Transform> PlayerFinishPoint;
    // Coins earned in the current run.
    std::int32_t RewardedCoins = 0;
    bool IsTutorialShow = false;
};

}  // namespace game
