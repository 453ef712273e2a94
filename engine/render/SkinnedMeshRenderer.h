#pragma once
// Draws a mesh deformed by a skeleton: each vertex follows up to four bones by its BoneWeights (linear blend
// skinning, done on the GPU). The bones are transforms of the renderer's own object tree (an animator or a
// ragdoll moves them); bindposes say where each bone was, relative to the renderer, when the mesh was made.
// At most kMaxBones bones; materials are the lit ones (Standard, Neon) and dissolve as on rigid meshes, with
// the noise fixed to the mesh's own surface. Skinned draws are never culled: a falling ragdoll leaves the
// mesh's bind-pose bounds.

#include <memory>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class Mesh;
class Transform;

class SkinnedMeshRenderer : public Renderer {
  public:
    static constexpr int kMaxBones = 32;

    std::shared_ptr<Mesh> sharedMesh;
    // Bone i of the mesh's BoneWeights. Extra bones beyond kMaxBones are ignored (logged once).
    std::vector<Transform*> bones;
    // Per bone, from the mesh's space to the bone's space in the bind pose.
    std::vector<Matrix4> bindposes;

    // Takes the bones' poses now, relative to this renderer, as the bind pose.
    void BindToCurrentPose();

    // The matrices of the last CollectDraws: mesh space → the renderer's space, as the bones are posed.
    const std::vector<Matrix4>& skinMatrices() const { return skin_; }

    void CollectDraws(std::vector<DrawItem>& out) const override;

  private:
    mutable std::vector<Matrix4> skin_;  // kept between frames: a steady frame allocates nothing
    mutable bool warned_ = false;
};

}  // namespace engine
