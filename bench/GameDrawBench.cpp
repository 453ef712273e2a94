// The game's frame drawn: the one scene assembly on the headless platform's offscreen GLES (Mesa's software
// rasteriser on a machine without a GPU), the in-game display over the scene, a level ridden with the bot
// steering. Each frame is the whole loop (simulation, drawing, the UI) and waits for the GPU to finish.
// Prints one JSON object per level: median, p10 and p90 ms per frame (wall clock), the median CPU time per
// frame of every thread of the process (the work done, which a loaded machine disturbs less than the wall
// clock), draw calls and vertices per frame.
//   game_draw_bench [--frames N] [--size WxH] [--no-bloom] [--no-ui] [--menu] [--level WORLD:MISSION]...
// Without --level it rides the densest level (Third:13) and the first one (First:0). With --menu it draws
// each level's still main menu instead (no Play pressed), as an idle player sees it.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/support/GameRun.h"
#include "bench/support/Percentile.h"
#include "bench/support/ProcessCpu.h"
#include "engine/render/RenderSettings.h"
#include "game/core/Enums.h"

namespace {

struct Level {
    std::string world;
    int mission = 0;
};

struct Options {
    int frames = 600;
    int width = 540, height = 960;
    bool bloom = true;
    bool ui = true;
    bool menu = false;
    std::vector<Level> levels;
};

bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        const bool hasValue = i + 1 < argc;
        if (flag == "--no-bloom") {
            options.bloom = false;
        } else if (flag == "--no-ui") {
            options.ui = false;
        } else if (flag == "--menu") {
            options.menu = true;
        } else if (flag == "--frames" && hasValue) {
            options.frames = std::atoi(argv[++i]);
            if (options.frames < 1) return false;
        } else if (flag == "--size" && hasValue) {
            if (std::sscanf(argv[++i], "%dx%d", &options.width, &options.height) != 2 || options.width < 1 ||
                options.height < 1)
                return false;
        } else if (flag == "--level" && hasValue) {
            const std::string value = argv[++i];
            const std::size_t colon = value.find(':');
            if (colon == std::string::npos) return false;
            options.levels.push_back({value.substr(0, colon), std::atoi(value.c_str() + colon + 1)});
        } else {
            return false;
        }
    }
    if (options.levels.empty()) options.levels = {{"Third", 13}, {"First", 0}};
    return true;
}

int Ride(const Options& options, const Level& level) {
    game::World world = game::World::First;
    if (!game::TryParse(level.world, world)) {
        std::fprintf(stderr, "--level %s: no such world\n", level.world.c_str());
        return 2;
    }
    bench::GameRun run({.world = world,
                        .mission = level.mission,
                        .draw = true,
                        .ui = options.ui,
                        .play = !options.menu,
                        .width = options.width,
                        .height = options.height});
    if (!run.error().empty()) {
        std::fprintf(stderr, "%s:%d: %s\n", level.world.c_str(), level.mission, run.error().c_str());
        return 1;
    }
    engine::RenderSettings::current().bloom = options.bloom;
    std::vector<double> ms, cpuMs;
    double drawCalls = 0.0, vertices = 0.0;
    for (int i = 0; i < options.frames && (options.menu || run.riding()); ++i) {
        if (!options.menu) run.Think();
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = bench::ProcessCpuMs();
        run.Step();
        run.platform().device().WaitIdle();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        cpuMs.push_back(bench::ProcessCpuMs() - cpuStart);
        drawCalls += run.platform().device().drawCalls();
        vertices += static_cast<double>(run.platform().graphics().stats().vertices);
    }
    if (ms.empty()) {
        std::fprintf(stderr, "%s:%d: the rider is not riding after 10 s\n", level.world.c_str(),
                     level.mission);
        return 1;
    }
    const double n = static_cast<double>(ms.size());
    std::sort(ms.begin(), ms.end());
    std::sort(cpuMs.begin(), cpuMs.end());
    std::printf(
        "{\"level\": \"%s:%d\", \"menu\": %s, \"size\": \"%dx%d\", \"bloom\": %s, \"ui\": %s, \"frames\": "
        "%zu, "
        "\"median_ms\": %.2f, "
        "\"p10_ms\": %.2f, \"p90_ms\": %.2f, \"cpu_ms\": %.2f, \"draw_calls\": %.1f, \"vertices\": %.0f}\n",
        level.world.c_str(), level.mission, options.menu ? "true" : "false", options.width, options.height,
        options.bloom ? "true" : "false", options.ui ? "true" : "false", ms.size(),
        bench::Percentile(ms, 0.5), bench::Percentile(ms, 0.1), bench::Percentile(ms, 0.9),
        bench::Percentile(cpuMs, 0.5), drawCalls / n, vertices / n);
    std::fflush(stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fprintf(
            stderr,
            "usage: game_draw_bench [--frames N] [--size WxH] [--no-bloom] [--no-ui] [--menu] [--level "
            "WORLD:MISSION]...\n");
        return 2;
    }
    for (const Level& level : options.levels) {
        if (const int code = Ride(options, level); code != 0) return code;
    }
    return 0;
}
