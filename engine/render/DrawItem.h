#pragma once
// What a renderer hands the frame builder: one mesh part to draw with one material at one pose.

#include "engine/math/Vector.h"

namespace engine {

class Material;
class Mesh;

struct DrawItem {
    DrawItem() = default;
    // Made in place in the draw list (a copy of a temporary item stalls on reading back its narrow writes).
    DrawItem(const Mesh* mesh_, int subMesh_, const Material* material_, const Matrix4& model_,
             int sortingOrder_ = 0, bool cull_ = true, int layer_ = 0, const Matrix4* bones_ = nullptr,
             int boneCount_ = 0, bool samePlace_ = false)
        : mesh(mesh_),
          subMesh(subMesh_),
          material(material_),
          model(model_),
          sortingOrder(sortingOrder_),
          cull(cull_),
          layer(layer_),
          bones(bones_),
          boneCount(boneCount_),
          samePlace(samePlace_) {}

    const Mesh* mesh = nullptr;
    int subMesh = 0;
    const Material* material = nullptr;
    Matrix4 model{1.0f};
    int sortingOrder = 0;  // transparent items: a higher order draws later, whatever the distance
    bool cull = true;      // false for geometry whose bounds are not known in advance (particles, trails)
    int layer = 0;         // 0..31: drawn by the cameras whose cullingMask has this bit
    // A skinned mesh: the bone matrices (mesh space → the renderer's space, as posed now) its vertices blend,
    // owned by the renderer and valid for this frame; null for a rigid mesh.
    const Matrix4* bones = nullptr;
    int boneCount = 0;
    // The previous item's mesh at the previous item's pose, with the same culling and layer (a renderer's
    // next part): where it lies is that item's, worked out once.
    bool samePlace = false;
};

}  // namespace engine
