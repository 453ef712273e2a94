/*
 * Places a trigger box across the tube at one depth, with a visible ring and the component that
 * reacts. All three share one object centred on the axis.
 */
#include "content/levels/LevelLooks.h"
#include "content/levels/LevelObjects.h"
#include "content/levels/LevelPlacement.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/gameplay/ReactionTrigger.h"

namespace content {

engine::GameObject& BuildReactionTrigger(LevelBuild& build, const ReactionData& reaction) {
    const float radius = build.level.RadiusAt(reaction.depth);
    engine::GameObject& object = build.scene.CreateGameObject("ReactionTrigger", &build.root);
    object.transform().SetLocalPosition(AxisPoint(reaction.depth));
    auto& trigger = object.AddComponent<engine::BoxCollider>();
    trigger.SetIsTrigger(true);
    // The square box encloses the round section, so a rider at any angle passes through it: radius
    // 6 gives 12 by 12, one unit deep.
    trigger.SetSize({2.0f * radius, 2.0f * radius, 1.0f});
    // A faint ring on the wall marks the trigger's edge.
    object.AddComponent<engine::MeshRenderer>(engine::MeshBuilder::Torus(radius - 0.1f, 0.05f, 48, 6),
                                              build.looks.reactionRing);
    object.AddComponent<game::ReactionTrigger>().dependencyContainerSO = build.assets.dependencyContainer;
    return object;
}

}  // namespace content
