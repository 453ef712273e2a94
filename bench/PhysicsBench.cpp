// Physics step costs: a level's worth of trigger pickups passed by the rider, and the rider's ragdoll
// flying off after the fall impulse, and reading the bodies back.

#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/support/RagdollChain.h"
#include "tests/support/TriggerField.h"

namespace {

constexpr float kStep = 0.02f;
constexpr engine::FrameTime kFixedStep{.deltaTime = kStep};

class Counter : public engine::Component {
  public:
    void OnTriggerEnter(engine::Collider&) override { ++enters; }
    int enters = 0;
};

// 500 static trigger boxes and one kinematic trigger riding through them; allocations are counted per step.
void BM_StepWith500TriggersAndAKinematicMover(benchmark::State& state) {
    engine::Scene scene;
    engine::PhysicsWorld& world = engine::PhysicsWorld::Of(scene);
    testing_support::TriggerField field(scene);
    Counter& counter = field.rider().AddComponent<Counter>();
    world.Step(kFixedStep);
    const std::size_t before = bench::AllocationCount();
    for (auto _ : state) {
        field.Advance(kStep);
        world.Step(kFixedStep);
    }
    state.counters["allocations"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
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

// What the rider and the camera read from the ragdoll's bodies every frame: each bone's pose and velocities.
void BM_ReadRagdollBodies(benchmark::State& state) {
    engine::Scene scene;
    engine::PhysicsWorld& world = engine::PhysicsWorld::Of(scene);
    testing_support::RagdollChain ragdoll(scene, 15, false);
    world.Step(kFixedStep);
    for (auto _ : state) {
        for (const engine::Rigidbody* bone : ragdoll.bones) {
            benchmark::DoNotOptimize(bone->position());
            benchmark::DoNotOptimize(bone->rotation());
            benchmark::DoNotOptimize(bone->velocity());
            benchmark::DoNotOptimize(bone->angularVelocity());
        }
    }
    state.counters["reads"] = benchmark::Counter(4.0 * static_cast<double>(ragdoll.bones.size()),
                                                 benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ReadRagdollBodies)->Unit(benchmark::kNanosecond);

}  // namespace
