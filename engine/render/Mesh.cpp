#include "engine/render/Mesh.h"

#include <algorithm>

namespace engine {

SubMesh Mesh::subMesh(int index) const {
    if (subMeshes_.empty()) return SubMesh{0, static_cast<std::uint32_t>(indices.size())};
    const int last = static_cast<int>(subMeshes_.size()) - 1;
    return subMeshes_[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

void Mesh::SetFarStandIn(std::shared_ptr<const Mesh> standIn, float distance) {
    farStandIn_ = std::move(standIn);
    farDistance_ = distance;
}

void Mesh::RecalculateBounds() {
    if (positions.empty()) {
        bounds_ = Bounds{};
        return;
    }
    // Starts from a real vertex; starting from zero would pull the origin into the box.
    Vector3 lo = positions.front(), hi = positions.front();
    for (const Vector3& p : positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
}

void Mesh::Append(const Mesh& other, const Matrix4& transform) {
    // Makes the implicit whole-mesh range explicit. Otherwise the range added below would be the
    // only one, and the earlier triangles would belong to none.
    if (subMeshes_.empty() && !indices.empty())
        subMeshes_.push_back(SubMesh{0, static_cast<std::uint32_t>(indices.size())});
    const auto base = static_cast<std::uint32_t>(positions.size());
    normals.resize(base);
    uvs.resize(base);
    colors.resize(base, Color::White());
    // The inverse transpose keeps normals perpendicular to their surface under uneven scale. It
    // needs a transform that can be inverted.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (std::size_t i = 0; i < other.positions.size(); ++i) {
        positions.push_back(Vector3(transform * Vector4(other.positions[i], 1.0f)));
        normals.push_back(i < other.normals.size() ? glm::normalize(normalMatrix * other.normals[i])
                                                   : Vector3{0.0f});
        uvs.push_back(i < other.uvs.size() ? other.uvs[i] : Vector2{0.0f});
        colors.push_back(i < other.colors.size() ? other.colors[i] : Color::White());
    }
    const auto start = static_cast<std::uint32_t>(indices.size());
    // With 24 vertices already present, the other mesh's index 5 becomes 29.
    for (std::uint32_t index : other.indices) indices.push_back(base + index);
    subMeshes_.push_back(SubMesh{start, static_cast<std::uint32_t>(other.indices.size())});
    RecalculateBounds();
    MarkChanged();
}

void Mesh::Clear() {
    positions.clear();
    normals.clear();
    uvs.clear();
    colors.clear();
    boneWeights.clear();
    indices.clear();
    subMeshes_.clear();
    MarkChanged();
}

void Mesh::Reserve(std::size_t vertices, std::size_t indexCount) {
    positions.reserve(vertices);
    normals.reserve(vertices);
    uvs.reserve(vertices);
    colors.reserve(vertices);
    indices.reserve(indexCount);
}

}  // namespace engine
