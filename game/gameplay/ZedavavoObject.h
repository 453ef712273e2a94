#pragma once
// On the root of each board model: the model's renderers (whose materials dissolve by "_DissolveAmount")
// and its trails, which the board switcher fades and switches.

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace game {

class ZedavavoObject : public engine::Component {
  public:
    std::vector<engine::MeshRenderer*> boardRenderrers;
    std::vector<engine::TrailRenderer*> trails;

    const std::vector<engine::MeshRenderer*>& BoardRenderrers() const { return boardRenderrers; }
    const std::vector<engine::TrailRenderer*>& Trails() const { return trails; }
};

}  // namespace game
