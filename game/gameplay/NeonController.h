#pragma once
// A neon strip: its lamps light up one after the other in an endless chase. When the strip is created every
// lamp is set dark; then each step lights the next lamp (durationEnable) while the one before goes dark
// (durationDisable), and the pass starts again from the first lamp. One pass lasts durationEnable plus, for
// each further lamp, the longer of the two durations. Every lamp works on its own material instance.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/tween/Sequence.h"
#include "game/gameplay/OwnedMaterial.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class NeonController : public engine::Component {
  public:
    float durationEnable = 0.3f;
    float durationDisable = 0.3f;
    engine::Color colorDisable = engine::Color::White();
    engine::Color colorEnable = engine::Color::White();
    // The lamps, in chase order.
    std::vector<engine::Ref<engine::MeshRenderer>> neons;
    // The shader colour property set to colorDisable when the chase is built.
    std::string colorString = "_Color";
    // The running chase.
    engine::Sequence sequence;
    // The lamp handled last while the chase is built.
    engine::Ref<engine::MeshRenderer> preMesh;

    // Builds and starts the chase (the strip does it when it is created).
    void StartAnimation();

    void Awake() override;

  private:
    // One per lamp, made before any tween points at them.
    std::vector<std::unique_ptr<OwnedMaterial>> lampMaterials_;
};

}  // namespace game
