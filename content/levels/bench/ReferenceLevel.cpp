/*
 * Makes a benchmark level from formulas, the same on every run for a given scale.
 * BuildReferenceLevel has ReferenceLevelData lay out the tube, coins, walls, strips and pipes as
 * ordinary level data, instantiates that through the level template, and then adds the bars itself
 * under the returned root. Evenly spaced kinds get their depths from one helper, coins and walls
 * take their angles from the rider's path, and a private number sequence scatters the pipes.
 */
#include "content/levels/bench/ReferenceLevel.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "content/effects/ObstacleLook.h"
#include "content/levels/LevelBuilder.h"
#include "content/levels/LevelPlacement.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Tags.h"
#include "game/gameplay/MoveBarrier.h"

namespace content {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kSegmentLength = 100.0f;
constexpr float kPathSwing = 90.0f;
constexpr float kPathPeriod = 10.0f;
// A bar lies on the wall, 0.25 in from it, across the tube's way.
const engine::Vector3 kBarSize{4.0f, 0.5f, 0.5f};
// 5.75 plus half the bar's 0.5 height is 6, the tube's radius; a tube of another radius needs
// another value here.
constexpr float kBarFromAxis = 5.75f;
constexpr float kBarTurn = 1.0f;  // degrees per physics step
// Successive bars start at 0, 137.5, 275 and 52.5 degrees (412.5 less a full turn); no start angle
// comes back within 144 bars.
constexpr float kGoldenTurn = 137.5f;
const engine::Color kPipePalette[] = {{0.3f, 1.0f, 0.8f, 1.0f},
                                      {1.0f, 0.3f, 0.7f, 1.0f},
                                      {0.4f, 0.5f, 1.0f, 1.0f},
                                      {1.0f, 0.8f, 0.2f, 1.0f},
                                      {0.6f, 1.0f, 0.3f, 1.0f}};

// `count` depths from `first`, spread evenly over the tube's length less `first` and `margin` at the end.
float Spread(int index, int count, float first, float margin, float length) {
    // Index 0 lands on `first` and the last index on length - margin, so the division is by the
    // number of gaps and `count` must be at least 2. For 200 coins over 1000 units with 10 kept
    // free at both ends, the step is 980 / 199, about 4.92.
    return first + static_cast<float>(index) * (length - first - margin) / static_cast<float>(count - 1);
}

// The pipes' angles and colours: a fixed sequence of its own, so that the level is the same on every run
// and the game's random stream is left alone.
class PipeDice {
  public:
    std::uint32_t Next() {
        state_ = state_ * 1664525u + 1013904223u;
        // The low bits of such a sequence repeat after short cycles (the lowest just alternates).
        // The callers take remainders, which would show that, so the low 8 bits are dropped.
        return state_ >> 8;
    }

  private:
    std::uint32_t state_ = 20250104u;
};

// The pivot sits on the axis with the bar hung below it, so turning the pivot carries the bar
// round the wall. The mesh and both materials come from the caller and are shared by all the bars.
void BuildBar(engine::Scene& scene, engine::Transform& root, float depth, float angle,
              const std::shared_ptr<engine::Mesh>& mesh, const std::shared_ptr<engine::Material>& body,
              const std::shared_ptr<engine::Material>& glow) {
    engine::GameObject& pivot = scene.CreateGameObject("Obstacle", &root);
    pivot.transform().SetLocalPositionAndRotation(AxisPoint(depth), TubeRoll(angle));
    engine::GameObject& bar = scene.CreateGameObject("Part0", &pivot.transform());
    bar.SetTag(std::string(game::Tags::Barrier));
    bar.transform().SetLocalPosition(TubePoint(0.0f, 0.0f, kBarFromAxis));
    auto& trigger = bar.AddComponent<engine::BoxCollider>();
    trigger.SetIsTrigger(true);
    trigger.SetSize(kBarSize);
    auto& renderer = bar.AddComponent<engine::MeshRenderer>();
    renderer.mesh = mesh;
    renderer.SetSharedMaterials({body, glow});
    pivot.AddComponent<game::MoveBarrier>().speedRotate = kBarTurn;
}

}  // namespace

float ReferencePathAngle(float seconds) {
    // At 25 units per second, depth 62.5 is reached after 2.5 s, a quarter of the period, where
    // the angle is 90; at depth 187.5 it is -90.
    return kPathSwing * std::sin(2.0f * kPi * seconds / kPathPeriod);
}

ReferenceLevelSize ReferenceSizeAt(int scale) {
    return {120 * scale, 200 * scale, 40 * scale, 20 * scale, 30 * scale};
}

LevelData ReferenceLevelData(int scale) {
    if (scale < 1) throw std::invalid_argument("the reference level's scale must be at least 1");
    const ReferenceLevelSize size = ReferenceSizeAt(scale);
    const float length = kReferenceLength * static_cast<float>(scale);
    const auto pathAngle = [](float depth) { return ReferencePathAngle(depth / kReferenceSpeed); };
    LevelData level;
    level.name = "Reference";
    level.title = "Reference";
    // The length is a whole multiple of 100, so the last segment ends exactly at the tube's end:
    // at scale 1, ten segments start at 0 to 900.
    for (float depth = 0.0f; depth < length; depth += kSegmentLength) {
        TubeSegmentData segment;
        segment.length = kSegmentLength;
        segment.paletteName = "violet";
        segment.palette = {{0.55f, 0.2f, 1.0f, 1.0f}};
        segment.depth = depth;
        level.tube.push_back(segment);
    }
    // The ride ends at the tube's end; the finish lies beyond it.
    level.finish.depth = length + 10.0f;
    level.finishCamera.position = {0.0f, -2.5f, -(length + 20.0f)};
    level.finishPlayer.position = {0.0f, -5.0f, -(length + 15.0f)};
    for (int k = 0; k < size.coins; ++k) {
        const float depth = Spread(k, size.coins, 10.0f, 10.0f, length);
        const float opposite = k % 4 == 3 ? 180.0f : 0.0f;
        level.coins.push_back({CoinKind::Single, depth, pathAngle(depth) + opposite, 1, 0.0f, 0.0f});
    }
    for (int k = 0; k < size.walls; ++k) {
        const float depth = Spread(k, size.walls, 25.0f, 25.0f, length);
        level.walls.push_back({depth, pathAngle(depth), 6.0f, 3.0f});
    }
    for (int k = 0; k < size.strips; ++k) {
        NeonStripData strip;
        strip.depth = 25.0f + 50.0f * static_cast<float>(k);
        // The angles 36, 108, 180, 252 and 324 repeat every five strips.
        strip.angle = std::fmod(36.0f + 72.0f * static_cast<float>(k), 360.0f);
        level.neons.push_back(strip);
    }
    PipeDice dice;
    for (int k = 0; k < size.pipes; ++k) {
        DecorationData pipe;
        pipe.depth = Spread(k, size.pipes, 15.0f, 15.0f, length);
        // Each pipe takes two draws, angle first and then colour; an extra draw or another order
        // would change the pipes after it. The remainder gives 0 to 359.9 degrees in tenths.
        pipe.angle = static_cast<float>(dice.Next() % 3600u) * 0.1f;
        pipe.color = kPipePalette[dice.Next() % 5u];
        level.decorations.push_back(pipe);
    }
    return level;
}

engine::GameObject& BuildReferenceLevel(engine::Scene& scene, const SceneAssets& assets, int scale) {
    // A scale below 1 throws here, before anything is added to the scene.
    auto level = std::make_shared<const LevelData>(ReferenceLevelData(scale));
    const int bars = ReferenceSizeAt(scale).bars;
    // Read before the move below, which leaves `level` null.
    const float length = level->TubeLength();
    engine::GameObject& root = scene.Instantiate(MakeLevelTemplate(std::move(level), assets));
    const auto mesh = ObstaclePartMesh(kBarSize);
    const auto body = ObstacleMaterial();
    const auto glow = ObstacleGlowMaterial();
    for (int i = 0; i < bars; ++i) {
        const float angle = std::fmod(static_cast<float>(i) * kGoldenTurn, 360.0f);
        BuildBar(scene, root.transform(), Spread(i, bars, 50.0f, 50.0f, length), angle, mesh, body, glow);
    }
    return root;
}

}  // namespace content
