/*
 * Queues draws of a shared mesh under its object's local-to-world matrix, read anew at each
 * collection.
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
    // The default constructor leaves the mesh null, so this test must precede the dereference
    // below.
    if (!mesh || mesh->indices.empty()) return;
    AddDraws(out, *mesh, transform().localToWorldMatrix(), true);
}

}  // namespace engine
