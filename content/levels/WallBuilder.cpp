#include "content/levels/LevelLooks.h"
#include "content/levels/LevelObjects.h"
#include "content/levels/LevelPlacement.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Tags.h"

namespace content {

namespace {
constexpr float kWallThickness = 0.5f;
}

engine::GameObject& BuildWall(LevelBuild& build, const WallData& wall) {
    const float radius = build.level.RadiusAt(wall.depth);
    engine::GameObject& object = build.scene.CreateGameObject("DestructionBarrier", &build.root);
    object.SetTag(std::string(game::Tags::DestructionBarrier));
    object.transform().SetLocalPositionAndRotation(
        TubePoint(wall.depth, wall.angle, radius - wall.height * 0.5f), TubeRoll(wall.angle));
    const engine::Vector3 size{wall.width, wall.height, kWallThickness};
    auto& trigger = object.AddComponent<engine::BoxCollider>();
    trigger.SetIsTrigger(true);
    trigger.SetSize(size);
    object.AddComponent<engine::MeshRenderer>(engine::MeshBuilder::Box(size), build.looks.wall);
    return object;
}

}  // namespace content
