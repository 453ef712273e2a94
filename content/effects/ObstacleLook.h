#pragma once
// How the parts of a turning obstacle look: a glossy, hot red body filling the part's collider box, with a
// glowing strip on each of its two faces along the tube (the faces the rider rides at), so that an obstacle
// is drawn exactly where it blocks and reads as dangerous from far down the tube.

#include <memory>

#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace content {

// A part of `size` (its collider box, centred): sub-mesh 0 the body, 1 the strips; nothing outside the box.
// Far off it is drawn with bevelled edges in place of rounded ones.
std::shared_ptr<engine::Mesh> ObstaclePartMesh(const engine::Vector3& size);
// The body's material and the strips' (shared by every part of a level copy).
std::shared_ptr<engine::Material> ObstacleMaterial();
std::shared_ptr<engine::Material> ObstacleGlowMaterial();

}  // namespace content
