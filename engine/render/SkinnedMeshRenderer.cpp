/*
 * Turns the bones' current poses, measured against the recorded bind poses, into one skin matrix
 * per bone and adds the mesh's draws with them.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"

namespace engine {

void SkinnedMeshRenderer::BindToCurrentPose() {
    const Matrix4& renderer = transform().localToWorldMatrix();
    bindposes.clear();
    for (const Transform* bone : bones)
        bindposes.push_back(glm::inverse(bone->localToWorldMatrix()) * renderer);
}

void SkinnedMeshRenderer::CollectDraws(std::vector<DrawItem>& out) const {
    if (!sharedMesh || sharedMesh->indices.empty()) return;
    std::size_t count = std::min(bones.size(), bindposes.size());
    if (count > static_cast<std::size_t>(kMaxBones)) {
        if (!warned_)
            Log::Warning("SkinnedMeshRenderer {0}: {1} bones, only {2} are used", name(), count, kMaxBones);
        warned_ = true;
        count = kMaxBones;
    }
    const Matrix4& model = transform().localToWorldMatrix();
    const Matrix4 toRenderer = glm::inverse(model);
    skin_.resize(count);
    // Read right to left: from mesh space into the bone's bind space, out to the world as the bone
    // is posed now, then back into the renderer's space, where the draw's model matrix applies.
    for (std::size_t i = 0; i < count; ++i)
        skin_[i] = toRenderer * bones[i]->localToWorldMatrix() * bindposes[i];
    // The draws point into skin_, so it must stay untouched until they are drawn.
    AddDraws(out, *sharedMesh, model, false, skin_.data(), static_cast<int>(count));
}

}  // namespace engine
