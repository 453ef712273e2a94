#pragma once
// The rider's skeleton: fifteen bones in a tree below the animator's object, in the bind pose (standing,
// arms down and out, feet apart). The character faces its own +z with +x on its right; every bone's bind
// rotation is the identity, so a clip's rotations turn bones about the character's own axes.

#include <array>
#include <string>

#include "engine/math/Vector.h"

namespace content {

enum class RiderBone {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    UpperArmL,
    ForearmL,
    HandL,
    UpperArmR,
    ForearmR,
    HandR,
    ThighL,
    ShinL,
    ThighR,
    ShinR,
};
inline constexpr int kRiderBoneCount = 15;

struct RiderBonePlan {
    const char* name;
    int parent;             // index of the parent bone, or -1 for the hips (below the animator's object)
    engine::Vector3 local;  // bind position relative to the parent
};

const std::array<RiderBonePlan, kRiderBoneCount>& RiderBones();

inline const RiderBonePlan& Plan(RiderBone bone) {
    return RiderBones()[static_cast<std::size_t>(bone)];
}

// The bone's bind position relative to the animator's object.
engine::Vector3 BindPosition(RiderBone bone);

// The path of names from below the animator's object to the bone ("Hips/Spine/Chest"), as clips name it.
std::string BonePath(RiderBone bone);

}  // namespace content
