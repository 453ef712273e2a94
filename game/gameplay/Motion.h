#pragma once
// The maths of the rider's steering, roll, board tilt and advance, and of the camera's follow: pure
// functions of numbers, so that each rule can be checked with numbers. The components read input and time
// and call these.

#include "engine/math/Vector.h"

namespace game::motion {

// What one frame of finger input does to the steering.
struct Steering {
    float horizontal = 0.0f;    // the accumulated roll angle in degrees after this frame (never clamped)
    int direction = 0;          // -1, 0 or +1: the sign of this frame's sideways movement
    bool hideTutorial = false;  // the movement was large enough to hide the tutorial hand
};

// Sideways movements of this many pixels or less (either way) do not count as a gesture for the tutorial.
inline constexpr float kTutorialDeadZone = 0.05f;

// `touching`: a finger is down; `dx`: the first touch's sideways movement since the last frame, in pixels
// (positive to the right). No touch keeps the angle and gives direction 0.
Steering Steer(float horizontal, bool touching, float dx, float sensitivity, bool tutorialShown);

// The roll the rider turns toward: -horizontal degrees about the world z axis.
engine::Quaternion RollTarget(float horizontal);

// Normalised linear interpolation the shorter way with the factor clamped to [0, 1]: the step the rider's
// roll, the board's tilt and the camera's turn take each frame.
engine::Quaternion StepToward(const engine::Quaternion& current, const engine::Quaternion& target,
                              float factor);

// The board's tilt for a steering direction: the local yaw it turns to, the fraction of the remaining turn
// closed per frame (twice as fast back to straight), and the animator's "incline" value.
struct BoardTilt {
    float yaw = 0.0f;
    float factor = 0.0f;
    int incline = 0;
};
BoardTilt TiltFor(int direction, float maxAngleRotate, float rotateSpeedZedAvavo);

// The board's local rotation after one frame of tilting from `current` (its local Euler angles keep their x
// and z).
engine::Quaternion TiltBoard(const engine::Quaternion& current, const BoardTilt& tilt);

// The rider's position after advancing `seconds` at `speed` along its negative forward axis.
engine::Vector3 Advance(const engine::Vector3& position, const engine::Vector3& forward, float speed,
                        float seconds);

// The camera's pose after one frame of following a target: each closes rate × dt (clamped to 1) of the gap.
engine::Vector3 FollowPosition(const engine::Vector3& current, const engine::Vector3& target, float rate,
                               float dt);
engine::Quaternion FollowRotation(const engine::Quaternion& current, const engine::Quaternion& target,
                                  float rate, float dt);

}  // namespace game::motion
