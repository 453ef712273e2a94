#pragma once
// The rider's body as one smooth skinned mesh on the fifteen-bone skeleton (RiderSkeleton.h), in the space of
// the animator's object in the bind pose: sub-mesh 0 the suit (vertex-coloured), sub-mesh 1 its glowing trim
// and visor.

#include <memory>

#include "engine/render/Mesh.h"

namespace content {

std::shared_ptr<engine::Mesh> BuildRiderMesh();

}  // namespace content
