/*
 * Makes the store's boards out of code. Look gives a board's outline, fins and colours;
 * BuildShapes turns them into a lit mesh, a glowing mesh and a list of trail points; BuildBoard
 * hangs these under one root and lists the renderers and trails on its ZedavavoObject. BoardModel
 * wraps that in a prefab, so meshes and materials are made when the prefab is instantiated, and
 * FillBoardModels puts such a prefab into each store entry. The table in Look is the one shared
 * state, and it is constant.
 */
#include "content/rider/BoardModels.h"

#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Euler.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/gameplay/ZedavavoObject.h"

namespace content {

namespace {

using engine::Color;
using engine::Mesh;
using engine::Vector2;
using engine::Vector3;

constexpr float kDeckThickness = 0.07f;

enum class Fins { TwinTail, Keel, Rails, WingTips, Thruster };

// What sets one board apart: its outline seen from above (x across, y along the board, nose at -y), its
// fins, and its colours (those of its picture in the store: the deck, and the glow that lights its strips,
// its hover pad and its trails).
struct BoardLook {
    // Goes into object and mesh names: "Drift" gives the root "BoardDrift" and the meshes
    // "DriftDeck" and "DriftGlow".
    const char* name;
    std::vector<Vector2> outline;
    Fins fins;
    Color deck;
    Color glow;
};

// A rounded outline: a superellipse of half-width w and half-length l; `power` 2 is an ellipse, higher is
// squarer.
std::vector<Vector2> Rounded(float w, float l, float power) {
    std::vector<Vector2> points;
    constexpr int kPoints = 40;
    for (int i = 0; i < kPoints; ++i) {
        const float a = 2.0f * engine::Mathf::PI * static_cast<float>(i) / kPoints;
        const float c = std::cos(a), s = std::sin(a);
        // The power is taken of the magnitude and the sign put back afterwards, because a
        // fractional power of a negative number is not a number. At 45 degrees (i = 5) the cosine
        // is 0.71; power 5 raises it to 0.4 and gives 0.87 of the half-width, which pushes the
        // corner outwards.
        points.push_back({w * std::copysign(std::pow(std::abs(c), 2.0f / power), c),
                          l * std::copysign(std::pow(std::abs(s), 2.0f / power), s)});
    }
    return points;
}

// The table is built on the first call and lives as long as the program, so the returned reference
// stays valid. The enum's value is the index: the rows must keep the order of BoardType, and a new
// board needs its row at the matching place.
const BoardLook& Look(game::BoardType board) {
    static const BoardLook looks[] = {
        {"Drift", Rounded(0.26f, 0.85f, 2.6f), Fins::TwinTail, Color(0.1f, 0.55f, 0.95f),
         Color(0.3f, 0.95f, 1.0f)},
        // A pointed nose and a swallowtail.
        {"Dart",
         {{0.0f, -1.0f},
          {0.2f, -0.55f},
          {0.27f, 0.0f},
          {0.24f, 0.55f},
          {0.2f, 0.82f},
          {0.06f, 0.62f},
          {-0.06f, 0.62f},
          {-0.2f, 0.82f},
          {-0.24f, 0.55f},
          {-0.27f, 0.0f},
          {-0.2f, -0.55f}},
         Fins::Keel,
         Color(0.85f, 0.15f, 0.6f),
         Color(1.0f, 0.35f, 0.85f)},
        {"Rail", Rounded(0.29f, 0.8f, 5.0f), Fins::Rails, Color(0.2f, 0.7f, 0.25f), Color(0.6f, 1.0f, 0.3f)},
        // A delta wing, widest at the tail.
        {"Manta",
         {{0.0f, -0.95f},
          {0.16f, -0.6f},
          {0.42f, 0.45f},
          {0.46f, 0.7f},
          {0.2f, 0.62f},
          {0.0f, 0.78f},
          {-0.2f, 0.62f},
          {-0.46f, 0.7f},
          {-0.42f, 0.45f},
          {-0.16f, -0.6f}},
         Fins::WingTips,
         Color(0.95f, 0.65f, 0.1f),
         Color(1.0f, 0.9f, 0.4f)},
        {"Comet", Rounded(0.21f, 1.0f, 2.2f), Fins::Thruster, Color(0.15f, 0.12f, 0.25f),
         Color(0.75f, 0.4f, 1.0f)},
    };
    return looks[static_cast<int>(board)];
}

// Applied to a point from right to left: scale, then turn, then move. The turn is therefore about
// the part's own origin, and the position is not affected by it.
engine::Matrix4 Pose(const Vector3& position, const Vector3& euler = Vector3(0.0f),
                     const Vector3& scale = Vector3(1.0f)) {
    return glm::translate(engine::Matrix4{1.0f}, position) *
           glm::mat4_cast(engine::EulerToQuaternion(euler)) * glm::scale(engine::Matrix4{1.0f}, scale);
}

// The outline in the board's xz plane, `thickness` thick, its top at `top`.
void AddSlab(Mesh& mesh, const std::vector<Vector2>& outline, float thickness, float top) {
    // The polygon lies in xy and extrudes along z; a quarter turn about x lays it flat with +y along +z.
    mesh.Append(*engine::MeshBuilder::ExtrudedPolygon(outline, thickness),
                Pose({0.0f, top - thickness * 0.5f, 0.0f}, {90.0f, 0.0f, 0.0f}));
}

// Shrinks towards the outline's origin, not its centroid, so the result stays lined up with the
// deck.
std::vector<Vector2> Scaled(const std::vector<Vector2>& outline, float by) {
    std::vector<Vector2> out;
    for (const Vector2& p : outline) out.push_back(p * by);
    return out;
}

// The deck with its fins (one lit mesh) and the glowing parts (one emissive mesh).
void BuildShapes(const BoardLook& look, Mesh& body, Mesh& glow, std::vector<Vector3>& trailPoints) {
    // The deck fills y from 0 down to -0.07, and the pad below starts there and ends at -0.09.
    // Both take kDeckThickness, so a thicker deck pushes the pad down with it.
    AddSlab(body, look.outline, kDeckThickness, 0.0f);
    // The hover pad: the outline shrunk, glowing under the deck.
    AddSlab(glow, Scaled(look.outline, 0.7f), 0.02f, -kDeckThickness);
    const auto box = [](const Vector3& size) { return engine::MeshBuilder::Box(size); };
    switch (look.fins) {
        case Fins::TwinTail:
            // One pass for each side: side flips x and the lean about z, which makes the two fins
            // mirror images.
            for (float side : {-1.0f, 1.0f}) {
                body.Append(*box({0.02f, 0.14f, 0.2f}),
                            Pose({side * 0.13f, -0.1f, 0.62f}, {20.0f, 0.0f, side * 12.0f}));
                trailPoints.push_back({side * 0.13f, -0.12f, 0.75f});
            }
            // Raised a little so that the strip's upper face stands above the deck's top at y = 0
            // and is not hidden in it.
            glow.Append(*box({0.05f, 0.01f, 1.2f}), Pose({0.0f, 0.004f, 0.0f}));
            break;
        case Fins::Keel:
            body.Append(*box({0.03f, 0.24f, 0.36f}), Pose({0.0f, -0.16f, 0.45f}, {25.0f, 0.0f, 0.0f}));
            for (float side : {-1.0f, 1.0f}) {
                glow.Append(*box({0.025f, 0.012f, 1.1f}),
                            Pose({side * 0.21f, 0.004f, 0.0f}, {0.0f, side * -3.0f, 0.0f}));
                trailPoints.push_back({side * 0.2f, -0.03f, 0.8f});
            }
            break;
        case Fins::Rails:
            for (float side : {-1.0f, 1.0f}) {
                // The quarter turn about x lays the capsule along the board. The offset 0.29
                // equals the half-width of this board's outline in Look, so the rails run on the
                // deck's edge; change the two together.
                body.Append(*engine::MeshBuilder::Capsule(0.05f, 1.55f, 12),
                            Pose({side * 0.29f, -0.02f, 0.0f}, {90.0f, 0.0f, 0.0f}));
                glow.Append(*engine::MeshBuilder::Capsule(0.025f, 1.5f, 10),
                            Pose({side * 0.29f, 0.02f, 0.0f}, {90.0f, 0.0f, 0.0f}));
                trailPoints.push_back({side * 0.29f, -0.02f, 0.8f});
            }
            break;
        case Fins::WingTips:
            for (float side : {-1.0f, 1.0f}) {
                // At z = 0.55 the outline is about 0.44 wide on each side, so the fin at 0.43 sits
                // just inside the wing's edge.
                body.Append(*box({0.02f, 0.18f, 0.3f}),
                            Pose({side * 0.43f, -0.08f, 0.55f}, {15.0f, 0.0f, side * -20.0f}));
                // A chevron on the deck.
                glow.Append(*box({0.03f, 0.012f, 0.7f}),
                            Pose({side * 0.14f, 0.004f, 0.05f}, {0.0f, side * 22.0f, 0.0f}));
                trailPoints.push_back({side * 0.44f, -0.1f, 0.7f});
            }
            break;
        case Fins::Thruster:
            // The ring needs no turn, as it already faces along z, while the cylinder is turned to
            // do so. The ring's hole is 0.13 - 0.035 = 0.095 in radius, and the glowing disc of
            // 0.1 fills it without a gap.
            body.Append(*engine::MeshBuilder::Torus(0.13f, 0.035f, 20, 8), Pose({0.0f, -0.08f, 0.95f}));
            glow.Append(*engine::MeshBuilder::Cylinder(0.1f, 0.02f, 16),
                        Pose({0.0f, -0.08f, 0.97f}, {90.0f, 0.0f, 0.0f}));
            glow.Append(*box({0.04f, 0.012f, 1.4f}), Pose({0.0f, 0.004f, -0.1f}));
            trailPoints.push_back({0.0f, -0.08f, 1.0f});
            break;
    }
    // Each mesh is drawn with a single material, so no division into submeshes is kept. The bounds
    // come last because they have to take in the parts appended above.
    body.SetSubMeshes({});
    glow.SetSubMeshes({});
    body.RecalculateBounds();
    glow.RecalculateBounds();
}

engine::GameObject& BuildBoard(game::BoardType board, engine::Scene& scene, engine::Transform* parent) {
    const BoardLook& look = Look(board);
    engine::GameObject& root = scene.CreateGameObject(std::string("Board") + look.name, parent);
    auto& model = root.AddComponent<game::ZedavavoObject>();

    auto body = std::make_shared<Mesh>(std::string(look.name) + "Deck");
    auto glow = std::make_shared<Mesh>(std::string(look.name) + "Glow");
    std::vector<Vector3> trailPoints;
    BuildShapes(look, *body, *glow, trailPoints);

    auto deck = std::make_shared<engine::Material>(engine::ShaderKind::Standard, "BoardDeck");
    deck->SetColor(look.deck);
    deck->SetColor("_RimColor", Color(look.glow.r, look.glow.g, look.glow.b, 0.5f));
    deck->SetColor("_DissolveEdgeColor", look.glow);
    auto neon = std::make_shared<engine::Material>(engine::ShaderKind::Neon, "BoardGlow");
    neon->SetColor(look.glow);
    neon->SetFloat("_EmissionStrength", 2.2f);
    neon->SetColor("_DissolveEdgeColor", look.glow);
    // The deck is listed before the glow in boardRenderrers. The pointers refer to components of
    // objects under the same root.
    for (auto& [name, mesh, material] : {std::tuple{"Deck", body, deck}, std::tuple{"Glow", glow, neon}}) {
        engine::GameObject& part = scene.CreateGameObject(name, &root.transform());
        model.boardRenderrers.push_back(&part.AddComponent<engine::MeshRenderer>(mesh, material));
    }

    // One material serves all of this board's trails.
    auto streak = std::make_shared<engine::Material>(engine::ShaderKind::Trail, "BoardTrail");
    streak->blendMode = engine::BlendMode::Additive;
    streak->SetColor(look.glow);
    for (std::size_t i = 0; i < trailPoints.size(); ++i) {
        engine::GameObject& point = scene.CreateGameObject("Trail" + std::to_string(i), &root.transform());
        point.transform().SetLocalPosition(trailPoints[i]);
        auto& trail = point.AddComponent<engine::TrailRenderer>();
        trail.SetSharedMaterials({streak});
        trail.time = 0.3f;
        // A board with a lone trail, such as the thruster's, gets it nearly twice as wide as each
        // of a pair.
        trail.widthMultiplier = trailPoints.size() == 1 ? 0.22f : 0.12f;
        trail.widthCurve = engine::Curve({{0.0f, 1.0f}, {1.0f, 0.1f}});
        // The colour stays the same along the trail and just its alpha falls to 0, so the end
        // fades without a change of hue.
        trail.colorGradient = engine::Gradient(look.glow, Color(look.glow.r, look.glow.g, look.glow.b, 0.0f));
        trail.minVertexDistance = 0.25f;
        model.trails.push_back(&trail);
    }
    return root;
}

}  // namespace

// The board is captured by value, so the prefab can outlive this call. Each instantiation runs
// BuildBoard afresh and gets meshes and materials of its own.
engine::Prefab BoardModel(game::BoardType board) {
    return engine::Prefab(std::string("Board") + Look(board).name,
                          [board](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
                              return BuildBoard(board, scene, parent);
                          });
}

engine::Color BoardTrailColor(game::BoardType board) {
    return Look(board).glow;
}

// An entry is replaced whole, from its own type and picture plus a new prefab. Running this again
// just swaps in an equal model, so BuildRider can call it each time.
void FillBoardModels(game::StoreStorage& store) {
    for (game::Board& entry : store.boards)
        entry = game::Board(entry.BoardType(), entry.Sprite(), BoardModel(entry.BoardType()));
}

}  // namespace content
