/*
 * Keeps a renderer's material slots and its listing in the scene's registry. Each slot holds a
 * shared material until material() is asked for it, which puts this renderer's own copy there and
 * marks the slot in owned_; assigning materials again clears those marks. Enabling adds the
 * renderer to the registry, and both disabling and destruction take it out.
 */
#include "engine/render/Renderer.h"

#include "engine/core/SceneRegistry.h"
#include "engine/render/Material.h"

namespace engine {

Renderer::~Renderer() {
    SceneRegistry<Renderer>::Forget(scene(), this);
}

const std::vector<Renderer*>& Renderer::all(const Scene& scene) {
    return SceneRegistry<Renderer>::In(scene);
}

void Renderer::AddDraws(std::vector<DrawItem>& out, const Mesh& mesh, const Matrix4& model, bool cull,
                        const Matrix4* bones, int boneCount) const {
    bool first = true;
    // Slot i draws sub-mesh i, so an empty slot leaves its sub-mesh undrawn. The last argument is
    // false for the first draw added and true for later ones: with slots null, a, b, a gets false
    // and b true.
    for (std::size_t i = 0; i < materials_.size(); ++i) {
        if (!materials_[i]) continue;
        out.emplace_back(&mesh, static_cast<int>(i), materials_[i].get(), model, sortingOrder, cull, layer,
                         bones, boneCount, !first);
        first = false;
    }
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    SetSharedMaterials({std::move(material)});
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    owned_.assign(materials_.size(), false);
}

Material& Renderer::material(std::size_t index, std::shared_ptr<Material> spare) {
    if (!owned_[index]) {
        if (spare) {
            materials_[index] = std::move(spare);
        } else {
            materials_[index] = materials_[index]
                                    ? materials_[index]->Instantiate()
                                    : std::make_shared<Material>(ShaderKind::Standard, "Default");
        }
        materials_[index]->SetOwner(lifeToken());
        owned_[index] = true;
    }
    return *materials_[index];
}

Material& Renderer::material() {
    // A null entry makes slot 0 exist, and material(0) then fills it.
    if (materials_.empty()) SetSharedMaterial(nullptr);
    return material(0);
}

std::vector<Material*> Renderer::materials() {
    std::vector<Material*> own;
    for (std::size_t i = 0; i < materials_.size(); ++i) own.push_back(&material(i));
    return own;
}

void Renderer::OnEnable() {
    SceneRegistry<Renderer>::Of(scene()).Add(this);
}

void Renderer::OnDisable() {
    SceneRegistry<Renderer>::Forget(scene(), this);
}

}  // namespace engine
