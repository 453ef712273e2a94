#pragma once
// A rider-like ragdoll for physics tests and benchmarks: bones stacked upwards, each a child of the one
// below, each with its own capsule and Rigidbody, tied to the one below by a character joint (a limited hinge
// every third bone).

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"

namespace testing_support {

struct RagdollChain {
    std::vector<engine::Rigidbody*> bones;

    RagdollChain(engine::Scene& scene, int count, bool kinematic) {
        engine::Transform* parent = nullptr;
        for (int i = 0; i < count; ++i) {
            engine::GameObject& bone = scene.CreateGameObject("bone" + std::to_string(i), parent);
            bone.transform().SetPosition(engine::Vector3(0.0f, 1.0f + 0.5f * static_cast<float>(i), 0.0f));
            auto& capsule = bone.AddComponent<engine::CapsuleCollider>();
            capsule.SetRadius(0.1f);
            capsule.SetHeight(0.45f);
            capsule.SetCenter(engine::Vector3(0.0f, 0.25f, 0.0f));
            engine::Rigidbody& rb = bone.AddComponent<engine::Rigidbody>();
            rb.SetIsKinematic(kinematic);
            if (!bones.empty()) {
                engine::Joint* joint = nullptr;
                if (i % 3 == 0) {
                    auto& hinge = bone.AddComponent<engine::HingeJoint>();
                    hinge.SetUseLimits(true);
                    hinge.SetLimits(-30.0f, 60.0f);
                    joint = &hinge;
                } else {
                    joint = &bone.AddComponent<engine::CharacterJoint>();
                }
                joint->SetAxis(engine::Vector3(0.0f, 1.0f, 0.0f));
                joint->SetConnectedBody(bones.back());
            }
            bones.push_back(&rb);
            parent = &bone.transform();
        }
    }

    // What the rider's fall does: every bone dynamic, gravity as asked, one impulse along -z.
    void KnockOff(bool gravity, float impulse) {
        for (engine::Rigidbody* rb : bones) {
            rb->SetIsKinematic(false);
            rb->SetUseGravity(gravity);
            rb->AddForce(engine::Vector3(0.0f, 0.0f, -impulse), engine::ForceMode::Impulse);
        }
    }
};

}  // namespace testing_support
