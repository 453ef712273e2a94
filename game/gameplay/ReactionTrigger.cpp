/*
 * Filters trigger contacts down to the player during a run and answers with a vibration and a UI
 * event.
 */
#include "game/gameplay/ReactionTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/audio/VibrationController.h"
#include "game/core/DependencyContainer.h"
#include "game/core/Tags.h"
#include "game/ui/GamePanelController.h"

namespace game {

void ReactionTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag(Tags::Player)) return;
    // A missing container counts as not being in a run, so the contact is ignored.
    if (!dependencyContainerSO || !dependencyContainerSO->InGame) return;
    VibrationController::Vibrate(30);
    GamePanelController::ShowReactionAction.Raise();
}

}  // namespace game
