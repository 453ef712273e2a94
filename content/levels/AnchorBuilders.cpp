/*
 * Places the level's non-scenery markers under its root: where the player starts, where the run
 * ends, and freely posed anchors. Spawn and finish are given by depth along the tube and converted
 * to positions, while an anchor's pose is used directly in the root's frame.
 */
#include "content/levels/LevelLooks.h"
#include "content/levels/LevelObjects.h"
#include "content/levels/LevelPlacement.h"
#include "engine/math/Euler.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Tags.h"

namespace content {

engine::GameObject& BuildSpawnPoint(LevelBuild& build, const SpawnData& spawn) {
    engine::GameObject& object = build.scene.CreateGameObject("PlayerSpawnPoint", &build.root);
    object.transform().SetLocalPositionAndRotation(AxisPoint(spawn.depth), TubeRoll(spawn.angle));
    return object;
}

engine::GameObject& BuildFinish(LevelBuild& build, const FinishData& finish) {
    const float radius = build.level.RadiusAt(finish.depth);
    engine::GameObject& object = build.scene.CreateGameObject("FinishTrigger", &build.root);
    object.SetTag(std::string(game::Tags::Finish));
    // A box is centred on its object, so the object sits half a length in: depth 100 with length 4
    // puts it at 102, and the trigger covers 100 to 104.
    object.transform().SetLocalPosition(AxisPoint(finish.depth + finish.length * 0.5f));
    auto& trigger = object.AddComponent<engine::BoxCollider>();
    trigger.SetIsTrigger(true);
    // The square encloses the tube's circle, so no rider inside can pass around it. The radius is
    // the one at the starting depth.
    trigger.SetSize({2.0f * radius, 2.0f * radius, finish.length});
    // The gate: a glowing band around the wall over the trigger's length.
    object.AddComponent<engine::MeshRenderer>(engine::MeshBuilder::Tube(radius - 0.5f, radius, finish.length),
                                              build.looks.finishGate);
    return object;
}

engine::GameObject& BuildAnchor(LevelBuild& build, const char* name, const PoseData& pose) {
    engine::GameObject& object = build.scene.CreateGameObject(name, &build.root);
    object.transform().SetLocalPositionAndRotation(pose.position, engine::EulerToQuaternion(pose.angles));
    return object;
}

}  // namespace content
