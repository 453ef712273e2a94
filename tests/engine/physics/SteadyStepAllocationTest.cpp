// Built into its own executable with the benchmarks' operator new hook, which counts every allocation of the
// process.

#include <gtest/gtest.h>

#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/support/TriggerField.h"

namespace {

class EnterCount : public engine::Component {
  public:
    void OnTriggerEnter(engine::Collider&) override { ++enters; }
    int enters = 0;
};

}  // namespace

TEST(SteadyStepAllocationTest, StepsThroughFiveHundredTriggersAllocateNothingOnceWarm) {
    constexpr float kStep = 0.02f;
    constexpr engine::FrameTime kFixedStep{.deltaTime = kStep};
    engine::Scene scene;
    engine::PhysicsWorld& world = engine::PhysicsWorld::Of(scene);
    testing_support::TriggerField field(scene);
    const EnterCount& count = field.rider().AddComponent<EnterCount>();
    for (int i = 0; i < 100; ++i) {  // 60 units: every kind of overlap and enter has been met once
        field.Advance(kStep);
        world.Step(kFixedStep);
    }
    const int entersBefore = count.enters;
    const std::size_t before = bench::AllocationCount();
    for (int i = 0; i < 500; ++i) {
        field.Advance(kStep);
        world.Step(kFixedStep);
    }
    EXPECT_EQ(bench::AllocationCount() - before, 0u);
    EXPECT_GT(count.enters, entersBefore + 40);  // the steps did pass triggers (one every 6 units)
}

TEST(SteadyStepAllocationTest, TriggersSwitchedOffAndOnAgainAllocateNothingOnceWarm) {
    constexpr engine::FrameTime kFixedStep{.deltaTime = 0.02f};
    engine::Scene scene;
    engine::PhysicsWorld& world = engine::PhysicsWorld::Of(scene);
    testing_support::TriggerField field(scene);
    std::vector<engine::GameObject*> triggers;
    for (engine::GameObject* root : scene.roots()) {
        if (root != &field.rider()) triggers.push_back(root);
    }
    ASSERT_GT(triggers.size(), 10u);
    const auto toggle = [&](int round) {
        for (std::size_t i = 0; i < triggers.size(); ++i) triggers[i]->SetActive((i + round) % 2 == 0);
        world.Step(kFixedStep);
    };
    toggle(0);
    toggle(1);
    toggle(2);  // every trigger has left once and come back once
    const std::size_t before = bench::AllocationCount();
    for (int round = 3; round < 103; ++round) toggle(round);
    EXPECT_EQ(bench::AllocationCount() - before, 0u);
    EXPECT_EQ(world.colliderCount(), static_cast<int>((triggers.size() + 1) / 2) + 1);
}
