#pragma once
// A studio for looking at the rider: a dark backdrop, a key light and a camera on the rider's body and board,
// for screenshots of the body, the boards and the animations outside a level.

#include <string>

#include "engine/core/Scene.h"

namespace content {

struct RiderShowcaseOptions {
    int board = 0;      // catalogue index of the board under the rider
    std::string state;  // animator state to show: stand, board_idle, lean_left, lean_right, jump_exit, dance
    float cameraYaw = 80;  // degrees around the rider (80: three-quarters from the front)
};

void BuildRiderShowcase(engine::Scene& scene, const RiderShowcaseOptions& options);

}  // namespace content
