#pragma once
// Mesh: vertex streams (position, normal, uv, colour) and triangle indices, split into sub-meshes that a
// renderer draws with one material each. Triangles are wound clockwise seen from their front side (the
// left-handed convention), so cross(b - a, c - a) points out of the front face.
// Edit the vectors, then call MarkChanged (and RecalculateBounds when positions moved).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Bounds.h"
#include "engine/render/GpuResource.h"

namespace engine {

// Up to four bones that move a vertex of a skinned mesh, and their weights (summing to 1). The indices point
// into the skinned renderer's bone list.
struct BoneWeights {
    std::uint8_t bones[4] = {0, 0, 0, 0};
    Vector4 weights{1.0f, 0.0f, 0.0f, 0.0f};
};

struct SubMesh {
    std::uint32_t indexStart = 0;
    std::uint32_t indexCount = 0;
};

class Mesh final : public GpuResource {
  public:
    explicit Mesh(std::string name = {}) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    std::vector<Vector3> positions;
    std::vector<Vector3> normals;          // one per position, or empty (drawn as zero)
    std::vector<Vector2> uvs;              // one per position, or empty
    std::vector<Color> colors;             // one per position, or empty (white)
    std::vector<BoneWeights> boneWeights;  // one per position for a skinned mesh, or empty
    std::vector<std::uint32_t> indices;

    // Empty means one sub-mesh of all indices.
    void SetSubMeshes(std::vector<SubMesh> subMeshes) { subMeshes_ = std::move(subMeshes); }
    int subMeshCount() const { return subMeshes_.empty() ? 1 : static_cast<int>(subMeshes_.size()); }
    // Sub-mesh `index`, clamped into range (a renderer with more materials than sub-meshes draws the last).
    SubMesh subMesh(int index) const;

    const Bounds& bounds() const { return bounds_; }
    void RecalculateBounds();
    void SetBounds(const Bounds& bounds) { bounds_ = bounds; }

    // A coarser copy with the same sub-meshes, drawn instead of this mesh where all of it is farther from the
    // camera than `distance`: detail finer than a pixel there costs vertices and shows nothing. The stand-in
    // may have a coarser one of its own, farther out.
    void SetFarStandIn(std::shared_ptr<const Mesh> standIn, float distance);
    // What to draw when the mesh's nearest point is `distance` from the camera: this mesh or a stand-in.
    const Mesh& DrawnAt(float distance) const {
        return farStandIn_ && distance > farDistance_ ? farStandIn_->DrawnAt(distance) : *this;
    }

    // Appends another mesh's geometry, moved by `transform` (normals by its rotation), as one more sub-mesh.
    // Bone weights are not carried over.
    void Append(const Mesh& other, const Matrix4& transform);
    void Clear();
    // Room for that many vertices (positions, normals, uvs, colours) and indices, for a mesh rebuilt often.
    void Reserve(std::size_t vertices, std::size_t indices);

  private:
    std::string name_;
    std::vector<SubMesh> subMeshes_;
    Bounds bounds_;
    std::shared_ptr<const Mesh> farStandIn_;
    float farDistance_ = 0.0f;
};

}  // namespace engine
