/*
 * Builds the rider's skinned mesh from overlapping limbs, bands and blobs placed at the skeleton's
 * bind positions. The shapes are not welded; at the joints, neighbouring limbs share bone weights
 * so that they bend together. Suit, skin, shoes and helmet go to the Body layer, and the bands and
 * visor go to Glow, which the builder turns into two sub-meshes. A change to the skeleton's
 * offsets moves these shapes too, but their radii are fixed here.
 */
#include "content/rider/RiderMesh.h"

#include "content/rider/RiderSkeleton.h"
#include "content/rider/SkinnedShapeBuilder.h"

namespace content {

namespace {

using engine::Color;
using engine::Vector3;
using Layer = SkinnedShapeBuilder::Layer;
using Skin = SkinnedShapeBuilder::Skin;

// The enum value doubles as the bone's index in RiderBones(), which is the number the vertex
// weights store.
constexpr int B(RiderBone bone) {
    return static_cast<int>(bone);
}
Vector3 P(RiderBone bone) {
    return BindPosition(bone);
}

const Color kSuit(0.16f, 0.18f, 0.3f);
const Color kSuitLight(0.32f, 0.36f, 0.55f);
const Color kSkin(0.93f, 0.72f, 0.58f);
const Color kShoe(0.92f, 0.92f, 0.96f);
const Color kHelmet(0.95f, 0.95f, 1.0f);
const Color kGlow(1.0f, 1.0f, 1.0f);  // tinted by the glow material

// An arm or a leg: upper part, lower part, the hand or foot.
void AddArm(SkinnedShapeBuilder& s, RiderBone upper, RiderBone fore, RiderBone hand) {
    // The hand bone has no child to point at, so the palm continues the forearm's direction, its
    // centre 0.055 past the wrist.
    const Vector3 dir = glm::normalize(P(hand) - P(fore));
    s.AddLimb(Layer::Body, P(upper), P(fore), 0.062f, 0.052f, Skin{B(upper), B(RiderBone::Chest), B(fore)},
              kSuit);
    s.AddLimb(Layer::Body, P(fore), P(hand), 0.05f, 0.04f, Skin{B(fore), B(upper), B(hand)}, kSuitLight);
    // The band must stay wider than the sleeve below it: at 0.55 along, the forearm's radius is
    // 0.05 - 0.01 * 0.55 = 0.0445, and the band's is 0.047.
    s.AddBand(Layer::Glow, P(fore), P(hand), 0.55f, 0.7f, 0.047f, B(fore), kGlow);
    s.AddBlob(Layer::Body, P(hand) + dir * 0.055f, Vector3(0.045f, 0.05f, 0.04f), B(hand), kSkin);
}

void AddLeg(SkinnedShapeBuilder& s, RiderBone thigh, RiderBone shin) {
    const Vector3 knee = P(shin);
    // The skeleton ends at the shin, so the ankle is found by carrying the thigh's line past the
    // knee, scaled from the thigh's 0.45 to a shin of 0.44. Keep 0.45 equal to the thigh length in
    // RiderSkeleton.cpp.
    const Vector3 ankle = knee + (knee - P(thigh)) * (0.44f / 0.45f);
    s.AddLimb(Layer::Body, P(thigh), knee, 0.09f, 0.068f, Skin{B(thigh), B(RiderBone::Hips), B(shin)}, kSuit);
    s.AddLimb(Layer::Body, knee, ankle, 0.064f, 0.046f, Skin{B(shin), B(thigh), -1}, kSuit);
    s.AddBand(Layer::Glow, knee, ankle, 0.2f, 0.3f, 0.062f, B(shin), kGlow);
    // The shoe points along the character's forward.
    s.AddLimb(Layer::Body, ankle + Vector3(0.0f, -0.02f, -0.05f), ankle + Vector3(0.0f, -0.03f, 0.13f), 0.05f,
              0.045f, Skin{B(shin)}, kShoe, 0.75f, Vector3(0.0f, 1.0f, 0.0f));
}

}  // namespace

std::shared_ptr<engine::Mesh> BuildRiderMesh() {
    SkinnedShapeBuilder s;
    // Pelvis and torso: deeper than wide is wrong for a person, so the torso is flattened front to back.
    s.AddBlob(Layer::Body, P(RiderBone::Hips) + Vector3(0.0f, 0.02f, 0.0f), Vector3(0.16f, 0.12f, 0.11f),
              B(RiderBone::Hips), kSuit);
    s.AddLimb(Layer::Body, P(RiderBone::Spine) - Vector3(0.0f, 0.05f, 0.0f), P(RiderBone::Chest), 0.135f,
              0.15f, Skin{B(RiderBone::Spine), B(RiderBone::Hips), B(RiderBone::Chest)}, kSuit, 0.72f);
    // The -1 leaves the top of the chest unblended, so turning the neck does not pull the
    // shoulders along.
    s.AddLimb(Layer::Body, P(RiderBone::Chest), P(RiderBone::Neck) - Vector3(0.0f, 0.05f, 0.0f), 0.165f,
              0.13f, Skin{B(RiderBone::Chest), B(RiderBone::Spine), -1}, kSuitLight, 0.68f);
    s.AddBand(Layer::Glow, P(RiderBone::Chest), P(RiderBone::Neck), 0.18f, 0.26f, 0.163f, B(RiderBone::Chest),
              kGlow, 0.7f);
    s.AddLimb(Layer::Body, P(RiderBone::Neck) - Vector3(0.0f, 0.04f, 0.0f), P(RiderBone::Head), 0.052f, 0.05f,
              Skin{B(RiderBone::Neck), B(RiderBone::Chest), B(RiderBone::Head)}, kSkin);
    // Head: a helmet with a glowing visor in front.
    const Vector3 head = P(RiderBone::Head) + Vector3(0.0f, 0.1f, 0.0f);
    s.AddBlob(Layer::Body, head, Vector3(0.115f, 0.13f, 0.125f), B(RiderBone::Head), kHelmet);
    // The visor reaches 0.06 + 0.075 = 0.135 in front of the head's centre and the helmet only
    // 0.125, so the glow shows through the front.
    s.AddBlob(Layer::Glow, head + Vector3(0.0f, 0.0f, 0.06f), Vector3(0.095f, 0.045f, 0.075f),
              B(RiderBone::Head), kGlow);

    AddArm(s, RiderBone::UpperArmL, RiderBone::ForearmL, RiderBone::HandL);
    AddArm(s, RiderBone::UpperArmR, RiderBone::ForearmR, RiderBone::HandR);
    AddLeg(s, RiderBone::ThighL, RiderBone::ShinL);
    AddLeg(s, RiderBone::ThighR, RiderBone::ShinR);
    return s.Build("Rider");
}

}  // namespace content
