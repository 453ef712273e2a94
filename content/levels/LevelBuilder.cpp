/*
 * Wraps a level's data in a prefab whose callback builds the whole level anew for each
 * instantiation. A run first makes the root with its controller and window, then the tube, then
 * the anchors whose transforms the controller keeps, and last the objects along the ride. The
 * builders all receive the same LevelBuild, which carries the scene, the root, the data, the
 * assets and one set of looks.
 */
#include "content/levels/LevelBuilder.h"

#include <algorithm>

#include "content/levels/LevelLooks.h"
#include "content/levels/LevelObjects.h"
#include "content/levels/LevelPlacement.h"
#include "engine/render/Camera.h"
#include "game/core/LevelController.h"
#include "game/gameplay/LevelWindow.h"

namespace content {

namespace {

// Every object is made before the level object's creation step, so its anchors are set when it runs.
engine::GameObject& BuildLevel(engine::Scene& scene, engine::Transform* parent, const LevelData& level,
                               const SceneAssets& assets) {
    engine::GameObject& root = scene.CreateGameObject("Level " + level.name, parent);
    auto& controller = root.AddComponent<game::LevelController>();
    controller.dependencyContainerSO = assets.dependencyContainer;
    auto& window = root.AddComponent<game::LevelWindow>();
    window.dependencyContainerSO = assets.dependencyContainer;
    // Takes the widest outer radius of the tube, wall included; the width the component starts
    // with stays if it is larger.
    for (const TubeSegmentData& segment : level.tube)
        window.width = std::max(window.width, segment.radius + kTubeWall);
    // Without a main camera the window keeps its own defaults for both fields.
    if (assets.mainCamera) {
        window.visible = assets.mainCamera->farClipPlane;
        window.viewer = assets.mainCamera->transform();
    }

    // Local to this call: its meshes and materials are shared pointers, so they live on only where
    // something built here holds them.
    LevelLooks looks;
    LevelBuild build{scene, root.transform(), level, assets, looks};
    for (const TubeSegmentData& segment : level.tube) BuildTubeSegment(build, segment);
    controller.playerSpawnPoint = BuildSpawnPoint(build, level.spawn).transform();
    controller.finishTrigger = BuildFinish(build, level.finish).transform();
    controller.finishCameraPosition =
        BuildAnchor(build, "FinishCameraPosition", level.finishCamera).transform();
    controller.finishPlayerPoint = BuildAnchor(build, "FinishPlayerPoint", level.finishPlayer).transform();
    for (const ObstacleData& obstacle : level.obstacles) BuildObstacle(build, obstacle);
    for (const WallData& wall : level.walls) BuildWall(build, wall);
    for (const CoinPlacement& coin : level.CoinPlacements()) BuildCoin(build, coin);
    for (const ReactionData& reaction : level.reactions) BuildReactionTrigger(build, reaction);
    for (const NeonStripData& neon : level.neons) BuildNeonStrip(build, neon);
    for (const DecorationData& decoration : level.decorations) BuildDecoration(build, decoration);
    return root;
}

}  // namespace

engine::Prefab MakeLevelTemplate(std::shared_ptr<const LevelData> level, const SceneAssets& assets) {
    // Read before `level` is moved into the callback below, which leaves the parameter null.
    const std::string name = "Level " + level->name;
    return engine::Prefab(name,
                          [level = std::move(level), assets](engine::Scene& scene, engine::Transform* parent)
                              -> engine::GameObject& { return BuildLevel(scene, parent, *level, assets); });
}

}  // namespace content
