/*
 * Exercises jointed bodies: a chain of bones that goes from kinematic to dynamic, single limbs
 * hung from the world by one joint, and an animator that hands its bones over to physics. Each
 * test builds a PhysicsScene, lets it step and then measures displacements, gaps or angles within
 * loose bounds, since the joint solver only comes near the ideal pose. While the bones are
 * kinematic their transforms lead and the bodies follow; after the knock-off the bodies lead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/Animators.h"
#include "engine/math/Euler.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/HingeJoint.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/RagdollChain.h"

using engine::ForceMode;
using engine::GameObject;
using engine::Rigidbody;
using engine::Vector3;
using physics_test::PhysicsScene;

TEST(Ragdoll, KinematicWhileRidingThenKnockedOffByAnImpulse) {
    struct Case {
        bool gravity;
        std::function<void(const Vector3& moved)> check;  // displacement of each bone after one second
    };
    const Case cases[] = {
        {false,
         [](const Vector3& moved) {
             EXPECT_LT(moved.z, -0.5f);         // flies on ahead
             EXPECT_NEAR(moved.y, 0.0f, 0.1f);  // without falling
         }},
        {true, [](const Vector3& moved) { EXPECT_LT(moved.y, -0.3f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gravity ? "gravity on" : "gravity off");
        PhysicsScene w;
        testing_support::RagdollChain ragdoll(w.scene, 6, true);
        w.Steps(10);
        std::vector<Vector3> start;
        // Taken after the kinematic steps and right before the knock, so the checks measure only
        // what the 50 dynamic steps did.
        for (Rigidbody* rb : ragdoll.bones) start.push_back(rb->transform().position());
        EXPECT_EQ(start.back(), Vector3(0.0f, 3.5f, 0.0f));  // kinematic: nothing moved
        // Six bones in a row need five joints; the same count after the knock shows that none was
        // dropped or doubled when the bodies became dynamic.
        EXPECT_EQ(w.world.jointCount(), 5);

        ragdoll.KnockOff(c.gravity, 1.0f);
        w.Steps(50);
        EXPECT_EQ(w.world.jointCount(), 5);
        for (std::size_t i = 0; i < ragdoll.bones.size(); ++i) {
            SCOPED_TRACE(i);
            c.check(ragdoll.bones[i]->transform().position() - start[i]);
        }
        // The joints hold the chain together: neighbours stay half a unit apart.
        for (std::size_t i = 1; i < ragdoll.bones.size(); ++i) {
            const float gap = glm::length(ragdoll.bones[i]->transform().position() -
                                          ragdoll.bones[i - 1]->transform().position());
            EXPECT_NEAR(gap, 0.5f, 0.05f);
        }
    }
}

TEST(Ragdoll, JointLimitsStopASwingingLimb) {
    // A limb sticking out along +x from a fixed shoulder swings down under gravity until its limit holds it.
    struct Case {
        const char* name;
        std::function<void(GameObject& limb)> addJoint;
        // An unsigned angle from the starting pose, so a swing to -30 about z reads as 30; without
        // a limit the limb ends up hanging straight down, at 90.
        float expectedDegrees;
    };
    const Case cases[] = {
        {"free hinge",
         [](GameObject& limb) { limb.AddComponent<engine::HingeJoint>().SetAxis(Vector3(0.0f, 0.0f, 1.0f)); },
         90.0f},
        {"hinge limited to 30",
         [](GameObject& limb) {
             auto& hinge = limb.AddComponent<engine::HingeJoint>();
             hinge.SetAxis(Vector3(0.0f, 0.0f, 1.0f));
             hinge.SetUseLimits(true);
             hinge.SetLimits(-30.0f, 30.0f);
         },
         30.0f},
        {"cone limited to 20",
         [](GameObject& limb) {
             auto& joint = limb.AddComponent<engine::CharacterJoint>();
             joint.SetAxis(Vector3(1.0f, 0.0f, 0.0f));
             // Both swings get the same limit, so the expected angle does not depend on which of
             // them the fall uses. The joint's axis runs along the limb.
             joint.SetSwing1Limit(20.0f);
             joint.SetSwing2Limit(20.0f);
         },
         20.0f},
        {"cone limited to 50",
         [](GameObject& limb) {
             auto& joint = limb.AddComponent<engine::CharacterJoint>();
             joint.SetAxis(Vector3(1.0f, 0.0f, 0.0f));
             joint.SetSwing1Limit(50.0f);
             joint.SetSwing2Limit(50.0f);
         },
         50.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene w;
        GameObject& limb = w.scene.CreateGameObject("limb");
        auto& capsule = limb.AddComponent<engine::CapsuleCollider>();
        capsule.SetDirection(engine::CapsuleCollider::Direction::X);
        capsule.SetRadius(0.1f);
        capsule.SetHeight(1.0f);
        // The capsule is 1 long, so a centre at 0.5 puts its near end on the object's origin. The
        // joint holds that point, and gravity pulling at the centre turns the limb about it.
        capsule.SetCenter(Vector3(0.5f, 0.0f, 0.0f));
        Rigidbody& rb = limb.AddComponent<Rigidbody>();
        rb.SetAngularDrag(5.0f);  // settles instead of swinging on
        c.addJoint(limb);         // anchored at the limb's origin, to the world
        w.Steps(250);
        EXPECT_NEAR(engine::AngleBetween(limb.transform().rotation(), engine::kIdentityRotation),
                    c.expectedDegrees, 6.0f);
        EXPECT_NEAR(glm::length(limb.transform().position()), 0.0f, 0.05f);  // the shoulder holds
    }
}

TEST(Ragdoll, AnimatorPosesKinematicBonesAndLetsGoWhenDisabled) {
    PhysicsScene w;
    // The fixture connects only the physics phase, so the animators need a handler of their own,
    // and its connection has to stay alive for the whole test.
    const engine::ScopedConnection animators = w.loop.AddPhaseHandler(
        engine::Phase::Animators, engine::Animators::Of(w.scene), &engine::Animators::Evaluate);
    testing_support::RagdollChain ragdoll(w.scene, 4, true);
    const engine::Quaternion bent = engine::EulerToQuaternion(Vector3(0.0f, 0.0f, 30.0f));
    auto clip = std::make_shared<engine::AnimationClip>("lean", true);
    clip->AddRotationKey("bone1/bone2", 0.0f, bent);
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("lean", clip);
    engine::Animator& animator = ragdoll.bones[0]->gameObject().AddComponent<engine::Animator>();
    animator.SetController(controller);
    w.Steps(3);
    Rigidbody& top = *ragdoll.bones[3];
    EXPECT_LT(glm::length(top.position() - top.transform().position()), 1e-5f);  // the body follows the pose
    // The top bone sits half a unit beyond the turned one: 0.5 * sin 30 is 0.25, towards negative
    // x, hence the abs.
    EXPECT_GT(std::abs(top.transform().position().x), 0.1f);                     // which the animator bent

    // Disabled before the knock, because a running animator would keep writing the bent pose over
    // what physics did.
    animator.SetEnabled(false);
    ragdoll.KnockOff(false, 0.0f);
    top.AddForce(Vector3(0.0f, 0.0f, -2.0f), ForceMode::Impulse);
    w.Steps(30);
    engine::Transform& bone2 = ragdoll.bones[2]->transform();
    EXPECT_GT(engine::AngleBetween(bone2.localRotation(), bent),
              5.0f);  // physics, not the clip, holds it now
    EXPECT_LT(top.transform().position().z, -0.2f);
}
