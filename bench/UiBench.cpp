// UI costs per frame on a screen of 300 widgets: the whole UI part of a frame (pointer events, scroll views,
// layout, draw list, submission to a renderer that only counts) when nothing changes, and when one element
// moves every frame (a tween), which rebuilds layout and the draw list. Heap allocations are counted by a
// global operator new hook: a settled screen should allocate nothing.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Clock.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiRenderer.h"

namespace {

// Takes the lists as a GPU backend would and keeps a checksum so that nothing is optimised away.
class CountingRenderer final : public engine::UiRenderer {
  public:
    void Draw(const engine::DrawList& list, int, int) override {
        vertices += list.vertices().size();
        batches += list.batches().size();
    }
    std::size_t vertices = 0, batches = 0;
};

// 300 widgets: 60 buttons with labels, 60 toggles, 60 labels, 60 images, 30 sliders and a scrolling list
// of 30 cells, in 10 panels.
struct Screen {
    engine::Scene scene;
    engine::VirtualClock clock;
    engine::Loop loop{scene, clock};
    engine::EventSystem events{scene, [](std::vector<engine::PointerSample>&) {}};
    CountingRenderer renderer;
    engine::ScopedConnection eventsPhase =
        loop.AddPhaseHandler(engine::Phase::UIEvents, events, &engine::EventSystem::Update);
    engine::ScopedConnection renderPhase;
    engine::Canvas* canvas = nullptr;
    engine::RectTransform* mover = nullptr;
    int widgets = 0;

    Screen() {
        engine::UiFactory ui(scene);
        canvas = &ui.CreateCanvas("Canvas", {1080, 1920});
        engine::RectTransform& root = canvas->rectTransform();
        for (int p = 0; p < 10; ++p) {
            const float y = 800.0f - static_cast<float>(p) * 150.0f;
            engine::Image& panel =
                ui.CreateImage("Panel", root, "panel", {0.1f, 0.1f, 0.2f, 0.8f}, {0, y}, {1040, 140});
            engine::RectTransform& r = panel.rectTransform();
            for (int i = 0; i < 6; ++i) {
                const float x = -450.0f + static_cast<float>(i) * 180.0f;
                if (i < 6)
                    ui.CreateButton("Button", r, "OK " + std::to_string(i), {0.2f, 0.7f, 0.3f, 1}, {x, 30},
                                    {90, 60});
                ui.CreateToggle("Toggle", r, {x + 60, 30}, 50);
                ui.CreateText("Label", r,
                              "<b>" + std::to_string(p * 6 + i) + "</b> <color=orange>coins</color>", 24,
                              {x, -35}, {170, 40});
                ui.CreateImage("Icon", r, "star", {1, 0.8f, 0.2f, 1}, {x + 60, -35}, {36, 36});
                widgets += 4;
            }
            for (int i = 0; i < 3; ++i) {
                ui.CreateSlider("Slider", r, {0.2f, 0.5f, 1, 1},
                                {-300.0f + static_cast<float>(i) * 300.0f, -60}, {250, 14})
                    .SetValue(0.5f);
                ++widgets;
            }
        }
        engine::ScrollRect& list = ui.CreateHorizontalList("List", root, {0, -800}, {1000, 200}, 10);
        for (int i = 0; i < 30; ++i) {
            engine::Image& cell =
                ui.CreateImage("Cell", *list.content(), "panel", {1, 1, 1, 1}, {0, 0}, {150, 180});
            cell.gameObject().AddComponent<engine::LayoutElement>().SetPreferredSize({150, 180});
            ++widgets;
        }
        mover = &ui.CreateRect("Mover", root, {0, 0}, {50, 50});
        renderer.SetScreen(scene, [] { return engine::Vector2{1080, 1920}; });
        renderPhase = loop.AddPhaseHandler(engine::Phase::Render,
                                           [this](const engine::FrameTime& time) { renderer.Render(time); });
        loop.RunFrame(1.0f / 60.0f);  // the first layout and draw list
    }
};

void Report(benchmark::State& state, const Screen& screen, std::size_t before) {
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(bench::AllocationCount() - before) / frames;
    state.counters["widgets"] = screen.widgets;
    state.counters["graphics"] = static_cast<double>(screen.canvas->graphicCount());
    state.counters["batches"] = static_cast<double>(screen.canvas->drawList().batches().size());
    state.counters["vertices"] = static_cast<double>(screen.canvas->drawList().vertices().size());
}

void BM_SettledScreenFrame(benchmark::State& state) {
    Screen screen;
    const std::size_t before = bench::AllocationCount();
    for (auto _ : state) screen.loop.RunFrame(1.0f / 60.0f);
    Report(state, screen, before);
}
BENCHMARK(BM_SettledScreenFrame)->Unit(benchmark::kMicrosecond);

void BM_OneElementMovesEveryFrame(benchmark::State& state) {
    Screen screen;
    float x = 0.0f;
    screen.loop.RunFrame(1.0f / 60.0f);
    const std::size_t before = bench::AllocationCount();
    for (auto _ : state) {
        x = x > 100.0f ? 0.0f : x + 1.0f;
        screen.mover->SetAnchoredPosition({x, 0});
        screen.loop.RunFrame(1.0f / 60.0f);
    }
    Report(state, screen, before);
}
BENCHMARK(BM_OneElementMovesEveryFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
