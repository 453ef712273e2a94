// The rider's ragdoll through a fall, as the game's scene builds it: the body is flung ahead in one piece,
// its joints hold within their limits, nothing turns to NaN, and the bones come to rest.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "content/SceneAssets.h"
#include "content/rider/Rider.h"
#include "engine/anim/Animator.h"
#include "engine/math/Euler.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/services/Vibrator.h"
#include "game/core/DependencyContainer.h"
#include "game/core/StoreStorage.h"
#include "game/profile/PlayerStorage.h"
#include "tests/support/FrameLoop.h"

namespace {

using engine::Vector3;

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

class RiderFallTest : public ::testing::Test {
  protected:
    RiderFallTest() {
        engine::Time::SetFixedDeltaTime(1.0f / 60.0f);
        frames.AddPhysics();
        frames.AddAnimators();
        engine::Vibrator::Use(std::make_unique<engine::RecordingVibrator>());
        assets.dependencyContainer = &state;
        assets.playerStorage = &players;
        assets.storeStorage = &store;
        rider = &content::BuildRider(frames.scene, assets);
    }
    ~RiderFallTest() override { engine::Vibrator::Use(nullptr); }

    testing_support::FrameLoop frames;
    game::DependencyContainer state;
    game::PlayerStorage players;
    game::StoreStorage store;
    content::SceneAssets assets;
    game::PlayerController* rider = nullptr;
};

// Where each jointed bone hangs on the body it is joined to, and the hinges' bend, must hold through the
// fall.
TEST_F(RiderFallTest, TheRagdollIsFlungAheadInOnePieceAndComesToRest) {
    frames.Run(30, 1.0f / 60.0f);  // the animator poses the body standing
    struct Hang {
        engine::Rigidbody* body;
        engine::Rigidbody* connected;
        Vector3 offset;  // the body's origin in the connected body's space, before the fall
        engine::HingeJoint* hinge;
    };
    std::vector<Hang> hangs;
    for (engine::Rigidbody* bone : rider->ragdollRigidbodys) {
        engine::Joint* joint = bone->gameObject().GetComponent<engine::CharacterJoint>();
        auto* hinge = bone->gameObject().GetComponent<engine::HingeJoint>();
        if (!joint) joint = hinge;
        if (!joint) continue;
        ASSERT_NE(joint->connectedBody(), nullptr) << bone->gameObject().name();
        hangs.push_back(
            {bone, joint->connectedBody(),
             joint->connectedBody()->transform().InverseTransformPoint(bone->transform().position()), hinge});
    }
    ASSERT_EQ(hangs.size(), rider->ragdollRigidbodys.size() - 1)
        << "every bone but the hips hangs on another";
    const float startZ = rider->ragdollRigidbodys[0]->transform().position().z;

    rider->PlayerDestruction();
    float worstTear = 0.0f, worstBend = 0.0f;
    for (int frame = 0; frame < 4 * 60; ++frame) {
        frames.Run(1, 1.0f / 60.0f);
        for (engine::Rigidbody* bone : rider->ragdollRigidbodys) {
            ASSERT_TRUE(Finite(bone->transform().position()))
                << bone->gameObject().name() << " at frame " << frame;
            ASSERT_TRUE(Finite(bone->velocity())) << bone->gameObject().name() << " at frame " << frame;
        }
        for (const Hang& h : hangs) {
            const Vector3 offset =
                h.connected->transform().InverseTransformPoint(h.body->transform().position());
            worstTear = std::max(worstTear, glm::length(offset - h.offset));
            if (h.hinge) {
                // The limb was straight before the fall: the angle between the two bones is the bend.
                const float bend =
                    engine::AngleBetween(h.connected->transform().rotation(), h.body->transform().rotation());
                worstBend = std::max(worstBend, bend);
            }
        }
    }
    EXPECT_LT(worstTear, 0.06f) << "a joint came apart";
    EXPECT_LT(worstBend, 140.0f) << "an elbow or a knee bent past its limit";

    const engine::Rigidbody& hips = *rider->ragdollRigidbodys[0];
    EXPECT_LT(hips.transform().position().z, startZ - 1.0f) << "the body was not thrown ahead";
    for (engine::Rigidbody* bone : rider->ragdollRigidbodys) {
        EXPECT_LT(glm::length(bone->angularVelocity()), 0.5f) << bone->gameObject().name() << " still spins";
        EXPECT_LT(glm::length(bone->velocity() - hips.velocity()), 0.3f)
            << bone->gameObject().name() << " still flails";
    }
}

}  // namespace
