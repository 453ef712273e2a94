#include "content/effects/ObstacleLook.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshBuilder.h"

namespace content {

namespace {
// The body is a little thinner along the tube than the box, so that the strips on its faces stay inside it.
constexpr float kBodyDepth = 0.8f;
constexpr float kStripDepth = 0.1f;
// Beyond this the rounding of a part's edges is about a pixel at 540×960 and a bevel draws the same.
constexpr float kBevelledDistance = 40.0f;

// The body with its edges rounded in `segments` steps, and the strips on its two faces as sub-mesh 1.
std::shared_ptr<engine::Mesh> PartOf(const engine::Vector3& size, int segments) {
    const engine::Vector3 body{size.x, size.y, size.z * kBodyDepth};
    auto mesh = engine::MeshBuilder::RoundedBox(body, 0.3f * std::min({body.x, body.y, body.z}), segments);
    const auto strip = engine::MeshBuilder::Box({size.x * 0.45f, size.y * 0.92f, size.z * kStripDepth});
    auto strips = std::make_shared<engine::Mesh>("ObstacleStrips");
    const float z = 0.5f * size.z * (1.0f - kStripDepth);
    for (float side : {-1.0f, 1.0f})
        strips->Append(*strip, glm::translate(engine::Matrix4{1.0f}, {0.0f, 0.0f, side * z}));
    strips->SetSubMeshes({});
    mesh->Append(*strips, engine::Matrix4{1.0f});
    return mesh;
}

}  // namespace

std::shared_ptr<engine::Mesh> ObstaclePartMesh(const engine::Vector3& size) {
    auto mesh = PartOf(size, 4);
    mesh->SetFarStandIn(PartOf(size, 1), kBevelledDistance);
    return mesh;
}

std::shared_ptr<engine::Material> ObstacleMaterial() {
    auto body = std::make_shared<engine::Material>(engine::ShaderKind::Standard, "Obstacle");
    body->SetColor({0.75f, 0.1f, 0.12f});
    body->SetColor("_EmissionColor", {0.35f, 0.03f, 0.05f});
    body->SetColor("_RimColor", {1.0f, 0.45f, 0.3f, 0.9f});
    body->SetFloat("_RimPower", 2.2f);
    return body;
}

std::shared_ptr<engine::Material> ObstacleGlowMaterial() {
    auto glow = std::make_shared<engine::Material>(engine::ShaderKind::Neon, "ObstacleGlow");
    glow->SetColor({1.0f, 0.5f, 0.25f});
    glow->SetFloat("_EmissionStrength", 2.2f);
    return glow;
}

}  // namespace content
