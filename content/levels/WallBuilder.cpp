/*
 * Stands a smashable wall on the tube's inner side: a parent placed and rolled to the wall's
 * angle, and a glass child whose trigger and mesh share one size.
 */
#include "content/effects/WallParts.h"
#include "content/levels/LevelLooks.h"
#include "content/levels/LevelObjects.h"
#include "content/levels/LevelPlacement.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Tags.h"

namespace content {

namespace {
constexpr float kWallThickness = 0.5f;
}  // namespace

engine::GameObject& BuildWall(LevelBuild& build, const WallData& wall) {
    const float radius = build.level.RadiusAt(wall.depth);
    engine::GameObject& object = build.scene.CreateGameObject("DestructionBarrier", &build.root);
    // The centre lies half the height in from the tube's radius, so the lower edge meets it:
    // radius 6 and height 3 give a centre 4.5 from the axis, reaching from 3 to 6.
    object.transform().SetLocalPositionAndRotation(
        TubePoint(wall.depth, wall.angle, radius - wall.height * 0.5f), TubeRoll(wall.angle));
    // The glass panel is what the bullet hits and what dissolves; the wall object itself carries the zone
    // that fires it.
    const engine::Vector3 size{wall.width, wall.height, kWallThickness};
    engine::GameObject& panel = build.scene.CreateGameObject("Panel", &object.transform());
    panel.SetTag(std::string(game::Tags::DestructionBarrier));
    auto& trigger = panel.AddComponent<engine::BoxCollider>();
    trigger.SetIsTrigger(true);
    trigger.SetSize(size);
    auto& glass = panel.AddComponent<engine::MeshRenderer>(build.looks.GlassPanel(size), build.looks.wall);
    // Comes last because it takes the finished glass renderer.
    ArmWall(build.scene, object, glass, radius, build.assets.dependencyContainer);
    return object;
}

}  // namespace content
