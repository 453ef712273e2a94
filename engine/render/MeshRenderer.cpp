/*
 * Turns one mesh and its material list into draw items, one per non-null material, all sharing the
 * object's current world matrix.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"

namespace engine {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh_, std::shared_ptr<Material> material)
    : mesh(std::move(mesh_)) {
    SetSharedMaterial(std::move(material));
}

void MeshRenderer::CollectDraws(std::vector<DrawItem>& out) const {
    if (!mesh || mesh->indices.empty()) return;
    const Matrix4& model = transform().localToWorldMatrix();
    const auto& list = sharedMaterials();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // A null slot is skipped, but i still advances, so later materials keep their own
        // sub-mesh.
        if (!list[i]) continue;
        out.push_back(
            DrawItem{mesh.get(), static_cast<int>(i), list[i].get(), model, sortingOrder, true, layer});
    }
}

}  // namespace engine
