#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/physics/PhysicsFixture.h"

using engine::GameObject;
using engine::Vector3;
using physics_test::Body;
using physics_test::Mover;
using physics_test::PhysicsScene;
using physics_test::TriggerLog;
using Names = std::vector<std::string>;

TEST(Trigger, EntersOncePerOverlapStartToBothObjectsAndAgainOnlyAfterSeparating) {
    PhysicsScene w;
    GameObject& coin = w.Box("coin", Vector3(0.0f), Vector3(1.0f), true);
    GameObject& rider = w.Box("rider", Vector3(-3.0f, 0.0f, 0.0f), Vector3(0.5f), false, Body::Kinematic);
    TriggerLog& coinLog = PhysicsScene::Log(coin);
    TriggerLog& riderLog = PhysicsScene::Log(rider);
    w.Steps(3);
    EXPECT_TRUE(coinLog.entered.empty());

    // The rider is kinematic, so the world picks up its new transform in the next step and the
    // overlap begins there.
    rider.transform().SetPosition(Vector3(0.0f));
    w.Steps(1);
    EXPECT_EQ(coinLog.entered, Names{"rider"});
    EXPECT_EQ(riderLog.entered, Names{"coin"});

    rider.transform().SetPosition(Vector3(0.2f, 0.1f, 0.0f));  // moving inside is still the same overlap
    w.Steps(5);
    EXPECT_EQ(coinLog.entered.size(), 1u);

    // The steps at x = 3 let the world see the pair apart, so the return counts as a new overlap.
    rider.transform().SetPosition(Vector3(3.0f, 0.0f, 0.0f));
    w.Steps(2);
    rider.transform().SetPosition(Vector3(0.0f));
    w.Steps(2);
    EXPECT_EQ(coinLog.entered, (Names{"rider", "rider"}));
    EXPECT_EQ(riderLog.entered, (Names{"coin", "coin"}));
}

TEST(Trigger, WhichPairsReport) {
    struct Case {
        const char* name;
        bool triggerA;
        Body bodyA;
        bool triggerB;
        Body bodyB;
        bool reports;
    };
    // A pair reports if at least one of the two is a trigger and at least one has a Rigidbody,
    // kinematic or dynamic. The last four rows each miss one half of that rule.
    const Case cases[] = {
        {"static trigger, kinematic solid", true, Body::None, false, Body::Kinematic, true},
        {"static trigger, kinematic trigger", true, Body::None, true, Body::Kinematic, true},
        {"kinematic trigger, kinematic solid", true, Body::Kinematic, false, Body::Kinematic, true},
        {"kinematic trigger, kinematic trigger", true, Body::Kinematic, true, Body::Kinematic, true},
        {"kinematic trigger, static solid", true, Body::Kinematic, false, Body::None, true},
        {"dynamic trigger, static solid", true, Body::Dynamic, false, Body::None, true},
        {"static trigger, dynamic solid", true, Body::None, false, Body::Dynamic, true},
        {"static trigger, static solid: no rigidbody", true, Body::None, false, Body::None, false},
        {"static trigger, static trigger: no rigidbody", true, Body::None, true, Body::None, false},
        {"kinematic solid, static solid: no trigger", false, Body::Kinematic, false, Body::None, false},
        {"kinematic solid, kinematic solid: no trigger", false, Body::Kinematic, false, Body::Kinematic,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene w;
        w.world.SetGravity(Vector3(0.0f));
        GameObject& a = w.Box("a", Vector3(0.0f), Vector3(1.0f), c.triggerA, c.bodyA);
        // Boxes 1 wide with centres 0.3 apart overlap by 0.7 from the start, so no motion is
        // needed for a report.
        GameObject& b = w.Box("b", Vector3(0.3f, 0.0f, 0.0f), Vector3(1.0f), c.triggerB, c.bodyB);
        TriggerLog& logA = PhysicsScene::Log(a);
        TriggerLog& logB = PhysicsScene::Log(b);
        w.Steps(3);
        // Three steps but a single name: a lasting overlap must not repeat.
        EXPECT_EQ(logA.entered, c.reports ? Names{"b"} : Names{});
        EXPECT_EQ(logB.entered, c.reports ? Names{"a"} : Names{});
    }
}

TEST(Trigger, FastMoversDoNotSkipThinTriggers) {
    struct Case {
        float speed;
        float thickness;
        Body mover;
    };
    // At 80 units per second a step covers 1.6, but a wall of 0.1 and a sphere 0.2 across make
    // only 0.3. The mover stands at 6.4 and then at 8.0, touching the wall at 7.37 in neither
    // place, so testing the end positions alone would miss it; the path between them has to count.
    const Case cases[] = {
        {5.0f, 0.1f, Body::Kinematic},   {20.0f, 0.1f, Body::Kinematic},  {80.0f, 0.1f, Body::Kinematic},
        {80.0f, 0.02f, Body::Kinematic}, {80.0f, 1.0f, Body::Kinematic},  {80.0f, 0.1f, Body::Dynamic},
        {40.0f, 0.05f, Body::Dynamic},   {200.0f, 0.1f, Body::Kinematic},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.speed << " u/s through " << c.thickness
                                        << (c.mover == Body::Kinematic ? " (kinematic)" : " (dynamic)"));
        PhysicsScene w;
        w.world.SetGravity(Vector3(0.0f));
        // The thin wall stands across the z axis, the mover's path, at an offset no step lands on.
        GameObject& wall = w.Box("wall", Vector3(0.0f, 0.0f, 7.37f), Vector3(4.0f, 4.0f, c.thickness), true);
        GameObject& mover = w.Sphere("mover", Vector3(0.0f), 0.1f, false, c.mover);
        if (c.mover == Body::Kinematic) {
            mover.AddComponent<Mover>().velocity = Vector3(0.0f, 0.0f, c.speed);
        } else {
            mover.GetComponent<engine::Rigidbody>()->SetVelocity(Vector3(0.0f, 0.0f, c.speed));
        }
        TriggerLog& log = PhysicsScene::Log(wall);
        // Enough steps for 20 units, rounded up: at speed 80 that is 20 / 1.6 = 12.5, so 13 steps,
        // which end well behind the wall.
        const int steps = static_cast<int>(std::ceil(20.0f / (c.speed * 0.02f)));
        w.Steps(steps);
        EXPECT_GT(mover.transform().position().z, 10.0f);
        EXPECT_EQ(log.entered, Names{"mover"});
    }
}

// A static trigger turned by code every step (a turning obstacle's bar on its pivot) keeps meeting what it
// sweeps past: a probe beside its circle is entered once a turn, every turn, a whole turn apart.
TEST(Trigger, AStaticTriggerTurnedEveryStepEntersWhatItPassesEveryTurn) {
    class Turner : public engine::Component {
      public:
        void FixedUpdate() override {
            transform().SetLocalRotation(transform().localRotation() *
                                         glm::angleAxis(glm::radians(1.0f), Vector3(0.0f, 0.0f, 1.0f)));
        }
    };
    PhysicsScene w;
    GameObject& pivot = w.scene.CreateGameObject("pivot");
    pivot.AddComponent<Turner>();
    GameObject& bar = w.Box("bar", Vector3(0.0f, -5.75f, 0.0f), Vector3(4.0f, 0.5f, 0.5f), true);
    bar.transform().SetParent(&pivot.transform(), false);
    // A quarter turn ahead of the bar, on its circle.
    GameObject& probe = w.Box("probe", Vector3(5.75f, 0.0f, 0.0f), Vector3(0.2f), false, Body::Kinematic);
    TriggerLog& log = PhysicsScene::Log(probe);
    std::vector<int> enters;
    for (int step = 1; step <= 3 * 360; ++step) {
        w.Steps(1);
        if (log.entered.size() > enters.size()) enters.push_back(step);
    }
    ASSERT_EQ(enters.size(), 3u);
    // The bar lies along its circle: its leading end (2 from its middle, the probe 0.1 more) reaches the
    // probe about 20° before its middle would.
    EXPECT_GE(enters[0], 69);
    EXPECT_LE(enters[0], 72);
    EXPECT_EQ(enters[1] - enters[0], 360);
    EXPECT_EQ(enters[2] - enters[1], 360);
}

// The rider's way of moving: a kinematic trigger carried by code in Update, so a long frame moves it far
// between two steps. However long the frame (up to the longest the loop allows, and one clamped to it) the
// thin bar on its way is reported; a jump far faster than any motion is still a placement.
TEST(Trigger, BodiesMovedInLongFramesSweepAndOnlyPlacementsJump) {
    class UpdateMover : public engine::Component {
      public:
        void Update() override {
            transform().SetPosition(transform().position() + velocity * engine::Time::deltaTime());
        }
        engine::Vector3 velocity{0.0f};
    };
    for (float frame : {1.0f / 60.0f, 1.0f / 6.0f + 0.01f, engine::Time::maximumDeltaTime, 0.5f}) {
        SCOPED_TRACE(testing::Message() << "frames of " << frame << " s");
        PhysicsScene w;
        w.world.SetGravity(Vector3(0.0f));
        GameObject& bar = w.Box("bar", Vector3(0.0f, 0.0f, -7.37f), Vector3(4.0f, 0.3f, 0.1f), true);
        GameObject& rider = w.Box("rider", Vector3(0.0f), Vector3(0.8f, 0.4f, 1.2f), true, Body::Kinematic);
        rider.AddComponent<UpdateMover>().velocity = Vector3(0.0f, 0.0f, -30.0f);
        TriggerLog& log = PhysicsScene::Log(bar);
        for (int i = 0; i < 1200 && rider.transform().position().z > -20.0f; ++i) w.loop.RunFrame(frame);
        EXPECT_EQ(log.entered, Names{"rider"});
    }
    // Placed past the bar and back in single frames: two jumps of 90 units, nothing on the way reported.
    for (float frame : {1.0f / 60.0f, engine::Time::maximumDeltaTime}) {
        SCOPED_TRACE(testing::Message() << "placed in a frame of " << frame << " s");
        PhysicsScene w;
        GameObject& bar = w.Box("bar", Vector3(0.0f, 0.0f, -45.0f), Vector3(4.0f, 0.3f, 0.1f), true);
        GameObject& rider = w.Box("rider", Vector3(0.0f), Vector3(0.8f, 0.4f, 1.2f), true, Body::Kinematic);
        TriggerLog& log = PhysicsScene::Log(bar);
        w.loop.RunFrame(frame);
        rider.transform().SetPosition(Vector3(0.0f, 0.0f, -90.0f));
        w.loop.RunFrame(frame);
        rider.transform().SetPosition(Vector3(0.0f));
        w.loop.RunFrame(frame);
        w.loop.RunFrame(frame);
        EXPECT_TRUE(log.entered.empty());
    }
}

TEST(Trigger, DeactivatedObjectsLeaveAtOnceAndComeBackOnActivation) {
    PhysicsScene w;
    GameObject& coin = w.Box("coin", Vector3(0.0f), Vector3(1.0f), true);
    GameObject& rider = w.Box("rider", Vector3(-3.0f, 0.0f, 0.0f), Vector3(0.5f), true, Body::Kinematic);
    TriggerLog& coinLog = PhysicsScene::Log(coin);
    w.Steps(1);
    EXPECT_EQ(w.world.colliderCount(), 2);

    coin.SetActive(false);
    EXPECT_EQ(w.world.colliderCount(), 1);
    rider.transform().SetPosition(Vector3(0.0f));
    w.Steps(3);
    EXPECT_TRUE(coinLog.entered.empty());

    // Back while the rider stands inside: a new overlap.
    coin.SetActive(true);
    w.Steps(1);
    EXPECT_EQ(w.world.colliderCount(), 2);
    EXPECT_EQ(coinLog.entered, Names{"rider"});

    // Leaving and coming back counts as a separation, even without moving.
    rider.SetActive(false);
    rider.SetActive(true);
    w.Steps(1);
    EXPECT_EQ(coinLog.entered, (Names{"rider", "rider"}));

    w.scene.DestroyImmediate(coin);
    EXPECT_EQ(w.world.colliderCount(), 1);
    // The coin was destroyed while the rider overlapped it, so this step must run without touching
    // the dead pair.
    w.Steps(1);
}

// An object kept aside while inactive comes back as it is now: where it stands, its size, its colliders.
TEST(Trigger, ObjectComingBackTakesItsPlaceAndSettingsAsTheyAreNow) {
    PhysicsScene w;
    GameObject& coin = w.Box("coin", Vector3(0.0f), Vector3(1.0f), true);
    w.Box("rider", Vector3(0.0f, 5.0f, 0.0f), Vector3(0.5f), false, Body::Kinematic);
    TriggerLog& coinLog = PhysicsScene::Log(coin);
    w.Steps(1);
    coin.SetActive(false);
    w.Steps(1);
    coin.transform().SetPosition(Vector3(0.0f, 5.0f, 0.0f));  // moved onto the rider while away
    coin.SetActive(true);
    w.Steps(1);
    EXPECT_EQ(coinLog.entered, Names{"rider"});

    coin.SetActive(false);
    coin.transform().SetPosition(Vector3(0.0f, 8.0f, 0.0f));
    coin.GetComponent<engine::BoxCollider>()->SetSize(Vector3(8.0f));  // now reaching the rider from afar
    coin.SetActive(true);
    w.Steps(1);
    EXPECT_EQ(coinLog.entered, (Names{"rider", "rider"}));

    coin.SetActive(false);
    coin.transform().SetPosition(Vector3(0.0f, 20.0f, 0.0f));
    coin.GetComponent<engine::BoxCollider>()->SetSize(Vector3(1.0f));
    auto& reach = coin.AddComponent<engine::SphereCollider>();  // a second collider joins while away
    reach.SetIsTrigger(true);
    reach.SetRadius(16.0f);
    coin.SetActive(true);
    w.Steps(1);
    EXPECT_EQ(coinLog.entered, (Names{"rider", "rider", "rider"}));
    EXPECT_EQ(w.world.colliderCount(), 3);
}

// The gameplay pattern: a pickup deactivates itself in its own handler; the rest of the pairs still report.
class Pickup : public engine::Component {
  public:
    // Runs in the middle of the world's step, so a collider leaves while other pairs of the same
    // step may still wait for their report.
    void OnTriggerEnter(engine::Collider&) override { gameObject().SetActive(false); }
};

TEST(Trigger, HandlerThatDeactivatesItsObjectEndsThatPairOnly) {
    PhysicsScene w;
    GameObject& rider = w.Box("rider", Vector3(0.0f), Vector3(3.0f), true, Body::Kinematic);
    TriggerLog& riderLog = PhysicsScene::Log(rider);
    // Both pickups lie inside the rider, which spans -1.5 to 1.5, but 0.5 apart from each other,
    // so the only pairs are rider with a and rider with b.
    GameObject& a = w.Box("a", Vector3(-0.5f, 0.0f, 0.0f), Vector3(0.5f), true);
    GameObject& b = w.Box("b", Vector3(0.5f, 0.0f, 0.0f), Vector3(0.5f), true);
    a.AddComponent<Pickup>();
    b.AddComponent<Pickup>();
    w.Steps(3);
    EXPECT_FALSE(a.activeSelf());
    EXPECT_FALSE(b.activeSelf());
    // The rider hears each pickup once (it is called first: its collider is older), then the pickup leaves.
    EXPECT_EQ(riderLog.entered, (Names{"a", "b"}));
    a.SetActive(true);
    w.Steps(1);
    EXPECT_FALSE(a.activeSelf());  // entered again once it came back
}
