/*
 * Decides each frame how many display refreshes one drawn frame lasts: 1, 2 or 3. Panel events
 * record the last panel shown, and LateUpdate combines that with the run flag, the touch count and
 * the camera's pose, compared with the pose kept from the frame before.
 */
#include "content/StillMenuRate.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/core/DependencyContainer.h"
#include "game/ui/UIController.h"

namespace content {

void StillMenuRate::OnEnable() {
    game::UIController::ShowUIPanelAloneAction.Subscribe(*this, &StillMenuRate::PanelShown);
}

void StillMenuRate::OnDisable() {
    game::UIController::ShowUIPanelAloneAction.Unsubscribe(*this, &StillMenuRate::PanelShown);
    // Without this the last reduced rate would stay in force, since LateUpdate no longer runs to
    // raise it.
    engine::Application::SetRefreshesPerFrame(1);
}

void StillMenuRate::PanelShown(game::UIPanelType panel) {
    shown_ = panel;
}

// After the camera rig's Update, so that this frame's camera move counts.
void StillMenuRate::LateUpdate() {
    bool cameraStill = true;
    if (cameraTransform) {
        const engine::Vector3 position = cameraTransform->position();
        const engine::Quaternion rotation = cameraTransform->rotation();
        cameraStill = position == cameraPosition_ && rotation == cameraRotation_;
        cameraPosition_ = position;
        cameraRotation_ = rotation;
    }
    const bool inRun = dependencyContainerSO && dependencyContainerSO->InGame;
    const bool still =
        shown_ == game::UIPanelType::Main && !inRun && cameraStill && engine::Input::touchCount() == 0;
    // One frame that is not still puts the count back to zero, so the wait must be unbroken.
    stillSeconds_ = still ? stillSeconds_ + engine::Time::unscaledDeltaTime() : 0.0f;
    engine::Application::SetRefreshesPerFrame(!still ? 1 : stillSeconds_ < kIdleAfterSeconds ? 2 : 3);
}

}  // namespace content
