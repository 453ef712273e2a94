/*
 * Holds the bind pose as a table of parent links and local offsets, and derives positions and name
 * paths by walking from a bone up to the hips.
 */
#include "content/rider/RiderSkeleton.h"

namespace content {

namespace {

using engine::Vector3;

// The arms hang 60 degrees out from the body; the legs stand 12 degrees apart.
const Vector3 kArmL = Vector3(-0.866f, -0.5f, 0.0f);
const Vector3 kArmR = Vector3(0.866f, -0.5f, 0.0f);
// Each leg leans 12 degrees from straight down (sin 12 = 0.208, cos 12 = 0.978).
const Vector3 kLegL = Vector3(-0.208f, -0.978f, 0.0f);
const Vector3 kLegR = Vector3(0.208f, -0.978f, 0.0f);

constexpr int kHips = 0, kChest = 2, kNeck = 3;

}  // namespace

// Row order must match RiderBone, since the enum value is the index. Parents stand before their
// children, which lets BuildRiderBody create the bones in a single pass.
const std::array<RiderBonePlan, kRiderBoneCount>& RiderBones() {
    static const std::array<RiderBonePlan, kRiderBoneCount> bones = {{
        {"Hips", -1, Vector3(0.0f, 0.98f, 0.0f)},
        {"Spine", kHips, Vector3(0.0f, 0.12f, 0.0f)},
        {"Chest", 1, Vector3(0.0f, 0.2f, 0.0f)},
        {"Neck", kChest, Vector3(0.0f, 0.24f, 0.0f)},
        {"Head", kNeck, Vector3(0.0f, 0.09f, 0.0f)},
        {"UpperArmL", kChest, Vector3(-0.19f, 0.19f, 0.0f)},
        {"ForearmL", 5, kArmL * 0.28f},
        {"HandL", 6, kArmL * 0.25f},
        {"UpperArmR", kChest, Vector3(0.19f, 0.19f, 0.0f)},
        {"ForearmR", 8, kArmR * 0.28f},
        {"HandR", 9, kArmR * 0.25f},
        {"ThighL", kHips, Vector3(-0.1f, -0.05f, 0.0f)},
        {"ShinL", 11, kLegL * 0.45f},
        {"ThighR", kHips, Vector3(0.1f, -0.05f, 0.0f)},
        {"ShinR", 13, kLegR * 0.45f},
    }};
    return bones;
}

// Adding offsets is enough because no bone is rotated in the bind pose. The chest, for example, is
// at 0.2 + 0.12 + 0.98 = 1.30 up.
engine::Vector3 BindPosition(RiderBone bone) {
    Vector3 p(0.0f);
    for (int i = static_cast<int>(bone); i >= 0; i = RiderBones()[static_cast<std::size_t>(i)].parent)
        p += RiderBones()[static_cast<std::size_t>(i)].local;
    return p;
}

// Each step up puts the parent's name in front, so the path reads from the hips down.
std::string BonePath(RiderBone bone) {
    std::string path;
    for (int i = static_cast<int>(bone); i >= 0; i = RiderBones()[static_cast<std::size_t>(i)].parent)
        path = std::string(RiderBones()[static_cast<std::size_t>(i)].name) + (path.empty() ? "" : "/" + path);
    return path;
}

}  // namespace content
