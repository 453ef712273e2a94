#pragma once
// A scene with an installed physics world, stepped one fixed step per frame, and builders for the bodies
// the physics tests need.

#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace physics_test {

// Writes the names of the colliders that entered its object's triggers.
class TriggerLog : public engine::Component {
  public:
    void OnTriggerEnter(engine::Collider& other) override { entered.push_back(other.gameObject().name()); }
    std::vector<std::string> entered;
};

// Moves its object by `velocity` every fixed step, the way gameplay code drives kinematic bodies.
class Mover : public engine::Component {
  public:
    void FixedUpdate() override {
        transform().SetPosition(transform().position() + velocity * engine::Time::fixedDeltaTime());
    }
    engine::Vector3 velocity{0.0f};
};

enum class Body { None, Kinematic, Dynamic };

struct PhysicsScene {
    engine::Scene scene;
    engine::VirtualClock clock;
    engine::Loop loop{scene, clock};
    engine::PhysicsWorld& world = engine::PhysicsWorld::Of(scene);
    engine::ScopedConnection step =
        loop.AddPhaseHandler(engine::Phase::Physics, world, &engine::PhysicsWorld::Step);

    // One frame of exactly one fixed step, `n` times.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) loop.RunFrame(engine::Time::fixedDeltaTime());
    }

    engine::GameObject& Box(const std::string& name, const engine::Vector3& position,
                            const engine::Vector3& size, bool trigger, Body body = Body::None) {
        engine::GameObject& go = scene.CreateGameObject(name);
        go.transform().SetPosition(position);
        auto& box = go.AddComponent<engine::BoxCollider>();
        box.SetSize(size);
        box.SetIsTrigger(trigger);
        AddBody(go, body);
        return go;
    }

    engine::GameObject& Sphere(const std::string& name, const engine::Vector3& position, float radius,
                               bool trigger, Body body = Body::None) {
        engine::GameObject& go = scene.CreateGameObject(name);
        go.transform().SetPosition(position);
        auto& sphere = go.AddComponent<engine::SphereCollider>();
        sphere.SetRadius(radius);
        sphere.SetIsTrigger(trigger);
        AddBody(go, body);
        return go;
    }

    static void AddBody(engine::GameObject& go, Body body) {
        if (body == Body::None) return;
        auto& rb = go.AddComponent<engine::Rigidbody>();
        rb.SetIsKinematic(body == Body::Kinematic);
    }

    static TriggerLog& Log(engine::GameObject& go) { return go.AddComponent<TriggerLog>(); }
};

}  // namespace physics_test
