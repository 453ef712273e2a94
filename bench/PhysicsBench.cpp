// Physics step costs: a level's worth of trigger pickups passed by the rider, and the rider's ragdoll
// flying off after the fall impulse.

#include <benchmark/benchmark.h>

#include "engine/core/FrameTime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/RagdollChain.h"

namespace {

constexpr float kStep = 0.02f;
constexpr engine::FrameTime kFixedStep{.deltaTime = kStep};

class Counter : public engine::Component {
  public:
    void OnTriggerEnter(engine::Collider&) override { ++enters; }
    int enters = 0;
};

// 500 static trigger boxes spread along 1,000 units of the z axis and one kinematic trigger riding through
// them at 30 units per second (wrapping round at the end).
void BM_StepWith500TriggersAndAKinematicMover(benchmark::State& state) {
    engine::Scene scene;
    engine::PhysicsWorld& world = engine::PhysicsWorld::Of(scene);
    for (int i = 0; i < 500; ++i) {
        engine::GameObject& coin = scene.CreateGameObject("coin");
        coin.transform().SetPosition(engine::Vector3((i % 3 - 1) * 1.5f, 0.0f, 2.0f * static_cast<float>(i)));
        coin.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
    }
    engine::GameObject& rider = scene.CreateGameObject("rider");
    auto& box = rider.AddComponent<engine::BoxCollider>();
    box.SetSize(engine::Vector3(1.0f, 2.0f, 1.0f));
    box.SetIsTrigger(true);
    rider.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    Counter& counter = rider.AddComponent<Counter>();
    world.Step(kFixedStep);
    float z = 0.0f;
    for (auto _ : state) {
        z = z > 1000.0f ? 0.0f : z + 30.0f * kStep;
        rider.transform().SetPosition(engine::Vector3(0.0f, 0.0f, z));
        world.Step(kFixedStep);
    }
    state.counters["enters"] = benchmark::Counter(counter.enters, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StepWith500TriggersAndAKinematicMover)->Unit(benchmark::kMicrosecond);

// A 15-bone ragdoll knocked off its board: every bone dynamic, gravity off, one impulse along -z.
void BM_StepOf15BoneRagdollUnderImpulse(benchmark::State& state) {
    engine::Scene scene;
    engine::PhysicsWorld& world = engine::PhysicsWorld::Of(scene);
    testing_support::RagdollChain ragdoll(scene, 15, true);
    world.Step(kFixedStep);
    ragdoll.KnockOff(state.range(0) != 0, 1.0f);
    for (auto _ : state) world.Step(kFixedStep);
    state.counters["joints"] = world.jointCount();
}
BENCHMARK(BM_StepOf15BoneRagdollUnderImpulse)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("gravity")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
