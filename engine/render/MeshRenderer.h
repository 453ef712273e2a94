#pragma once
// Draws a mesh at its object's pose: sub-mesh i with material i (extra materials draw the last sub-mesh
// again, as an overlay would).

#include <memory>

#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

class MeshRenderer : public Renderer {
  public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);

    std::shared_ptr<Mesh> mesh;

    void CollectDraws(std::vector<DrawItem>& out) const override;
};

}  // namespace engine
