#pragma once
// A neon strip: its lamps light up one after the other in an endless chase. When the strip is created every
// lamp is set dark; then each step lights the next lamp (durationEnable, eased OutQuad) while the one before
// goes dark (durationDisable), and the pass starts again from the first lamp, all dark but it. One pass lasts
// durationEnable plus, for each further lamp, the longer of the two durations. Every lamp works on its own
// material instance.
//
// The chase is a function of the game time since the strip was created, set each frame while the component
// is enabled: a strip switched off (far from the rider) costs nothing, and switched back on it shows the
// colours it would have had.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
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
    // The shader colour property the chase sets.
    std::string colorString = "_Color";
    // The last lamp of the chase.
    engine::Ref<engine::MeshRenderer> preMesh;

    // Sets every lamp dark and starts the chase from now (the strip does it when it is created).
    void StartAnimation();
    // Seconds of one pass (0 without lamps).
    float PassDuration() const;

    void Awake() override;
    void Update() override;

  private:
    // The colour of lamp `lamp` at `seconds` into a pass.
    engine::Color LampColor(std::size_t lamp, float seconds) const;

    // One per lamp that exists, in chase order.
    std::vector<std::unique_ptr<OwnedMaterial>> lampMaterials_;
    // The colour each lamp was last given, and the property it went to: most lamps stand dark for most of a
    // pass, and a lamp is set again only when its colour or the property changes.
    std::vector<engine::Color> shown_;
    std::string shownProperty_;
    float startTime_ = 0.0f;
};

}  // namespace game
