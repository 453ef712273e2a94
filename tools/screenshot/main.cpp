// zedavavo-shot: renders the demo scene offscreen (SDL's offscreen video driver) and writes PNGs.
//   zedavavo-shot OUT.png [--size WxH] [--time SECONDS] [--no-bloom]
// The scene runs at 60 frames per second of virtual time up to --time, then the frame is saved.

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "content/DemoScene.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/RenderSettings.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT.png [--size WxH] [--time SECONDS] [--no-bloom]\n", argv[0]);
        return 2;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    engine::HeadlessPlatform::Options options;
    options.render = true;
    float seconds = 3.0f;
    bool bloom = true;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--size" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &options.width, &options.height) != 2) return 2;
        } else if (arg == "--time" && i + 1 < argc) {
            seconds = std::strtof(argv[++i], nullptr);
        } else if (arg == "--no-bloom") {
            bloom = false;
        } else {
            std::fprintf(stderr, "unknown argument %s\n", arg.c_str());
            return 2;
        }
    }
    engine::HeadlessPlatform headless(options);
    if (!headless.rendering()) return 1;
    content::BuildDemoScene(headless.scene());
    engine::RenderSettings::current().bloom = bloom;
    headless.RunFrames(static_cast<int>(seconds * 60.0f));
    return headless.graphics().SaveScreenshot(argv[1]) ? 0 : 1;
}
