/*
 * Converts Euler angles, axis-angle pairs and look directions to quaternions, and blends or
 * compares quaternions. The matrix elements read in QuaternionToEuler depend on the product order
 * in EulerToQuaternion, so the two must change together.
 */
#include "engine/math/Euler.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/math/Mathf.h"

namespace engine {

Quaternion EulerToQuaternion(const Vector3& degrees) {
    const Quaternion qx = glm::angleAxis(glm::radians(degrees.x), Vectors::right);
    const Quaternion qy = glm::angleAxis(glm::radians(degrees.y), Vectors::up);
    const Quaternion qz = glm::angleAxis(glm::radians(degrees.z), Vectors::forward);
    return qy * qx * qz;
}

Vector3 QuaternionToEuler(const Quaternion& q) {
    // For M = Ry * Rx * Rz: m12 = -sin x, m02 / m22 give y, m10 / m11 give z (row, column).
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    auto at = [&](int row, int col) { return m[col][row]; };  // GLM is column-major
    // Rounding can push the element slightly past 1, where asin would return NaN.
    const float sinX = Mathf::Clamp(-at(1, 2), -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y;
    float z;
    // Beyond this, x is within about 0.26 degrees of ±90 and the elements read by atan2 here
    // shrink to almost zero.
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        // Gimbal lock: z and y turn about the same axis; put it all in y.
        y = std::atan2(-at(2, 0), at(0, 0));
        // With x 90, y 50 and z 20 the result is y 30 and z 0, the same rotation.
        z = 0.0f;
    }
    // asin and atan2 can return negative angles; -30 degrees becomes 330.
    auto wrap = [](float radians) { return Mathf::Repeat(glm::degrees(radians), 360.0f); };
    return {wrap(x), wrap(y), wrap(z)};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const float length = glm::length(axis);
    if (length < 1e-8f) return kIdentityRotation;
    return glm::angleAxis(glm::radians(degrees), axis / length);
}

Quaternion NlerpShortest(const Quaternion& a, const Quaternion& b, float t) {
    const Quaternion end = glm::dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(Quaternion(a.w + (end.w - a.w) * t, a.x + (end.x - a.x) * t,
                                     a.y + (end.y - a.y) * t, a.z + (end.z - a.z) * t));
}

Quaternion SlerpShortest(const Quaternion& a, const Quaternion& b, float t) {
    const Quaternion end = glm::dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(glm::slerp(a, end, t));
}

float AngleBetween(const Quaternion& a, const Quaternion& b) {
    // The absolute value treats q and -q as one rotation; the cap keeps rounding from taking acos
    // out of its domain.
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return glm::degrees(2.0f * std::acos(d));
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    if (glm::length(forward) < 1e-8f) return kIdentityRotation;
    const Vector3 f = glm::normalize(forward);
    Vector3 r = glm::cross(up, f);
    // An up parallel to forward gives no right vector, so a world axis that is not parallel to f
    // replaces it.
    if (glm::length(r) < 1e-6f) r = glm::cross(std::abs(f.y) < 0.9f ? Vectors::up : Vectors::right, f);
    r = glm::normalize(r);
    const Vector3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);  // columns: where +x, +y, +z go
    return glm::normalize(glm::quat_cast(m));
}

}  // namespace engine
