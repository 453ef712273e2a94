// The game's own screens per frame, as the game builds them (content::BuildPanels under the panel manager):
// the main menu once its bar has popped (the prize floats and the new badge pulses, as they always do), the
// store, and the result panel while coins fly to its counter. The whole UI part of a frame is measured:
// tweens, tasks, pointer events, layout, draw list, submission to a renderer that only counts.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Clock.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/core/ScopedConnection.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"
#include "game/ui/InfoBarController.h"
#include "tools/screenshot/ScreenPreview.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class CountingRenderer final : public engine::UiRenderer {
  public:
    void Draw(const engine::DrawList& list, int, int) override { vertices += list.vertices().size(); }
    std::size_t vertices = 0;
};

// A portrait phone screen with the game's panels, one screen staged and settled.
struct GameScreens {
    engine::Scene scene;
    engine::VirtualClock clock;
    engine::Loop loop{scene, clock};
    engine::EventSystem events{scene, [](std::vector<engine::PointerSample>&) {}};
    CountingRenderer renderer;
    std::vector<engine::ScopedConnection> phases;
    engine::NullRenderDevice noGpu;
    tools::ScreenPreview preview;

    explicit GameScreens(const char* screen) : preview(JoinFrame(), {1080, 1920}, noGpu) {
        Run(0.75f);
        preview.Stage(screen);
        Run(preview.SettleSeconds() + 3.0f);
    }
    ~GameScreens() {
        scene.Clear();
        engine::Tweens::Reset();
        engine::TaskScheduler::Reset();
    }
    engine::Scene& JoinFrame() {
        using engine::Phase;
        phases.push_back(loop.AddPhaseHandler(Phase::Tweens, &engine::Tweens::Update));
        phases.push_back(loop.AddPhaseHandler(Phase::Tasks, &engine::TaskScheduler::Run));
        phases.push_back(loop.AddPhaseHandler(Phase::UIEvents, events, &engine::EventSystem::Update));
        renderer.SetScreen(scene, [] { return engine::Vector2{1080, 1920}; });
        phases.push_back(loop.AddPhaseHandler(Phase::Render, static_cast<engine::UiRenderer&>(renderer),
                                              &engine::UiRenderer::Render));
        return scene;
    }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) loop.RunFrame(kFrame);
    }
};

void Report(benchmark::State& state, std::size_t allocations) {
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void SettledScreen(benchmark::State& state, const char* screen) {
    GameScreens screens(screen);
    const std::size_t before = bench::AllocationCount();
    for (auto _ : state) screens.loop.RunFrame(kFrame);
    Report(state, bench::AllocationCount() - before);
}

void BM_MainMenuFrame(benchmark::State& state) {
    SettledScreen(state, "main");
}
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMicrosecond);

void BM_StoreFrame(benchmark::State& state) {
    SettledScreen(state, "store");
}
BENCHMARK(BM_StoreFrame)->Unit(benchmark::kMicrosecond);

// Frames of the result panel with five coins in flight, the counter swelling and the icon shaking. A new
// flight starts every 56 frames, just after the slowest coin of the last one (0.9 s) has arrived; the frames
// that start one are measured and counted with the rest.
void BM_CoinFlightFrame(benchmark::State& state) {
    GameScreens screens("win");
    const engine::Vector3 start{540, 700, 0};
    int frame = 0;
    const std::size_t before = bench::AllocationCount();
    for (auto _ : state) {
        if (frame++ % 56 == 0) game::InfoBarController::ShowMoneyAnimationAction.Raise(start);
        screens.loop.RunFrame(kFrame);
    }
    Report(state, bench::AllocationCount() - before);
}
BENCHMARK(BM_CoinFlightFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
