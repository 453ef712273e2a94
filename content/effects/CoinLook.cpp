/*
 * Builds the coin's mesh and its gold material. A circle and a star are laid out as flat outlines,
 * extruded and merged with a torus into one mesh, which is made twice: finely for near coins and
 * coarsely for far ones.
 */
#include "content/effects/CoinLook.h"

#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshBuilder.h"

namespace content {

namespace {

constexpr float kPi = 3.14159265f;

// Alternates outer and inner corners, starting straight up. With 5 points there are 10 corners 36
// degrees apart: the first at 90 degrees on `outer`, the second at 126 on `inner`.
std::vector<engine::Vector2> Star(float outer, float inner, int points) {
    std::vector<engine::Vector2> outline;
    for (int i = 0; i < 2 * points; ++i) {
        const float r = i % 2 == 0 ? outer : inner;
        const float a = kPi * 0.5f + kPi * static_cast<float>(i) / static_cast<float>(points);
        outline.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return outline;
}

// The outline is left open: the last corner stops one step short of the first instead of repeating
// it.
std::vector<engine::Vector2> Circle(float radius, int corners) {
    std::vector<engine::Vector2> outline;
    for (int i = 0; i < corners; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(corners);
        outline.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return outline;
}

// Beyond this a coin is at most 15 pixels across at 540×960, and its rim a 12-sided one.
constexpr float kCoarseCoinDistance = 25.0f;

// The face, the rim (a torus `rimSides` around and `rimAcross` across) and the star, in one sub-mesh.
std::shared_ptr<engine::Mesh> CoinOf(int rimSides, int rimAcross) {
    auto coin = std::make_shared<engine::Mesh>("Coin");
    const engine::Matrix4 identity{1.0f};
    coin->Append(*engine::MeshBuilder::ExtrudedPolygon(Circle(0.44f, rimSides), 0.12f), identity);
    // Stretching z alone deepens the rim while its outline, seen face-on, stays the same.
    coin->Append(*engine::MeshBuilder::Torus(0.44f, 0.07f, rimSides, rimAcross),
                 glm::scale(identity, {1.0f, 1.0f, 1.4f}));
    coin->Append(*engine::MeshBuilder::ExtrudedPolygon(Star(0.28f, 0.12f, 5), 0.2f), identity);
    // Clearing the list joins the three appended pieces into one sub-mesh, so a single material
    // covers them.
    coin->SetSubMeshes({});
    return coin;
}

}  // namespace

std::shared_ptr<engine::Mesh> CoinMesh() {
    auto coin = CoinOf(32, 8);
    coin->SetFarStandIn(CoinOf(12, 4), kCoarseCoinDistance);
    return coin;
}

std::shared_ptr<engine::Material> CoinMaterial() {
    auto gold = std::make_shared<engine::Material>(engine::ShaderKind::Standard, "Coin");
    gold->SetColor({1.0f, 0.76f, 0.18f});
    gold->SetColor("_EmissionColor", {0.8f, 0.55f, 0.08f});
    gold->SetColor("_RimColor", {1.0f, 0.95f, 0.6f, 0.8f});
    gold->SetFloat("_RimPower", 2.0f);
    return gold;
}

}  // namespace content
