#pragma once
// The rider's body: a root rigid body; below it the animator's object ("Armature", the first child) with the
// fifteen bones, and the skinned suit. The ragdoll is a rigid body with a capsule or box on eleven of the
// bones, joined by cone-twist joints (neck, shoulders, waist, hips) and limited hinges (elbows, knees); the
// bones ride kinematic until a fall lets physics move them.

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace content {

struct RiderBody {
    engine::Rigidbody* root = nullptr;
    engine::Animator* animator = nullptr;
    engine::SkinnedMeshRenderer* skin = nullptr;
    std::vector<engine::Transform*> bones;    // by RiderBone
    std::vector<engine::Rigidbody*> ragdoll;  // the bones that have a body, hips first
};

// How the body stands on the board: turned this many degrees from its root's forward, three-quarters on, so
// that a camera behind the board sees the rider's back and shoulder rather than the edge of a sideways
// stance, and a camera in front of a placed body sees its face.
inline constexpr float kRiderStanceYaw = -130.0f;

// Builds the body under `parent`, at its origin, facing the character's own forward turned by `yaw`
// degrees; `glowColor` tints the suit's trim.
RiderBody BuildRiderBody(engine::Scene& scene, engine::Transform* parent, float yaw,
                         const engine::Color& glowColor);

}  // namespace content
