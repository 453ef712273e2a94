// The whole game's frame as the one scene assembly builds it, headless on the null device: the first level of
// each world ridden at cruising speed, steered by the simulator's bot through the turning obstacles (the
// bot's own thinking is left out of the figures), with the level, the rider, the camera, the in-game display,
// physics, tweens and sounds all running. Allocations are counted per frame.

#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "bench/support/GameRun.h"

namespace {

// Frames measured per run (15 s): the rider reaches the finish of the shortest level about 30 s in.
constexpr int kMeasuredFrames = 900;

void BM_GameFrameRiding(benchmark::State& state) {
    bench::GameRun run({.world = static_cast<game::World>(state.range(0))});
    if (!run.error().empty()) return state.SkipWithError(run.error().c_str());
    if (!run.riding()) return state.SkipWithError("the rider is not riding after 10 s");
    std::size_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        run.Think();
        const std::size_t before = bench::AllocationCount();
        state.ResumeTiming();
        run.Step();
        allocations += bench::AllocationCount() - before;
    }
    if (!run.riding()) state.SkipWithError("the run ended while it was measured");
    state.counters["allocations"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GameFrameRiding)
    ->Arg(static_cast<int>(game::World::First))
    ->Arg(static_cast<int>(game::World::Second))
    ->Arg(static_cast<int>(game::World::Third))
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
