/*
 * Colours a tube once, on creation, by writing the "_Color" property of its renderer's materials.
 * Awake applies the default, draws one palette entry, then spreads it over all materials or a
 * single one.
 */
#include "game/gameplay/TubeObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void TubeObject::SetFullColor(engine::Color color) {
    if (!meshRenderer) return;
    for (engine::Material* material : meshRenderer->materials()) material->SetColor("_Color", color);
}

void TubeObject::Awake() {
    if (!meshRenderer) {
        engine::Log::Error("TubeObject '{0}' has no renderer", gameObject().name());
        return;
    }
    // Done before the checks below, so their early returns leave a defined colour.
    SetFullColor(defaultColor);
    if (colors.empty()) {
        engine::Log::Error("TubeObject '{0}' has an empty palette", gameObject().name());
        return;
    }
    // The upper bound is exclusive: a palette of three colours draws index 0, 1 or 2.
    const engine::Color drawn =
        colors[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(colors.size())))];
    if (fullColored) {
        SetFullColor(drawn);
        return;
    }
    const std::vector<engine::Material*> own = meshRenderer->materials();
    // With two materials, indices 0 and 1 pass, while -1 and 2 are logged.
    if (materialIndex < 0 || static_cast<std::size_t>(materialIndex) >= own.size()) {
        engine::Log::Error("TubeObject '{0}': materialIndex {1} is outside its {2} materials",
                           gameObject().name(), materialIndex, own.size());
        return;
    }
    own[static_cast<std::size_t>(materialIndex)]->SetColor("_Color", drawn);
}

}  // namespace game
