#pragma once
// Draws the main menu at half the display's refresh while it stands still, and at a third once it has stood
// still for kIdleAfterSeconds (a player who has put the phone down). The menu's picture moves only slowly
// there (the level's obstacles turning far ahead, the rider standing, the prize floating, the title's
// pulse), and on a software rasteriser every frame drawn costs most of a core. The rate is full again from
// the next frame on when a finger touches, the camera moves (the flights to the store and back), another
// panel is shown or a run starts; runs are always drawn at the refresh.

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "game/core/Enums.h"

namespace engine {
class Transform;
}

namespace game {
class DependencyContainer;
}

namespace content {

class StillMenuRate : public engine::Component {
  public:
    static constexpr float kIdleAfterSeconds = 3.0f;

    // Wired by the scene assembly before the component is enabled.
    const game::DependencyContainer* dependencyContainerSO = nullptr;
    const engine::Transform* cameraTransform = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    void PanelShown(game::UIPanelType panel);

    game::UIPanelType shown_ = game::UIPanelType::None;
    float stillSeconds_ = 0.0f;
    engine::Vector3 cameraPosition_{0.0f};
    engine::Quaternion cameraRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace content
