#pragma once
// The feel of a run: the values the scene gives the rider and the camera rig, each with why it was chosen.
// Distances are world units; the tube's radius is 6.

namespace content::tuning {

// Cruising speed, units per second: a 1,000-unit level takes about 40 s, and obstacles 70 units apart come
// every 3 s, time enough to see one and steer around it. The level generator (tools/levelgen) times the
// shipped levels for this speed, and the steering bot and the scenario tests are proven at it.
inline constexpr float kCruiseSpeed = 24.0f;
// Degrees of roll per pixel of sideways finger movement: a drag across a 1,080-pixel-wide screen rolls the
// rider half a turn (180 / 1080), so any point of the tube is one thumb stroke away.
inline constexpr float kSensitivity = 180.0f / 1080.0f;
// Share of the remaining roll closed per frame: most of a finger movement shows in the frame that reads it,
// and the rest follows within three frames instead of snapping.
inline constexpr float kRollFollow = 0.6f;
// Board yaw while the finger moves, degrees: readable at phone size without looking like a spin-out.
inline constexpr float kBoardTilt = 18.0f;
// Share of the remaining board yaw closed per frame: the tilt settles in about a tenth of a second, and
// straightens twice as fast.
inline constexpr float kBoardTiltFollow = 0.35f;
// Strength of the ragdoll push (scaled by the frame time): flings the body a few metres ahead, the limbs
// trailing, without tearing at the joints.
inline constexpr float kDestructionForce = 1500.0f;

// Camera follow rates, per second: the position trails a little (the speed reads on screen), the rotation
// keeps up with the roll so that the tube's floor stays under the rider.
inline constexpr float kCameraFollow = 8.0f;
inline constexpr float kCameraFollowRotation = 12.0f;
// Vertical field of view, degrees: on a portrait screen this keeps the whole width of the tube in sight.
inline constexpr float kFieldOfView = 75.0f;

// Where the rider rides: the board 5 units from the tube's axis, 1 above the wall; the camera's follow point
// behind and above it, pitched down at the board.
inline constexpr float kBoardDepth = 5.0f;
inline constexpr float kCameraAbove = 2.4f;  // from the board towards the axis
inline constexpr float kCameraBehind = 6.0f;
inline constexpr float kCameraPitch = 6.0f;

}  // namespace content::tuning
