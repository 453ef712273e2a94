/*
 * Shares ownership of one renderer material and forwards property reads and writes to it, with
 * fixed results when there is no material.
 */
#include "game/gameplay/OwnedMaterial.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace game {

OwnedMaterial::OwnedMaterial(engine::Renderer& renderer, std::size_t index, const engine::Object& holder,
                             std::shared_ptr<engine::Material> spare)
    : life_(holder.lifeToken()) {
    if (index >= renderer.sharedMaterials().size()) return;
    // This call has to come before the list is read again: it gives the renderer its own instance
    // in that slot, which the handle then shares.
    renderer.material(index, std::move(spare));
    material_ = renderer.sharedMaterials()[index];
}

float OwnedMaterial::GetFloat(std::string_view name) const {
    return material_ ? material_->GetFloat(name) : 0.0f;
}

void OwnedMaterial::SetFloat(std::string_view name, float value) {
    if (material_) material_->SetFloat(name, value);
}

engine::Color OwnedMaterial::GetColor(std::string_view name) const {
    return material_ ? material_->GetColor(name) : engine::Color::Clear();
}

void OwnedMaterial::SetColor(std::string_view name, const engine::Color& value) {
    if (material_) material_->SetColor(name, value);
}

}  // namespace game
