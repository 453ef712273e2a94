#include "content/levels/LevelLooks.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "content/effects/CoinLook.h"
#include "content/effects/ObstacleLook.h"
#include "content/effects/WallParts.h"
#include "content/levels/LevelPlacement.h"
#include "engine/render/MeshBuilder.h"

namespace content {

namespace {

using engine::Color;
using engine::Material;
using engine::ShaderKind;

constexpr float kRingSpacing = 12.0f;

std::shared_ptr<Material> Lit(const char* name, const Color& color, const Color& emission) {
    auto m = std::make_shared<Material>(ShaderKind::Standard, name);
    m->SetColor(color);
    m->SetColor("_EmissionColor", emission);
    return m;
}

std::shared_ptr<Material> Glowing(const char* name, const Color& color, float strength) {
    auto m = std::make_shared<Material>(ShaderKind::Neon, name);
    m->SetColor(color);
    m->SetFloat("_EmissionStrength", strength);
    return m;
}

}  // namespace

LevelLooks::LevelLooks()
    : obstacle(ObstacleMaterial()),
      obstacleGlow(ObstacleGlowMaterial()),
      wall(GlassMaterial({0.35f, 0.85f, 1.0f, 0.5f}, {1.0f, 0.55f, 0.15f})),
      coin(CoinMaterial()),
      finishGate(Glowing("FinishGate", {1.0f, 1.0f, 1.0f}, 2.5f)),
      reactionRing(Glowing("ReactionRing", {1.0f, 0.3f, 0.8f}, 1.2f)),
      lamp(Glowing("Lamp", {0.05f, 0.08f, 0.12f}, 2.0f)),
      coinBody(CoinMesh()),
      lampBody(engine::MeshBuilder::Box({0.4f, 0.15f, 0.8f})) {}

std::shared_ptr<engine::Mesh> LevelLooks::TubeSegment(float length, float radius) {
    std::shared_ptr<engine::Mesh>& mesh = tubeSegments_[{length, radius}];
    if (mesh) return mesh;
    mesh = engine::MeshBuilder::Tube(radius, radius + kTubeWall, length, 360.0f, 48);
    const auto ring = engine::MeshBuilder::Torus(radius - 0.04f, 0.08f, 48, 6);
    const auto stripe = engine::MeshBuilder::Box({0.12f, 0.04f, length});
    // Glowing rings about every 12 units, one at each end, and four stripes along the wall.
    std::vector<std::pair<std::shared_ptr<engine::Mesh>, engine::Matrix4>> trim;
    const int gaps = std::max(1, static_cast<int>(std::lround(length / kRingSpacing)));
    for (int i = 0; i <= gaps; ++i) {
        const float z = length * (0.5f - static_cast<float>(i) / static_cast<float>(gaps));
        trim.push_back({ring, Pose({0.0f, 0.0f, z}, engine::kIdentityRotation)});
    }
    for (int i = 0; i < 4; ++i) {
        const float angle = 45.0f + 90.0f * static_cast<float>(i);
        trim.push_back({stripe, Pose(TubePoint(0.0f, angle, radius - 0.02f), TubeRoll(angle))});
    }
    mesh->Append(*Combine(trim), engine::Matrix4{1.0f});
    return mesh;
}

std::shared_ptr<engine::Mesh> LevelLooks::ObstaclePart(const engine::Vector3& size) {
    std::shared_ptr<engine::Mesh>& mesh = obstacleParts_[{size.x, size.y, size.z}];
    if (!mesh) mesh = ObstaclePartMesh(size);
    return mesh;
}

std::shared_ptr<engine::Material> LevelLooks::Painted(const engine::Color& color) {
    for (const auto& [c, material] : painted_) {
        if (c == color) return material;
    }
    painted_.push_back({color, Lit("Decoration", color, {color.r * 0.3f, color.g * 0.3f, color.b * 0.3f})});
    return painted_.back().second;
}

std::shared_ptr<engine::Mesh> LevelLooks::Combine(
    const std::vector<std::pair<std::shared_ptr<engine::Mesh>, engine::Matrix4>>& parts) {
    auto mesh = std::make_shared<engine::Mesh>("Combined");
    for (const auto& [part, pose] : parts) mesh->Append(*part, pose);
    mesh->SetSubMeshes({});
    return mesh;
}

engine::Matrix4 LevelLooks::Pose(const engine::Vector3& position, const engine::Quaternion& rotation) {
    return glm::translate(engine::Matrix4{1.0f}, position) * glm::mat4_cast(rotation);
}

}  // namespace content
