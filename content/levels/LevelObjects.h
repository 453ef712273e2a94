#pragma once
// The builders of a level's objects, one per kind. Each makes its object under the level's root with its
// pose, tag, collider or trigger, and a plain procedural mesh matching the collider, and returns it; the
// behaviour components of each kind join here as well. LevelBuilder calls them in file order.

#include <memory>

#include "content/SceneAssets.h"
#include "content/levels/LevelData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace content {

class LevelLooks;

// What every builder of one level copy shares.
struct LevelBuild {
    engine::Scene& scene;
    // The level's root; every object goes under it.
    engine::Transform& root;
    const LevelData& level;
    const SceneAssets& assets;
    LevelLooks& looks;
};

engine::GameObject& BuildTubeSegment(LevelBuild& build, const TubeSegmentData& segment);
// The spawn point: on the axis, rolled by its angle, facing +z (the rider rides toward -z).
engine::GameObject& BuildSpawnPoint(LevelBuild& build, const SpawnData& spawn);
// The finish trigger across the tube, tagged "Finish", with its gate.
engine::GameObject& BuildFinish(LevelBuild& build, const FinishData& finish);
// An empty anchor at a pose (the finish camera, the rider's finish point).
engine::GameObject& BuildAnchor(LevelBuild& build, const char* name, const PoseData& pose);
// A turning obstacle: a pivot on the axis that turns, with its parts tagged "Barrier".
engine::GameObject& BuildObstacle(LevelBuild& build, const ObstacleData& obstacle);
// A smashable wall: its glass "Panel" tagged "DestructionBarrier", and the zone ahead of it that fires it.
engine::GameObject& BuildWall(LevelBuild& build, const WallData& wall);
// One coin: a trigger with the spinning coin body as its child.
engine::GameObject& BuildCoin(LevelBuild& build, const CoinPlacement& coin);
engine::GameObject& BuildReactionTrigger(LevelBuild& build, const ReactionData& reaction);
engine::GameObject& BuildNeonStrip(LevelBuild& build, const NeonStripData& neon);
engine::GameObject& BuildDecoration(LevelBuild& build, const DecorationData& decoration);

}  // namespace content
