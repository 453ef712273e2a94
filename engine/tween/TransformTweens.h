#pragma once
// Tween shortcuts for transforms. Each sets the transform as the tween's target, so the tween stops when
// the object is destroyed and Tweens::Complete/Kill(transform) find it. Rotations go the shortest way
// (slerp from the rotation at the start to the end rotation); Euler angles are degrees (z, then x, then y).

#include "engine/math/Vector.h"
#include "engine/tween/Shake.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

Tween DoMove(Transform& transform, const Vector3& worldPosition, float duration);
Tween DoLocalMove(Transform& transform, const Vector3& localPosition, float duration);
Tween DoRotate(Transform& transform, const Vector3& worldEulerAngles, float duration);
Tween DoLocalRotate(Transform& transform, const Vector3& localEulerAngles, float duration);
Tween DoRotateQuaternion(Transform& transform, const Quaternion& worldRotation, float duration);
Tween DoLocalRotateQuaternion(Transform& transform, const Quaternion& localRotation, float duration);
Tween DoScale(Transform& transform, const Vector3& localScale, float duration);

// Shakes of the local rotation (strength in degrees per axis) and of the local position (units per axis);
// the transform comes back to where it was when the shake started.
Tween DoShakeRotation(Transform& transform, float duration, const Vector3& strength, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
Tween DoShakePosition(Transform& transform, float duration, const Vector3& strength, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);

}  // namespace engine
