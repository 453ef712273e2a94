#include <cmath>
#include <vector>

#include "content/levels/LevelLooks.h"
#include "content/levels/LevelObjects.h"
#include "content/levels/LevelPlacement.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Tags.h"
#include "game/gameplay/MoveBarrier.h"

namespace content {

namespace {

// One box of an obstacle in its pivot's frame (the pivot sits on the axis, rolled by the obstacle's angle).
struct Part {
    engine::Vector3 position;
    float roll;
    engine::Vector3 size;
};

// The boxes of each shape; everything the rider can touch is one of them.
std::vector<Part> PartsOf(const ObstacleData& o, float radius) {
    const float t = o.thickness;
    const float across = 2.0f * radius - 0.2f;  // clear of the wall, so the bar reads as inside the tube
    std::vector<Part> parts;
    switch (o.shape) {
        case ObstacleShape::Bar:
            parts.push_back({{0.0f, 0.0f, 0.0f}, 0.0f, {t, across, t}});
            break;
        case ObstacleShape::Cross:
            parts.push_back({{0.0f, 0.0f, 0.0f}, 0.0f, {t, across, t}});
            parts.push_back({{0.0f, 0.0f, 0.0f}, 90.0f, {t, across, t}});
            break;
        case ObstacleShape::Blades:
            for (int i = 0; i < o.count; ++i) {
                const float a = 360.0f * static_cast<float>(i) / static_cast<float>(o.count);
                parts.push_back({TubePoint(0.0f, a, radius - o.length * 0.5f), a, {t, o.length, t}});
            }
            break;
        case ObstacleShape::Ring: {
            // The closed part of the ring, from one edge of the gap (centred on angle 0) round to the other,
            // in pieces of at most 20 degrees whose chords overlap a little.
            const float closed = 360.0f - o.gap;
            const int pieces = static_cast<int>(std::ceil(closed / 20.0f));
            const float step = closed / static_cast<float>(pieces);
            const float middle = radius - o.length * 0.5f;
            const float chord = 2.0f * middle * std::tan(step * 0.5f * 3.14159265f / 180.0f) + 0.05f;
            for (int i = 0; i < pieces; ++i) {
                const float a = o.gap * 0.5f + step * (static_cast<float>(i) + 0.5f);
                parts.push_back({TubePoint(0.0f, a, middle), a, {chord, o.length, t}});
            }
            break;
        }
    }
    return parts;
}

}  // namespace

engine::GameObject& BuildObstacle(LevelBuild& build, const ObstacleData& obstacle) {
    engine::GameObject& pivot = build.scene.CreateGameObject("Obstacle", &build.root);
    pivot.transform().SetLocalPositionAndRotation(AxisPoint(obstacle.depth), TubeRoll(obstacle.angle));
    int index = 0;
    for (const Part& part : PartsOf(obstacle, build.level.RadiusAt(obstacle.depth))) {
        engine::GameObject& piece =
            build.scene.CreateGameObject("Part" + std::to_string(index++), &pivot.transform());
        piece.SetTag(std::string(game::Tags::Barrier));
        piece.transform().SetLocalPositionAndRotation(part.position, TubeRoll(part.roll));
        auto& trigger = piece.AddComponent<engine::BoxCollider>();
        trigger.SetIsTrigger(true);
        trigger.SetSize(part.size);
        auto& renderer = piece.AddComponent<engine::MeshRenderer>();
        renderer.mesh = build.looks.ObstaclePart(part.size);
        renderer.SetSharedMaterials({build.looks.obstacle, build.looks.obstacleGlow});
    }
    auto& turning = pivot.AddComponent<game::MoveBarrier>();
    turning.speedRotate = obstacle.speedRotate;
    turning.customDirection = obstacle.customDirection;
    turning.direction = obstacle.direction;
    return pivot;
}

}  // namespace content
