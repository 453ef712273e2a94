#pragma once
// How much room an obstacle leaves the rider, measured on its built colliders.

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/levels/LevelPlacement.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"

namespace testing_support {

// Whether the rider's board, at the ride radius and `angle` around the tube, touches a part of the obstacle
// as it stands; the rider's trigger counts as a 1-unit box around the board.
inline bool IsBlocked(const engine::GameObject& obstacle, float angle) {
    const engine::Vector3 board = obstacle.transform().parent()->TransformPoint(
        content::TubePoint(-obstacle.transform().localPosition().z, angle, content::kRideRadius));
    for (engine::BoxCollider* part : obstacle.GetComponentsInChildren<engine::BoxCollider>(true)) {
        const engine::Vector3 half = part->size() * 0.5f + engine::Vector3(0.5f);
        const engine::Vector3 local = part->transform().InverseTransformPoint(board);
        if (std::abs(local.x) <= half.x && std::abs(local.y) <= half.y && std::abs(local.z) <= half.z)
            return true;
    }
    return false;
}

// The widest arc (degrees) around the tube where the rider's board is not blocked.
inline float WidestFreeArc(const engine::GameObject& obstacle) {
    int best = 0, run = 0;
    for (int i = 0; i < 720; ++i) {  // twice round, so an arc across 0 counts whole
        run = IsBlocked(obstacle, static_cast<float>(i % 360)) ? 0 : run + 1;
        best = std::max(best, std::min(run, 360));
    }
    return static_cast<float>(best);
}

}  // namespace testing_support
