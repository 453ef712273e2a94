#include "content/rider/RiderBody.h"

#include "content/rider/RiderMesh.h"
#include "content/rider/RiderSkeleton.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/HingeJoint.h"

namespace content {

namespace {

using engine::Vector3;

// What a bone of the ragdoll carries: its mass, its shape (a box when `box`), and how it hangs on its parent.
struct RagdollPart {
    RiderBone bone;
    RiderBone connectedTo;  // the nearest ancestor with a body (the hips connect to nothing)
    float mass;
    bool box;
    Vector3 size;  // box: full size; capsule: (radius, height, 0) along the bone towards `tip`
    RiderBone tip;
    enum Joint { None, Cone, Hinge } joint;
    Vector3 limits;  // cone: twist, swing forward and back, swing sideways; hinge: (min, max, 0) degrees
};

// Limits that keep the fall believable: a head that nods but never folds back, arms that swing wide but not
// through the chest, elbows that bend forward and knees that bend back only, hips that do not do the splits.
// A hinge turns about the bone's direction crossed with the character's forward, so that a positive angle
// swings the lower limb forward.
const RagdollPart kParts[] = {
    {RiderBone::Hips, RiderBone::Hips, 10.0f, true, Vector3(0.3f, 0.2f, 0.2f), RiderBone::Hips,
     RagdollPart::None, Vector3(0.0f)},
    {RiderBone::Chest, RiderBone::Hips, 6.0f, true, Vector3(0.32f, 0.32f, 0.2f), RiderBone::Neck,
     RagdollPart::Cone, Vector3(20.0f, 25.0f, 20.0f)},
    {RiderBone::Head, RiderBone::Chest, 2.5f, false, Vector3(0.12f, 0.3f, 0.0f), RiderBone::Head,
     RagdollPart::Cone, Vector3(30.0f, 35.0f, 25.0f)},
    {RiderBone::UpperArmL, RiderBone::Chest, 2.2f, false, Vector3(0.06f, 0.36f, 0.0f), RiderBone::ForearmL,
     RagdollPart::Cone, Vector3(30.0f, 70.0f, 50.0f)},
    {RiderBone::ForearmL, RiderBone::UpperArmL, 1.8f, false, Vector3(0.05f, 0.36f, 0.0f), RiderBone::HandL,
     RagdollPart::Hinge, Vector3(0.0f, 130.0f, 0.0f)},
    {RiderBone::UpperArmR, RiderBone::Chest, 2.2f, false, Vector3(0.06f, 0.36f, 0.0f), RiderBone::ForearmR,
     RagdollPart::Cone, Vector3(30.0f, 70.0f, 50.0f)},
    {RiderBone::ForearmR, RiderBone::UpperArmR, 1.8f, false, Vector3(0.05f, 0.36f, 0.0f), RiderBone::HandR,
     RagdollPart::Hinge, Vector3(0.0f, 130.0f, 0.0f)},
    {RiderBone::ThighL, RiderBone::Hips, 8.0f, false, Vector3(0.085f, 0.5f, 0.0f), RiderBone::ShinL,
     RagdollPart::Cone, Vector3(15.0f, 40.0f, 25.0f)},
    {RiderBone::ShinL, RiderBone::ThighL, 7.0f, false, Vector3(0.065f, 0.5f, 0.0f), RiderBone::ShinL,
     RagdollPart::Hinge, Vector3(-120.0f, 0.0f, 0.0f)},
    {RiderBone::ThighR, RiderBone::Hips, 8.0f, false, Vector3(0.085f, 0.5f, 0.0f), RiderBone::ShinR,
     RagdollPart::Cone, Vector3(15.0f, 40.0f, 25.0f)},
    {RiderBone::ShinR, RiderBone::ThighR, 7.0f, false, Vector3(0.065f, 0.5f, 0.0f), RiderBone::ShinR,
     RagdollPart::Hinge, Vector3(-120.0f, 0.0f, 0.0f)},
};

// The way a bone points in the bind pose: towards its tip bone, or down the leg for a shin, up for the head.
Vector3 BoneDirection(const RagdollPart& part) {
    if (part.bone == RiderBone::Head) return Vector3(0.0f, 1.0f, 0.0f);
    if (part.bone == RiderBone::ShinL || part.bone == RiderBone::ShinR)
        return glm::normalize(BindPosition(part.bone) -
                              BindPosition(static_cast<RiderBone>(Plan(part.bone).parent)));
    return glm::normalize(BindPosition(part.tip) - BindPosition(part.bone));
}

void AddRagdollPart(const RagdollPart& part, const std::vector<engine::Transform*>& bones,
                    std::vector<engine::Rigidbody*>& bodies, const std::vector<engine::Rigidbody*>& byBone) {
    engine::GameObject& bone = bones[static_cast<std::size_t>(part.bone)]->gameObject();
    const Vector3 dir = BoneDirection(part);
    if (part.box) {
        auto& box = bone.AddComponent<engine::BoxCollider>();
        box.SetSize(part.size);
        box.SetCenter(part.bone == RiderBone::Chest ? Vector3(0.0f, 0.12f, 0.0f) : Vector3(0.0f));
    } else {
        auto& capsule = bone.AddComponent<engine::CapsuleCollider>();
        capsule.SetRadius(part.size.x);
        capsule.SetHeight(part.size.y);
        // Capsules lie along the bone: the bind rotations are identities, so pick the bone's main axis.
        const Vector3 a = glm::abs(dir);
        const auto axis =
            a.x > a.y ? engine::CapsuleCollider::Direction::X : engine::CapsuleCollider::Direction::Y;
        capsule.SetDirection(axis);
        capsule.SetCenter(dir * (part.size.y * 0.5f - part.size.x * 0.5f));
    }
    auto& body = bone.AddComponent<engine::Rigidbody>();
    body.SetMass(part.mass);
    body.SetIsKinematic(true);
    body.SetAngularDrag(3.0f);  // tumbles, and settles instead of spinning on
    body.SetDrag(0.8f);
    bodies.push_back(&body);
    if (part.joint == RagdollPart::None) return;
    engine::Rigidbody* parent = byBone[static_cast<std::size_t>(part.connectedTo)];
    if (part.joint == RagdollPart::Cone) {
        auto& joint = bone.AddComponent<engine::CharacterJoint>();
        joint.SetAxis(dir);
        joint.SetSwingAxis(Vector3(0.0f, 0.0f, 1.0f));
        joint.SetTwistLimit(part.limits.x);
        joint.SetSwing1Limit(part.limits.y);
        joint.SetSwing2Limit(part.limits.z);
        joint.SetConnectedBody(parent);
    } else {
        auto& joint = bone.AddComponent<engine::HingeJoint>();
        joint.SetAxis(glm::normalize(glm::cross(dir, Vector3(0.0f, 0.0f, 1.0f))));
        joint.SetUseLimits(true);
        joint.SetLimits(part.limits.x, part.limits.y);
        joint.SetConnectedBody(parent);
    }
}

}  // namespace

RiderBody BuildRiderBody(engine::Scene& scene, engine::Transform* parent, float yaw,
                         const engine::Color& glowColor) {
    RiderBody body;
    engine::GameObject& root = scene.CreateGameObject("Body", parent);
    body.root = &root.AddComponent<engine::Rigidbody>();
    body.root->SetIsKinematic(true);
    body.root->SetUseGravity(false);

    engine::GameObject& armature = scene.CreateGameObject("Armature", &root.transform());
    armature.transform().SetLocalEulerAngles(Vector3(0.0f, yaw, 0.0f));
    for (const RiderBonePlan& plan : RiderBones()) {
        engine::Transform* boneParent =
            plan.parent < 0 ? &armature.transform() : body.bones[static_cast<std::size_t>(plan.parent)];
        engine::GameObject& bone = scene.CreateGameObject(plan.name, boneParent);
        bone.transform().SetLocalPosition(plan.local);
        body.bones.push_back(&bone.transform());
    }
    body.animator = &armature.AddComponent<engine::Animator>();

    engine::GameObject& skinObject = scene.CreateGameObject("Suit", &root.transform());
    skinObject.transform().SetLocalEulerAngles(Vector3(0.0f, yaw, 0.0f));
    body.skin = &skinObject.AddComponent<engine::SkinnedMeshRenderer>();
    body.skin->sharedMesh = BuildRiderMesh();
    body.skin->bones = body.bones;
    body.skin->BindToCurrentPose();
    auto suit = std::make_shared<engine::Material>(engine::ShaderKind::Standard, "RiderSuit");
    suit->SetColor("_RimColor", engine::Color(0.5f, 0.8f, 1.0f, 0.6f));
    suit->SetColor("_DissolveEdgeColor", glowColor);
    auto trim = std::make_shared<engine::Material>(engine::ShaderKind::Neon, "RiderTrim");
    trim->SetColor(glowColor);
    trim->SetFloat("_EmissionStrength", 2.5f);
    trim->SetColor("_DissolveEdgeColor", glowColor);
    body.skin->SetSharedMaterials({suit, trim});

    std::vector<engine::Rigidbody*> byBone(kRiderBoneCount, nullptr);
    for (const RagdollPart& part : kParts) {
        AddRagdollPart(part, body.bones, body.ragdoll, byBone);
        byBone[static_cast<std::size_t>(part.bone)] = body.ragdoll.back();
    }
    return body;
}

}  // namespace content
