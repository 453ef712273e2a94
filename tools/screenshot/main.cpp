// zedavavo-shot: renders the demo scene offscreen (SDL's offscreen video driver) and writes a PNG.
//   zedavavo-shot OUT.png [--size WxH] [--time SECONDS] [--no-bloom] [--ui]
// The scene runs at 60 frames per second of virtual time up to --time, then the frame is saved. --ui draws
// the UI demo screen over it.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "content/DemoScene.h"
#include "content/UiDemoScreen.h"
#include "engine/core/ScopedConnection.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/sdl/SdlGlWindow.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/GlUiRenderer.h"
#include "engine/tween/Tweens.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT.png [--size WxH] [--time SECONDS] [--no-bloom] [--ui]\n",
                     argv[0]);
        return 2;
    }
    engine::HeadlessPlatform::Options options;
    options.render = true;
    float seconds = 3.0f;
    bool bloom = true;
    bool withUi = false;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--size" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &options.width, &options.height) != 2) return 2;
        } else if (arg == "--time" && i + 1 < argc) {
            seconds = std::strtof(argv[++i], nullptr);
        } else if (arg == "--no-bloom") {
            bloom = false;
        } else if (arg == "--ui") {
            withUi = true;
        } else {
            std::fprintf(stderr, "unknown argument %s\n", arg.c_str());
            return 2;
        }
    }
    engine::HeadlessPlatform headless(options);
    if (!headless.rendering()) return 1;
    const engine::ScopedConnection tweens =
        headless.loop().AddPhaseHandler(engine::Phase::Tweens, &engine::Tweens::Update);
    content::BuildDemoScene(headless.scene());
    engine::RenderSettings::current().bloom = bloom;

    std::unique_ptr<engine::UiRenderer> ui;
    engine::ScopedConnection uiRender;
    if (withUi) {
        ui = engine::CreateGlUiRenderer(engine::SdlGlWindow::glLoader());
        if (!ui) return 1;
        const engine::Vector2 screen{static_cast<float>(options.width), static_cast<float>(options.height)};
        ui->SetScreenSize([screen] { return screen; });
        uiRender = headless.loop().AddPhaseHandler(engine::Phase::Render, *ui, &engine::UiRenderer::Render);
        content::BuildUiDemoScreen(headless.scene(), screen);
    }
    headless.RunFrames(static_cast<int>(seconds * 60.0f));
    const bool saved = headless.graphics().SaveScreenshot(argv[1]);
    engine::Tweens::Reset();
    return saved ? 0 : 1;
}
