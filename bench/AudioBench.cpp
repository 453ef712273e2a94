// Sound pool costs on the headless backend: 1,000 one-shot plays through the sound manager, and how far the
// pool grew to serve them.

#include <benchmark/benchmark.h>

#include "content/SoundCatalogue.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/tasks/TaskScheduler.h"

namespace {

using game::SoundType;

// 1,000 plays of a 0.1 s click, `perFrame` of them in each 60 Hz frame (1,000 = all at once), then frames
// until every source is free again. Counters: the pool's size afterwards and the frames run.
void BM_ThousandOneShotPlays(benchmark::State& state) {
    const int perFrame = static_cast<int>(state.range(0));
    constexpr int kPlays = 1000;
    std::size_t poolSize = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Audio::Use(std::make_unique<engine::HeadlessAudio>());
        auto scene = std::make_unique<engine::Scene>();
        engine::VirtualClock clock;
        engine::Loop loop(*scene, clock);
        const engine::ScopedConnection tasks =
            loop.AddPhaseHandler(engine::Phase::Tasks, &engine::TaskScheduler::Run);
        game::SoundsStorage catalogue;
        catalogue.someSounds = {
            {SoundType::ButtonClick,
             1.0f,
             {engine::AudioClip::Create("click", 44100, 1, std::vector<std::int16_t>(4410))}}};
        game::SoundManager& manager = content::BuildSoundManager(*scene, catalogue);
        state.ResumeTiming();

        for (int played = 0; played < kPlays;) {
            for (int i = 0; i < perFrame && played < kPlays; ++i, ++played)
                game::SoundManager::PlaySomeSoundOnce.Raise(SoundType::ButtonClick);
            loop.RunFrame(1.0f / 60.0f);
            ++frames;
        }
        while (engine::TaskScheduler::LiveCount() > 0) {
            loop.RunFrame(1.0f / 60.0f);
            ++frames;
        }

        state.PauseTiming();
        poolSize = manager.audioSourceObjects().size();
        scene.reset();
        engine::TaskScheduler::Reset();
        engine::Audio::Use(nullptr);
        state.ResumeTiming();
    }
    state.counters["pool_size"] = static_cast<double>(poolSize);
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * kPlays);
}
BENCHMARK(BM_ThousandOneShotPlays)->Arg(1)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
