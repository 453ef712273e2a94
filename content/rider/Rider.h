#pragma once
// The rider and the camera rig as the game's scene puts them together.
//
// The rider: a root on the tube's axis (tag "Player", the trigger that meets barriers and the finish), and
// below it the board 5 units out towards the wall (the board switcher on it, so the board's model rides
// there), the camera's follow point behind and above the board, the wake trail and the speed lines. The
// body is a free object (the level places it), with its animator and ragdoll. The rider rolls about the
// axis, so the board, the body and the camera's follow point sweep around the tube together.
//
// The camera rig: the camera controller on the scene's camera, with the lens and follow rates of the
// tuning file.

#include "content/SceneAssets.h"
#include "engine/core/Scene.h"
#include "game/gameplay/CameraController.h"
#include "game/gameplay/PlayerController.h"

namespace content {

// Builds the rider, and gives the store's boards their models. Throws std::runtime_error when an animation
// clip cannot be read.
game::PlayerController& BuildRider(engine::Scene& scene, const SceneAssets& assets);

// Puts the camera rig on `assets.mainCamera`'s object.
game::CameraController& BuildCameraRig(const SceneAssets& assets);

}  // namespace content
