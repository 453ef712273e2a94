// Tween and task costs per frame, with every heap allocation counted by a global operator new hook:
// a steady-state frame should allocate nothing.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Clock.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A scene with tweens and tasks in its frame; everything is torn down with it.
struct Stage {
    engine::Scene scene;
    engine::VirtualClock clock;
    engine::Loop loop{scene, clock};
    engine::ScopedConnection tweens = loop.AddPhaseHandler(engine::Phase::Tweens, &engine::Tweens::Update);
    engine::ScopedConnection tasks = loop.AddPhaseHandler(engine::Phase::Tasks, &engine::TaskScheduler::Run);

    ~Stage() {
        engine::Tweens::Reset();
        engine::TaskScheduler::Reset();
    }
};

// Runs frames in the timed loop and reports the heap allocations each frame made.
void RunFrames(benchmark::State& state, Stage& stage) {
    stage.loop.RunFrame(kFrame);  // everything created so far starts
    const std::size_t before = bench::AllocationCount();
    for (auto _ : state) stage.loop.RunFrame(kFrame);
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}

engine::Tween FloatTo(float* value, float end, float duration) {
    return engine::Tweens::To<float>([value] { return *value; }, [value](float v) { *value = v; }, end,
                                     duration);
}

// N endless back-and-forth float tweens, one frame each iteration.
void BM_AdvanceFloatTweens(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    Stage stage;
    std::vector<float> values(count, 0.0f);
    for (float& v : values) FloatTo(&v, 1.0f, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
    RunFrames(state, stage);
    state.counters["tweens"] = static_cast<double>(engine::Tweens::ActiveCount());
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_AdvanceFloatTweens)->Arg(10'000)->Unit(benchmark::kMicrosecond);

// 1,000 short tweens, each replaced by a new one from its OnComplete: records are recycled from the pool.
void Respawn(float* value) {
    FloatTo(value, *value + 1.0f, 0.25f).OnComplete([value] { Respawn(value); });
}
void BM_TweenChurn(benchmark::State& state) {
    Stage stage;
    std::vector<float> values(1'000, 0.0f);
    for (std::size_t i = 0; i < values.size(); ++i) {
        FloatTo(&values[i], 1.0f, 0.25f * static_cast<float>(i + 1) / 1'000.0f).OnComplete([v = &values[i]] {
            Respawn(v);
        });
    }
    for (int i = 0; i < 60; ++i) stage.loop.RunFrame(kFrame);  // let the pool reach its size
    RunFrames(state, stage);
    state.counters["tweens"] = static_cast<double>(engine::Tweens::ActiveCount());
}
BENCHMARK(BM_TweenChurn)->Unit(benchmark::kMicrosecond);

engine::Task WaitFrames(engine::CancellationToken token, int* resumes) {
    while (!token.IsCancellationRequested()) {
        co_await engine::NextFrame();
        ++*resumes;
    }
}

// N tasks that each wait a frame, all resumed in one frame.
void BM_ResumeTasksWaitingAFrame(benchmark::State& state) {
    Stage stage;
    engine::CancellationSource source;
    int resumes = 0;
    for (int i = 0; i < state.range(0); ++i) WaitFrames(source.Token(), &resumes);
    RunFrames(state, stage);
    state.counters["tasks"] = static_cast<double>(engine::TaskScheduler::LiveCount());
    source.Cancel();
    stage.loop.RunFrame(kFrame);
}
BENCHMARK(BM_ResumeTasksWaitingAFrame)->Arg(1'000)->Unit(benchmark::kMicrosecond);

// An empty frame, to read the costs above against.
void BM_EmptyFrame(benchmark::State& state) {
    Stage stage;
    RunFrames(state, stage);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
