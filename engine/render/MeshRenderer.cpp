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
        if (!list[i]) continue;
        // Filled in place: a temporary item copied in stalls on reading back its own narrow writes.
        DrawItem& item = out.emplace_back();
        item.mesh = mesh.get();
        item.subMesh = static_cast<int>(i);
        item.material = list[i].get();
        item.model = model;
        item.sortingOrder = sortingOrder;
        item.layer = layer;
    }
}

}  // namespace engine
