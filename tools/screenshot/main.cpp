// zedavavo-shot: renders the demo scene offscreen (SDL's offscreen video driver) and writes a PNG.
//   zedavavo-shot OUT.png [--size WxH] [--time SECONDS] [--no-bloom] [--ui | --screen NAME]
// The scene runs at 60 frames per second of virtual time up to --time, then the frame is saved. --ui draws
// the UI demo screen over it; --screen one of the game's screens, staged (see ScreenPreview), after which
// the frames run for the time the screen needs to settle.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "content/DemoScene.h"
#include "content/UiDemoScreen.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/sdl/SdlGlWindow.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/GlUiRenderer.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tween/Tweens.h"
#include "tools/screenshot/ScreenPreview.h"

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
    std::string screen;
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
        } else if (arg == "--screen" && i + 1 < argc) {
            screen = argv[++i];
        } else {
            std::fprintf(stderr, "unknown argument %s\n", arg.c_str());
            return 2;
        }
    }
    engine::HeadlessPlatform headless(options);
    if (!headless.rendering()) return 1;
    engine::Tweens::Install(headless.loop());
    content::BuildDemoScene(headless.scene());
    engine::RenderSettings::current().bloom = bloom;

    std::unique_ptr<engine::UiRenderer> ui;
    std::unique_ptr<tools::ScreenPreview> preview;
    if (withUi || !screen.empty()) {
        ui = engine::CreateGlUiRenderer(engine::SdlGlWindow::glLoader());
        if (!ui) return 1;
        const engine::Vector2 size{static_cast<float>(options.width), static_cast<float>(options.height)};
        ui->Install(headless.loop(), [size] { return size; });
        if (withUi) content::BuildUiDemoScreen(headless.scene(), size);
    }
    headless.RunFrames(static_cast<int>(seconds * 60.0f));
    if (!screen.empty()) {
        engine::TaskScheduler::Install(headless.loop());
        preview = std::make_unique<tools::ScreenPreview>(headless.scene(),
                                                         engine::Vector2(options.width, options.height));
        headless.RunFrames(30);  // the panels' own creation animations end first
        if (!preview->Stage(screen)) {
            std::fprintf(stderr, "unknown screen %s\n", screen.c_str());
            return 2;
        }
        headless.RunFrames(static_cast<int>(preview->SettleSeconds() * 60.0f));
    }
    const bool saved = headless.graphics().SaveScreenshot(argv[1]);
    engine::Tweens::Reset();
    return saved ? 0 : 1;
}
