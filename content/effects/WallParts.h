#pragma once
// The parts that make a smashable wall: a glowing glass panel that burns away from a noisy edge when it
// dissolves, and the bullet the wall fires at itself (a hot sphere with a trail and a spray of sparks).
// ArmWall puts them together on a wall object the way the game expects.

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "game/core/DependencyContainer.h"
#include "game/gameplay/DestructionBarrier.h"

namespace engine {
class MeshRenderer;
}

namespace content {

// Translucent, lit glass with a bright rim; its dissolve edge burns in `edge`.
std::shared_ptr<engine::Material> GlassMaterial(const engine::Color& tint, const engine::Color& edge);

// The bullet, switched on by its wall when it fires; its child "Sphere" is the visible part.
engine::GameObject& BuildBullet(engine::Scene& scene, engine::Transform& parent,
                                game::DependencyContainer* run);

// How far ahead of its panel, along the way the rider comes, a wall fires.
inline constexpr float kWallFiringDistance = 24.0f;

// Makes `wall`, a child of the level's root placed at its panel's centre, a smashable wall: a trigger zone
// across the whole tube reaching kWallFiringDistance toward +z (the rider rides toward -z), the
// DestructionBarrier wired to the panel renderer (on a child tagged "DestructionBarrier", centred on the
// wall) and a bullet of its own that flies to the panel's centre.
game::DestructionBarrier& ArmWall(engine::Scene& scene, engine::GameObject& wall, engine::MeshRenderer& panel,
                                  float tubeRadius, game::DependencyContainer* run);

}  // namespace content
