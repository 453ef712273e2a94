#pragma once
// Vectors and quaternions of the engine. GLM does the arithmetic; the game's conventions (left-handed, y up,
// +z forward, Euler order z-x-y) live in engine/math/Euler.h.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

namespace Vectors {
inline constexpr Vector3 zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 forward{0.0f, 0.0f, 1.0f};
}  // namespace Vectors

inline const Quaternion kIdentityRotation{1.0f, 0.0f, 0.0f, 0.0f};

}  // namespace engine
