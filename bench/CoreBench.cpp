// Runtime core costs: a frame of many mostly passive components, raising a channel, a deep world position.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Channel.h"
#include "engine/core/Clock.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"

namespace {

// Overrides nothing, so it adds to the component count without any Update work of its own.
class Passive : public engine::Component {};

class Active : public engine::Component {
  public:
    void Update() override { ++ticks; }
    int ticks = 0;
};

// One frame of 10,000 components of which `active` override Update.
void BM_FrameOfTenThousandComponents(benchmark::State& state) {
    const int active = static_cast<int>(state.range(0));
    engine::Scene scene;
    engine::VirtualClock clock;
    engine::Loop loop(scene, clock);
    for (int i = 0; i < 100; ++i) {
        engine::GameObject& go = scene.CreateGameObject("node");
        for (int j = 0; j < 100; ++j) {
            // i * 100 + j numbers the components 0 to 9,999 in creation order. With `active` at
            // 100, node 0 gets only Active components and the other 99 nodes only Passive ones;
            // with 0, all are Passive.
            if (i * 100 + j < active) {
                go.AddComponent<Active>();
            } else {
                go.AddComponent<Passive>();
            }
        }
    }
    // An untimed frame, which keeps first-frame work on new components out of the figures.
    loop.RunFrame(0.0f);
    for (auto _ : state) loop.RunFrame(0.001f);
    state.counters["updated"] = static_cast<double>(scene.updateReceivers());
}
BENCHMARK(BM_FrameOfTenThousandComponents)->Arg(100)->Arg(0)->Unit(benchmark::kMicrosecond);

struct Listener {
    int sum = 0;
    void On(int v) { sum += v; }
};

void BM_RaiseChannelWithFourListeners(benchmark::State& state) {
    engine::Channel<int> channel;
    Listener listeners[4];
    for (Listener& l : listeners) channel.Subscribe(l, &Listener::On);
    for (auto _ : state) channel.Raise(1);
    // Gives the listeners' additions a visible use, so the compiler cannot drop them.
    benchmark::DoNotOptimize(listeners[0].sum);
}
BENCHMARK(BM_RaiseChannelWithFourListeners);

// A component enabling and disabling while 1,000 others listen to the same channel.
void BM_SubscribeAndUnsubscribeAmong1000(benchmark::State& state) {
    engine::Channel<int> channel;
    // Sized in full before the first Subscribe, since a vector that grew later would move
    // listeners already subscribed.
    std::vector<Listener> others(1000);
    for (Listener& l : others) channel.Subscribe(l, &Listener::On);
    Listener toggling;
    for (auto _ : state) {
        // The pair leaves the channel as it found it, at 1,000 listeners, so the cost does not
        // drift with the iteration count.
        channel.Subscribe(toggling, &Listener::On);
        channel.Unsubscribe(toggling, &Listener::On);
    }
    benchmark::DoNotOptimize(channel.ListenerCount());
}
BENCHMARK(BM_SubscribeAndUnsubscribeAmong1000);

void BM_DeepWorldPositionAfterRootMoved(benchmark::State& state) {
    engine::Scene scene;
    engine::Transform* node = &scene.CreateGameObject("n0").transform();
    engine::Transform& root = *node;
    // Nine children, each one unit along z from its parent, so the last node's world position is
    // (x, 0, 9).
    for (int i = 1; i < 10; ++i) {
        node = &scene.CreateGameObject("n", node).transform();
        node->SetLocalPosition({0, 0, 1});
    }
    float x = 0;
    for (auto _ : state) {
        // x grows every time, so the root really moves and the deep position cannot be a repeat of
        // the last answer.
        root.SetPosition({x += 0.001f, 0, 0});
        benchmark::DoNotOptimize(node->position());
    }
}
BENCHMARK(BM_DeepWorldPositionAfterRootMoved);

}  // namespace
