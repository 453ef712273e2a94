#pragma once
// The game's rotation conventions, written once.
// Euler angles are degrees and rotate about z, then x, then y: q = qy * qx * qz. Read back, each angle is in
// [0, 360). Angles are in the left-handed frame of the game's data, which shares its matrices with GLM's: a
// positive turn about y takes +z (forward) towards +x (right), a positive turn about x takes +z towards -y.

#include "engine/math/Vector.h"

namespace engine {

// Rotation from Euler angles in degrees (z, then x, then y).
Quaternion EulerToQuaternion(const Vector3& degrees);

// Euler angles in degrees, each in [0, 360), of a rotation; EulerToQuaternion of the result gives it back.
Vector3 QuaternionToEuler(const Quaternion& q);

// Rotation of `degrees` about `axis` (need not be normalised; a zero axis gives the identity).
Quaternion AngleAxis(float degrees, const Vector3& axis);

// Normalised linear interpolation the shorter way (flips the sign of `b` when the two are more than 180°
// apart).
Quaternion NlerpShortest(const Quaternion& a, const Quaternion& b, float t);

// Spherical interpolation the shortest way.
Quaternion SlerpShortest(const Quaternion& a, const Quaternion& b, float t);

// Angle in degrees between two rotations, in [0, 180].
float AngleBetween(const Quaternion& a, const Quaternion& b);

// Rotation whose forward (+z) looks along `forward` with `up` as close to its up as possible.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vectors::up);

}  // namespace engine
