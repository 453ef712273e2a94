#pragma once
// A point of a level where the in-game display pops a reaction picture as the rider passes, during a run
// only: a 30 ms pulse, then GamePanelController.ShowReactionAction.

#include "engine/core/Component.h"

namespace game {

class DependencyContainer;

class ReactionTrigger : public engine::Component {
  public:
    DependencyContainer* dependencyContainerSO = nullptr;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
