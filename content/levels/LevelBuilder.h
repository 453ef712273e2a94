#pragma once
// Turns a level's data into a level template: a prefab whose root carries the level object (LevelController)
// with its anchors, and under it every object of the level, made by the builders of LevelObjects.h.

#include <memory>

#include "content/SceneAssets.h"
#include "content/levels/LevelData.h"
#include "engine/core/Prefab.h"

namespace content {

// A prefab named "Level <name>" that builds `level` under the parent it is instantiated with, at the parent's
// origin. `assets` is copied: its pointers must outlive the scene.
engine::Prefab MakeLevelTemplate(std::shared_ptr<const LevelData> level, const SceneAssets& assets);

}  // namespace content
