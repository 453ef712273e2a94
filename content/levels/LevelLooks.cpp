#include "content/levels/LevelLooks.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <glm/gtc/matrix_transform.hpp>

#include "content/effects/CoinLook.h"
#include "content/effects/ObstacleLook.h"
#include "content/effects/WallParts.h"
#include "content/levels/LevelPlacement.h"
#include "engine/math/Mathf.h"
#include "engine/render/MeshBuilder.h"

namespace content {

namespace {

using engine::Color;
using engine::Material;
using engine::ShaderKind;

constexpr float kRingSpacing = 12.0f;
constexpr float kRingThickness = 0.08f;  // the radius of the ring's cross-section, in full detail

// A segment's detail where all of it is farther than `beyond`: its rings' sides around the tube and across
// their cross-section, and the length of the wall's rows. The cross-section's radius grows as its sides get
// fewer so that its narrowest silhouette stays the full ring's (the glow is unlit: only the silhouette
// shows). Far rings are a few pixels thick, then about one, and their sides no more than a pixel from the
// circle at 540×960. The wall is lit at its vertices, so its rows are short where the light changes fast
// across the screen (near the eye) and long where the fog covers most of it.
struct SegmentDetail {
    float beyond;
    int around;
    int across;
    float wallRow;
};
constexpr SegmentDetail kSegmentDetails[] = {
    {0.0f, 48, 6, 3.0f}, {30.0f, 32, 3, 8.0f}, {120.0f, 16, 3, 1e6f}};  // the farthest: one row, all fog

// The narrowest width of a regular polygon of `sides` about a circle of radius 1.
float NarrowestWidth(int sides) {
    const float c = std::cos(engine::Mathf::PI / static_cast<float>(sides));
    return sides % 2 == 0 ? 2.0f * c : 1.0f + c;
}

std::shared_ptr<engine::Mesh> SegmentOf(float length, float radius, const SegmentDetail& detail) {
    const int rows = std::max(1, static_cast<int>(std::lround(length / detail.wallRow)));
    auto mesh = engine::MeshBuilder::Tube(radius, radius + kTubeWall, length, 360.0f, 48, rows);
    const float thickness = kRingThickness * NarrowestWidth(6) / NarrowestWidth(detail.across);
    const auto ring = engine::MeshBuilder::Torus(radius - 0.04f, thickness, detail.around, detail.across);
    const auto stripe = engine::MeshBuilder::Box({0.12f, 0.04f, length});
    // Glowing rings about every 12 units, one at each end, and four stripes along the wall.
    std::vector<std::pair<std::shared_ptr<engine::Mesh>, engine::Matrix4>> trim;
    const int gaps = std::max(1, static_cast<int>(std::lround(length / kRingSpacing)));
    for (int i = 0; i <= gaps; ++i) {
        const float z = length * (0.5f - static_cast<float>(i) / static_cast<float>(gaps));
        trim.push_back({ring, LevelLooks::Pose({0.0f, 0.0f, z}, engine::kIdentityRotation)});
    }
    for (int i = 0; i < 4; ++i) {
        const float angle = 45.0f + 90.0f * static_cast<float>(i);
        trim.push_back({stripe, LevelLooks::Pose(TubePoint(0.0f, angle, radius - 0.02f), TubeRoll(angle))});
    }
    mesh->Append(*LevelLooks::Combine(trim), engine::Matrix4{1.0f});
    return mesh;
}

// Beyond this a glass panel's rounded edges are about a pixel at 540×960; a bevel draws the same.
constexpr float kBevelledPanelDistance = 40.0f;
constexpr float kPanelCornerRadius = 0.12f;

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

// The lamp starts in the same dark colour that NeonStripData has as its default `colorDisable`.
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
    // Each detail is the stand-in of the one before, farther out.
    std::shared_ptr<engine::Mesh> farther;
    for (std::size_t i = std::size(kSegmentDetails); i-- > 0;) {
        auto segment = SegmentOf(length, radius, kSegmentDetails[i]);
        if (farther) segment->SetFarStandIn(farther, kSegmentDetails[i + 1].beyond);
        farther = std::move(segment);
    }
    mesh = farther;
    return mesh;
}

std::shared_ptr<engine::Mesh> LevelLooks::GlassPanel(const engine::Vector3& size) {
    std::shared_ptr<engine::Mesh>& mesh = glassPanels_[{size.x, size.y, size.z}];
    if (mesh) return mesh;
    mesh = engine::MeshBuilder::RoundedBox(size, kPanelCornerRadius);
    mesh->SetFarStandIn(engine::MeshBuilder::RoundedBox(size, kPanelCornerRadius, 1), kBevelledPanelDistance);
    return mesh;
}

std::shared_ptr<engine::Mesh> LevelLooks::ObstaclePart(const engine::Vector3& size) {
    std::shared_ptr<engine::Mesh>& mesh = obstacleParts_[{size.x, size.y, size.z}];
    if (!mesh) mesh = ObstaclePartMesh(size);
    return mesh;
}

// Colours are compared exactly, so a slightly different shade gets its own material. The emission
// is 30% of the colour.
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

// The rotation applies first, about the part's own origin, and the translation then moves the
// turned part into place.
engine::Matrix4 LevelLooks::Pose(const engine::Vector3& position, const engine::Quaternion& rotation) {
    return glm::translate(engine::Matrix4{1.0f}, position) * glm::mat4_cast(rotation);
}

}  // namespace content
