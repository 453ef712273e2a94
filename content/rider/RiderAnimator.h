#pragma once
// The rider's animator controller: the clips read from content/rider/clips/*.json and the states they play.
//   stand (default, on the menu) → board_idle while "board_idle" is set;
//   board_idle ↔ lean_left / lean_right by "incline" (1 towards the left of the screen, 2 towards the right);
//   any of those → jump_exit when "jump_exit" is set, then dance once the hop has played and "dance" is set.
// A rebind returns to stand.

#include <memory>
#include <string>

#include "engine/anim/AnimatorController.h"

namespace content {

// Where the clip files are.
std::string RiderClipDirectory();

// Reads the clips and builds the controller. A missing or malformed clip file throws std::runtime_error
// with a message naming the file and the field.
std::shared_ptr<const engine::AnimatorController> LoadRiderAnimator(
    const std::string& directory = RiderClipDirectory());

}  // namespace content
