// Renderer benchmarks: the CPU cost of submitting a frame of many renderers (culling, sorting, batching, no
// GPU), and whole frames of the demo scene drawn offscreen on Mesa's software renderer.

#include <benchmark/benchmark.h>

#include "content/DemoScene.h"
#include "engine/core/Scene.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSettings.h"

namespace {

// 2,000 renderers over 10 mesh/material pairs, spread through the view.
void BM_Submit2000RenderersSharing10Pairs(benchmark::State& state) {
    engine::Scene scene;
    engine::NullRenderDevice device(540, 960);
    engine::Graphics graphics(device);
    scene.CreateGameObject("camera").AddComponent<engine::Camera>().farClipPlane = 500.0f;
    std::vector<std::shared_ptr<engine::Mesh>> meshes;
    std::vector<std::shared_ptr<engine::Material>> materials;
    for (int i = 0; i < 10; ++i) {
        meshes.push_back(i % 2 ? engine::MeshBuilder::Box({1, 1, 1}) : engine::MeshBuilder::Sphere(0.5f));
        materials.push_back(std::make_shared<engine::Material>(engine::ShaderKind::Standard));
    }
    for (int i = 0; i < 2000; ++i) {
        auto& object = scene.CreateGameObject("r");
        object.transform().SetPosition({static_cast<float>(i % 20) - 10.0f,
                                        static_cast<float>((i / 20) % 10) - 5.0f, 10.0f + (i / 200) * 4.0f});
        object.AddComponent<engine::MeshRenderer>(meshes[static_cast<std::size_t>(i % 10)],
                                                  materials[static_cast<std::size_t>(i % 10)]);
    }
    for (auto _ : state) graphics.Render(scene);
    state.counters["draw_calls"] = device.drawCalls();
    state.counters["culled"] = graphics.stats().culled;
}
BENCHMARK(BM_Submit2000RenderersSharing10Pairs)->Unit(benchmark::kMillisecond);

// One demo frame (simulation and drawing) at the given size, bloom on or off, waiting for the GPU to finish.
void BM_DemoFrameOffscreen(benchmark::State& state) {
    engine::HeadlessPlatform headless({.width = static_cast<int>(state.range(0)),
                                       .height = static_cast<int>(state.range(1)),
                                       .render = true});
    if (!headless.rendering()) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    content::BuildDemoScene(headless.scene());
    engine::RenderSettings::current().bloom = state.range(2) != 0;
    headless.RunFrames(60);
    for (auto _ : state) {
        headless.RunFrame();
        headless.device().WaitIdle();
    }
    state.counters["draw_calls"] = headless.device().drawCalls();
    headless.scene().Clear();
    engine::RenderSettings::current() = {};
}
BENCHMARK(BM_DemoFrameOffscreen)
    ->ArgNames({"w", "h", "bloom"})
    ->Args({540, 960, 0})
    ->Args({540, 960, 1})
    ->Args({1080, 1920, 0})
    ->Args({1080, 1920, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
