#pragma once
// How a coin looks: a thick gold disc facing along the tube (+z) with a raised rim and a raised star on both
// faces, so that it still reads as a coin when it flashes past edge-on while it spins about its up axis.

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace content {

// Radius 0.5 (the coin trigger's 0.6 covers it), one sub-mesh; a coarser rim far off.
std::shared_ptr<engine::Mesh> CoinMesh();
// Bright, slightly glowing gold.
std::shared_ptr<engine::Material> CoinMaterial();

}  // namespace content
