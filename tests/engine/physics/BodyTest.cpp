/*
 * Checks how rigid bodies move and how a Rigidbody's getters stay true to the body simulated for
 * it. Most tests build a PhysicsScene, make objects through its builders, change a Transform or
 * Rigidbody, advance by whole fixed steps and compare the result with a value worked out by hand
 * for a 0.02 s step. Poses travel both ways: a step writes a dynamic body's motion to its
 * Transform, while a kinematic body takes its pose from there. Two tests use a bare Scene instead,
 * to cover components that exist before or without a physics world.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/math/Euler.h"
#include "engine/physics/CapsuleCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

using engine::ForceMode;
using engine::GameObject;
using engine::Rigidbody;
using engine::Vector3;
using physics_test::Body;
using physics_test::PhysicsScene;

namespace {
// Dereferences the lookup unchecked, so the object must already carry a Rigidbody; one built with
// Body::None has none.
Rigidbody& RigidbodyOf(GameObject& go) {
    return *go.GetComponent<Rigidbody>();
}
}  // namespace

TEST(Body, GravityMovesDynamicBodiesAndTheirTransforms) {
    struct Case {
        bool useGravity;
        bool kinematic;
        float expectedY;  // after one second
    };
    // Bullet integrates velocity first: y = -g dt^2 n (n + 1) / 2 after n steps.
    const Case cases[] = {
        {true, false, -9.81f * 0.0004f * 50 * 51 / 2}, {false, false, 0.0f}, {true, true, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "gravity " << c.useGravity << " kinematic " << c.kinematic);
        PhysicsScene w;
        GameObject& go =
            w.Sphere("ball", Vector3(0.0f), 0.5f, false, c.kinematic ? Body::Kinematic : Body::Dynamic);
        RigidbodyOf(go).SetUseGravity(c.useGravity);
        // Fifty steps of 0.02 s: 9.81 * 0.0004 * 1275 is a fall of about 5.003. The continuous
        // formula g t^2 / 2 gives 4.905, far outside the 1e-3 tolerance, so the expected value
        // must follow the integrator and its step count.
        w.Steps(50);
        EXPECT_NEAR(go.transform().position().y, c.expectedY, 1e-3f);
        EXPECT_NEAR(RigidbodyOf(go).position().y, c.expectedY, 1e-3f);
    }
}

TEST(Body, ForcesImpulsesAndDrag) {
    struct Case {
        const char* name;
        ForceMode mode;
        float drag;
        // Drag is expected to divide the velocity by (1 + drag * dt): 2 / 1.02 = 1.9608 for drag
        // 1. Multiplying by (1 - drag * dt) would give 1.96, and the 1e-4 tolerance tells the two
        // apart.
        float expectedAfterOneStep;  // velocity x; mass 2, push 4 along x
    };
    const Case cases[] = {
        {"impulse", ForceMode::Impulse, 0.0f, 2.0f},
        {"force over one step", ForceMode::Force, 0.0f, 4.0f / 2.0f * 0.02f},
        {"impulse with drag 1", ForceMode::Impulse, 1.0f, 2.0f / 1.02f},
        {"impulse with drag 10", ForceMode::Impulse, 10.0f, 2.0f / 1.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene w;
        GameObject& go = w.Box("box", Vector3(0.0f), Vector3(1.0f), false, Body::Dynamic);
        Rigidbody& rb = RigidbodyOf(go);
        rb.SetUseGravity(false);
        rb.SetMass(2.0f);
        rb.SetDrag(c.drag);
        rb.AddForce(Vector3(4.0f, 0.0f, 0.0f), c.mode);
        // Force mode is left out here because its push of 4 / 2 * 0.02 = 0.04 is only expected
        // once a step has run.
        if (c.mode == ForceMode::Impulse) {
            EXPECT_NEAR(rb.velocity().x, 2.0f, 1e-5f);  // at once
        }
        w.Steps(1);
        EXPECT_NEAR(rb.velocity().x, c.expectedAfterOneStep, 1e-4f);
        w.Steps(1);
        if (c.mode == ForceMode::Force) {
            EXPECT_NEAR(rb.velocity().x, c.expectedAfterOneStep, 1e-4f);  // for one step only
        }
    }
}

TEST(Body, RefusesNonPositiveMass) {
    PhysicsScene w;
    GameObject& go = w.Box("box", Vector3(0.0f), Vector3(1.0f), false, Body::Dynamic);
    // Capturing starts after the box is built, so the count of two covers just the two refused
    // calls.
    engine::LogCapture log;
    RigidbodyOf(go).SetMass(0.0f);
    RigidbodyOf(go).SetMass(-3.0f);
    // The mass stays at the default of 1, since a refused value leaves the old one in place.
    EXPECT_EQ(RigidbodyOf(go).mass(), 1.0f);
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "mass must be positive"));
}

TEST(Body, SolidsCollideAndTriggersDoNot) {
    struct Case {
        bool floorIsTrigger;
        float minimumY;
    };
    for (const Case& c : {Case{false, 0.9f}, Case{true, -100.0f}}) {
        SCOPED_TRACE(c.floorIsTrigger ? "trigger floor" : "solid floor");
        PhysicsScene w;
        w.Box("floor", Vector3(0.0f, -0.5f, 0.0f), Vector3(20.0f, 1.0f, 20.0f), c.floorIsTrigger);
        GameObject& box = w.Box("box", Vector3(0.0f, 3.0f, 0.0f), Vector3(2.0f), false, Body::Dynamic);
        // Three seconds, enough to settle on the solid floor. With a trigger floor the box falls
        // about 44.4 from y = 3 and ends near -41, between the two bounds checked below.
        w.Steps(150);
        const float y = box.transform().position().y;
        if (c.floorIsTrigger) {
            EXPECT_LT(y, -10.0f);
        } else {
            // The floor's top is at -0.5 + 0.5 = 0 and the box has a half height of 1, so its
            // centre rests at y = 1.
            EXPECT_NEAR(y, 1.0f, 0.05f);  // resting on the floor's top face
        }
        EXPECT_GT(y, c.minimumY);
    }
}

TEST(Body, CompoundOfSeveralCollidersRestsOnAllOfThem) {
    PhysicsScene w;
    w.Box("floor", Vector3(0.0f, -0.5f, 0.0f), Vector3(20.0f, 1.0f, 20.0f), false);
    // A dumbbell: two spheres joined by nothing but the body, lopsided so that the centre of mass matters.
    GameObject& go = w.scene.CreateGameObject("dumbbell");
    go.transform().SetPosition(Vector3(0.0f, 2.0f, 0.0f));
    auto& left = go.AddComponent<engine::SphereCollider>();
    left.SetCenter(Vector3(-1.0f, 0.0f, 0.0f));
    left.SetRadius(0.5f);
    auto& right = go.AddComponent<engine::CapsuleCollider>();
    right.SetCenter(Vector3(1.0f, 0.0f, 0.0f));
    right.SetRadius(0.5f);
    // A height of twice the radius leaves no straight part, so this capsule has the shape of the
    // sphere on the other side.
    right.SetHeight(1.0f);
    go.AddComponent<Rigidbody>();
    w.Steps(200);
    EXPECT_EQ(w.world.colliderCount(), 3);
    // The floor adds a collider but no body, because it has no Rigidbody.
    EXPECT_EQ(w.world.bodyCount(), 1);
    EXPECT_NEAR(go.transform().position().y, 0.5f, 0.05f);
    EXPECT_NEAR(go.transform().position().x, 0.0f, 0.05f);
    // If one of the two shapes were missing from the body, it would tip over towards the
    // unsupported side; staying level shows that both carry it.
    EXPECT_LT(engine::AngleBetween(go.transform().rotation(), engine::kIdentityRotation), 3.0f);
}

TEST(Body, KinematicBodiesFollowTheirTransformsAlsoAfterReparenting) {
    PhysicsScene w;
    GameObject& board = w.scene.CreateGameObject("board");
    board.transform().SetPosition(Vector3(10.0f, 0.0f, 0.0f));
    board.transform().SetEulerAngles(Vector3(0.0f, 90.0f, 0.0f));
    GameObject& body = w.Box("body", Vector3(2.0f, 1.0f, 0.0f), Vector3(0.5f), false, Body::Kinematic);
    Rigidbody& rb = RigidbodyOf(body);
    w.Steps(1);

    // Passing true keeps the world pose, so the local position changes under the turned, shifted
    // board. A body that followed local coordinates would jump here.
    body.transform().SetParent(&board.transform(), true);
    w.Steps(1);
    EXPECT_NEAR(glm::length(rb.position() - Vector3(2.0f, 1.0f, 0.0f)), 0.0f, 1e-4f);

    // Only the parent moves, by 5 along z with its rotation unchanged, so the child's world
    // position must shift by the same amount though its own local values were not touched.
    board.transform().SetPosition(Vector3(10.0f, 0.0f, 5.0f));
    w.Steps(1);
    EXPECT_NEAR(glm::length(rb.position() - Vector3(2.0f, 1.0f, 5.0f)), 0.0f, 1e-4f);

    // Detached with its world pose kept, the body must ignore the board's next move.
    body.transform().SetParent(nullptr, true);
    board.transform().SetPosition(Vector3(0.0f));
    w.Steps(1);
    EXPECT_NEAR(glm::length(rb.position() - Vector3(2.0f, 1.0f, 5.0f)), 0.0f, 1e-4f);
}

TEST(Body, SwitchingKinematicAtRunTime) {
    PhysicsScene w;
    GameObject& go = w.Box("body", Vector3(0.0f), Vector3(1.0f), false, Body::Dynamic);
    Rigidbody& rb = RigidbodyOf(go);
    w.Steps(25);
    // 25 steps fall 9.81 * 0.0004 * 325, about 1.28, and leave a downward speed of about 4.9 that
    // must not return after the kinematic spell.
    const float fallen = go.transform().position().y;
    EXPECT_LT(fallen, -0.5f);

    rb.SetIsKinematic(true);
    w.Steps(25);
    EXPECT_FLOAT_EQ(go.transform().position().y, fallen);

    // Dynamic again: it starts at rest from where it is, and an impulse acts at once.
    rb.SetIsKinematic(false);
    EXPECT_NEAR(glm::length(rb.velocity()), 0.0f, 1e-6f);
    rb.AddForce(Vector3(0.0f, 0.0f, -5.0f), ForceMode::Impulse);
    EXPECT_NEAR(rb.velocity().z, -5.0f, 1e-5f);
    w.Steps(1);
    EXPECT_LT(go.transform().position().y, fallen);
    // One step at -5 along z covers 0.1, twice the distance asked for.
    EXPECT_LT(go.transform().position().z, -0.05f);
}

TEST(Body, MovingADynamicBodysTransformTeleportsIt) {
    PhysicsScene w;
    GameObject& go = w.Box("body", Vector3(0.0f), Vector3(1.0f), false, Body::Dynamic);
    Rigidbody& rb = RigidbodyOf(go);
    rb.SetUseGravity(false);
    rb.SetVelocity(Vector3(1.0f, 0.0f, 0.0f));
    w.Steps(10);
    go.transform().SetPosition(Vector3(50.0f, 0.0f, 0.0f));
    w.Steps(1);
    // The step after the move starts from the new place and adds 1 * 0.02. The jump of nearly 50
    // units must not be turned into velocity.
    EXPECT_NEAR(go.transform().position().x, 50.02f, 1e-4f);
    EXPECT_NEAR(rb.velocity().x, 1.0f, 1e-5f);
}

TEST(Body, SettingsWithoutAWorldAreKept) {
    engine::Scene scene;
    GameObject& go = scene.CreateGameObject("loose");
    Rigidbody& rb = go.AddComponent<Rigidbody>();
    rb.SetVelocity(Vector3(1.0f, 2.0f, 3.0f));
    // With no world there is no body to push, so the impulse is dropped and not added to the
    // stored velocity.
    rb.AddForce(Vector3(10.0f), ForceMode::Impulse);
    EXPECT_EQ(rb.velocity(), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(rb.position(), Vector3(0.0f));
}

TEST(Body, WorldMadeLateAdoptsTheSceneAndStepsOnlyWhileItsHandlerIsConnected) {
    engine::Scene scene;
    engine::VirtualClock clock;
    GameObject& go = scene.CreateGameObject("early");
    go.AddComponent<engine::BoxCollider>();
    go.AddComponent<Rigidbody>();
    EXPECT_EQ(engine::PhysicsWorld::Find(scene), nullptr);
    // Of creates the world on first use and returns the same one afterwards, while Find only
    // looks. The objects made above must be picked up without being added again.
    engine::PhysicsWorld& world = engine::PhysicsWorld::Of(scene);
    EXPECT_EQ(&engine::PhysicsWorld::Of(scene), &world);
    EXPECT_EQ(engine::PhysicsWorld::Find(scene), &world);
    {
        engine::Loop loop(scene, clock);
        // Declared after the loop, so the connection is destroyed before the loop it is attached
        // to.
        engine::ScopedConnection step =
            loop.AddPhaseHandler(engine::Phase::Physics, world, &engine::PhysicsWorld::Step);
        loop.RunFrame(0.02f);
        EXPECT_EQ(world.bodyCount(), 1);
        const float fallen = go.transform().position().y;
        EXPECT_LT(fallen, 0.0f);
        step.Disconnect();
        loop.RunFrame(0.02f);
        EXPECT_EQ(go.transform().position().y, fallen);  // a removed handler runs no more
    }
    EXPECT_EQ(engine::PhysicsWorld::Find(scene), &world);  // the scene's, not the loop's
    go.SetActive(false);
    // Deactivating takes the body out at once; no step runs in between.
    EXPECT_EQ(world.bodyCount(), 0);
}

// The getters read the body the world holds for the component: after a rebuild the new one, out of the world
// the component's own values, and a second Rigidbody on the object (which the world ignores) only its own.
TEST(Body, GettersFollowTheLiveBodyThroughRebuildsAndRemoval) {
    PhysicsScene w;
    GameObject& go = w.scene.CreateGameObject("body");
    go.transform().SetPosition(Vector3(3.0f, 0.0f, 0.0f));
    go.AddComponent<engine::BoxCollider>().SetCenter(
        Vector3(0.0f, 2.0f, 0.0f));  // centre of mass off the pivot
    Rigidbody& rb = go.AddComponent<Rigidbody>();
    rb.SetUseGravity(false);
    rb.SetVelocity(Vector3(0.0f, 0.0f, 1.0f));
    w.Steps(1);
    // The body's centre of mass lies 2 above the pivot, so the getter has to convert back to the
    // pivot to agree with the Transform.
    EXPECT_NEAR(glm::length(rb.position() - go.transform().position()), 0.0f, 1e-5f);

    rb.SetMass(4.0f);  // rebuilt on the next read: the motion carries over
    EXPECT_NEAR(rb.velocity().z, 1.0f, 1e-5f);
    rb.AddForce(Vector3(0.0f, 0.0f, 4.0f), ForceMode::Impulse);
    // The impulse adds 4 / 4 = 1 to the 1 carried over. With the old mass of 1 it would have added
    // 4.
    EXPECT_NEAR(rb.velocity().z, 2.0f, 1e-5f);

    Rigidbody& second = go.AddComponent<Rigidbody>();
    second.SetVelocity(Vector3(7.0f, 0.0f, 0.0f));
    EXPECT_EQ(second.velocity(), Vector3(7.0f, 0.0f, 0.0f));
    EXPECT_NEAR(rb.velocity().z, 2.0f, 1e-5f);

    go.SetActive(false);
    EXPECT_EQ(w.world.bodyCount(), 0);
    go.transform().SetPosition(Vector3(-1.0f, 0.0f, 0.0f));
    EXPECT_EQ(rb.position(), Vector3(-1.0f, 0.0f, 0.0f));
    EXPECT_NEAR(rb.velocity().z, 2.0f, 1e-5f);
    go.SetActive(true);
    w.Steps(1);
    // The velocity of 2 kept while inactive moves the returned body by 2 * 0.02 from z = 0.
    EXPECT_NEAR(rb.position().z, 0.04f, 1e-5f);
}

// A kinematic body that leaves the world is kept aside and taken back when it returns: its getters must reach
// the body it came back with, not fall back to its transform.
TEST(Body, KinematicBodyTakenBackFromAsideReadsItsSimulatedPose) {
    PhysicsScene w;
    GameObject& go = w.Box("body", Vector3(1.0f, 0.0f, 0.0f), Vector3(0.5f), false, Body::Kinematic);
    Rigidbody& rb = RigidbodyOf(go);
    w.Steps(1);
    go.SetActive(false);
    // A step passes while the object is inactive, so the body is really away from the simulation
    // before it returns.
    w.Steps(1);
    go.SetActive(true);
    w.Steps(1);
    go.transform().SetPosition(Vector3(5.0f, 0.0f, 0.0f));  // the body follows at the next step
    // Body and Transform disagree on purpose here: a getter that fell back to the Transform would
    // already read 5.
    EXPECT_NEAR(rb.position().x, 1.0f, 1e-5f);
    w.Steps(1);
    EXPECT_NEAR(rb.position().x, 5.0f, 1e-5f);
}
