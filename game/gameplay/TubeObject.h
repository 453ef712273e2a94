#pragma once
// A tube segment that takes a random colour from its palette when it is created: every material first gets
// defaultColor, then the drawn colour goes to every material (fullColored) or to the one at materialIndex.
// It works on its renderer's own material instances, so each copy of a level draws its own colours.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class TubeObject : public engine::Component {
  public:
    bool fullColored = false;
    // The material that gets the drawn colour when fullColored is false.
    std::int32_t materialIndex = 0;
    engine::Color defaultColor = engine::Color::Clear();
    // The palette; authored content gives at least one colour.
    std::vector<engine::Color> colors;
    engine::Ref<engine::MeshRenderer> meshRenderer;

    // Gives every material of the renderer "_Color" := color.
    void SetFullColor(engine::Color color);

    // A palette that is empty or a materialIndex outside the renderer's materials is a content error (the
    // level loader refuses such a file): logged, and the tube keeps defaultColor.
    void Awake() override;
};

}  // namespace game
