// The reference level's frame cost: the whole level ridden by the game's rider on a fixed 1/60 s clock,
// headless (the null device) or drawn offscreen waiting for the GPU each frame, timed frame by frame from the
// first level frame to the last. Prints one JSON object and exits 1 when the ride's counts differ from the
// level's description (2 on bad arguments). Drawn, it also gives the median CPU time per frame of all the
// process's threads, draw calls and vertices per frame, and with --screenshot a PNG of the last frame.
//   reference_level_bench [--frames N] [--draw] [--size WxH] [--screenshot PATH] [--startup] [--scale K]

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "bench/support/Percentile.h"
#include "bench/support/ProcessCpu.h"
#include "bench/support/ReferenceRun.h"
#include "engine/core/StartupTimeline.h"

namespace {

// Settings gathered from the command line. The initial values are what Run uses when a flag is
// absent, so no flags means a headless ride of the whole level at scale 1.
struct Arguments {
    int frames = 0;  // 0: the whole ride
    bool draw = false;
    int width = 540;
    int height = 960;
    bool startup = false;
    int scale = 1;
    std::string screenshot;  // empty: none
};

// Accepts a whole decimal number from 1 to 1,000,000 and leaves out untouched otherwise. The end
// pointer rejects both empty text and trailing characters, so "12a" fails; a number too large for
// long comes back from strtol as an extreme value, which the range check refuses.
bool ReadInt(const char* text, int& out) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 1 || value > 1'000'000) return false;
    out = static_cast<int>(value);
    return true;
}

// Splits at the first 'x', so "540x960" gives 540 and 960. A missing side, as in "540x", reaches
// ReadInt as empty text and fails. Width may already be overwritten when height fails, so the
// outputs count only when this returns true.
bool ReadSize(const char* text, int& width, int& height) {
    const std::string s(text);
    const std::size_t x = s.find('x');
    return x != std::string::npos && ReadInt(s.substr(0, x).c_str(), width) &&
           ReadInt(s.substr(x + 1).c_str(), height);
}

// Parses the flags; prints the fault and returns false on a bad one.
bool Parse(int argc, char** argv, Arguments& args) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        const bool hasValue = i + 1 < argc;
        bool ok = true;
        if (flag == "--draw") {
            args.draw = true;
        } else if (flag == "--startup") {
            args.startup = true;
        } else if (flag == "--frames") {
            // The hasValue test must come first: it stops ++i from stepping past the last
            // argument. The increment also consumes the value, so the loop does not read it as a
            // flag.
            ok = hasValue && ReadInt(argv[++i], args.frames);
        } else if (flag == "--scale") {
            ok = hasValue && ReadInt(argv[++i], args.scale) && args.scale <= 64;
        } else if (flag == "--size") {
            ok = hasValue && ReadSize(argv[++i], args.width, args.height);
        } else if (flag == "--screenshot") {
            ok = hasValue;
            if (ok) args.screenshot = argv[++i];
        } else {
            std::fprintf(stderr, "reference_level_bench: unknown flag %s\n", argv[i]);
            return false;
        }
        if (!ok) {
            std::fprintf(stderr, "reference_level_bench: %.*s needs %s\n", static_cast<int>(flag.size()),
                         flag.data(),
                         flag == "--size"         ? "WIDTHxHEIGHT"
                         : flag == "--scale"      ? "a whole number from 1 to 64"
                         : flag == "--screenshot" ? "a file path"
                                                  : "a positive whole number");
            return false;
        }
    }
    // Checked after the loop so that --screenshot may come before --draw on the command line.
    if (!args.screenshot.empty() && !args.draw) {
        std::fprintf(stderr, "reference_level_bench: --screenshot needs --draw\n");
        return false;
    }
    return true;
}

// Linux reports ru_maxrss in kilobytes, so 204800 becomes 200.0. It is the high-water mark of the
// whole process, set-up included, and does not fall when memory is freed.
double PeakResidentMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Writes a fragment of the JSON object, without braces or a comma at either end; the caller
// supplies the separators around it.
void PrintCounts(const bench::ReferenceCounts& c) {
    std::printf(
        "\"entries\": {\"obstacles\": %d, \"coins\": %d, \"walls\": %d, \"total\": %d}, \"coinsTaken\": %d, "
        "\"coinBursts\": %d, \"wallsHit\": %d, \"wallsDissolved\": %d",
        c.obstacleEntries, c.coinEntries, c.wallEntries, c.Entries(), c.coinsTaken, c.coinBursts, c.wallsHit,
        c.wallsDissolved);
}

// Builds the ride, times its frames and prints the result. Returns 0 on success and 1 on failure;
// main keeps 2 for bad arguments.
int Run(const Arguments& args) {
    bench::ReferenceRun run(
        {.scale = args.scale, .draw = args.draw, .width = args.width, .height = args.height});
    if (args.draw && !run.drawing()) {
        std::fprintf(stderr, "reference_level_bench: no offscreen GL context for --draw\n");
        return 1;
    }
    // Waiting for the device inside the lambda puts the GPU's work within the timed interval;
    // without it a drawn frame would be timed only up to its submission.
    const auto frame = [&] {
        run.Frame();
        if (args.draw) run.platform().device().WaitIdle();
    };
    // The time runs from process start to the end of the first frame, so it includes building the
    // ride. This mode returns before the frame loop, the count check and the screenshot.
    if (args.startup) {
        frame();
        std::printf("{\"startupMs\": %.1f, \"peakResidentMB\": %.1f, \"draw\": %s}\n",
                    engine::StartupTimeline::SecondsSinceProcessStart() * 1000.0, PeakResidentMb(),
                    args.draw ? "true" : "false");
        return 0;
    }
    const int frames = args.frames > 0 ? args.frames : run.WholeRideFrames();
    std::vector<double> ms, cpuMs;
    // Reserved up front because cpuMs.push_back runs before the second allocation reading: a
    // growing vector would be counted as an allocation of the frame.
    ms.reserve(static_cast<std::size_t>(frames));
    cpuMs.reserve(static_cast<std::size_t>(frames));
    std::size_t allocations = 0;
    int allocatingFrames = 0;
    long long drawCalls = 0;
    long long vertices = 0;
    for (int i = 0; i < frames; ++i) {
        // The readings are nested, with the wall clock innermost, so the frame time leaves out the
        // cost of reading the allocation count and the CPU time.
        const std::size_t before = bench::AllocationCount();
        const double cpuStart = bench::ProcessCpuMs();
        const auto start = std::chrono::steady_clock::now();
        frame();
        const auto end = std::chrono::steady_clock::now();
        cpuMs.push_back(bench::ProcessCpuMs() - cpuStart);
        const std::size_t allocated = bench::AllocationCount() - before;
        ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        drawCalls += run.platform().device().drawCalls();
        vertices += run.platform().graphics().stats().vertices;
        // Warm-up frames are left out of the allocation figures only; their times, draw calls and
        // vertices are already recorded above.
        if (i < bench::kWarmUpFrames) continue;
        allocations += allocated;
        allocatingFrames += allocated > 0 ? 1 : 0;
    }
    double total = 0.0;
    for (double m : ms) total += m;
    // ms is copied before sorting, while cpuMs is sorted in place because its frame order is no
    // longer needed. The sorted order also makes back() the maximum.
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    std::sort(cpuMs.begin(), cpuMs.end());
    // Allocations are averaged over the frames after the warm-up. The floor of 1 avoids dividing
    // by zero when the run is no longer than the warm-up; the result is then 0 / 1 = 0.
    const int steady = std::max(frames - bench::kWarmUpFrames, 1);
    const bench::ReferenceCounts counts = run.Counts();
    // The described counts hold for the whole ride at scale 1; a scaled ride takes K times the coins and
    // walls.
    const bool whole = frames == run.WholeRideFrames();
    bench::ReferenceCounts expected = bench::DescribedReferenceCounts();
    // Stays true for a partial ride, which has no description to compare with: countsMatch is then
    // printed as null and the exit code is not affected.
    bool match = true;
    if (whole && args.scale == 1) {
        match = counts == expected;
    } else if (whole) {
        // At scale 3, coin and wall entries must be three times the described ones, and each coin
        // must be taken and burst and each wall hit and dissolved. Obstacle entries are not
        // compared here.
        match = counts.coinEntries == expected.coinEntries * args.scale &&
                counts.coinsTaken == counts.coinEntries && counts.coinBursts == counts.coinEntries &&
                counts.wallEntries == expected.wallEntries * args.scale &&
                counts.wallsHit == counts.wallEntries && counts.wallsDissolved == counts.wallEntries;
    }
    std::printf("{\"frames\": %d, \"gameSeconds\": %.2f, \"scale\": %d, \"draw\": %s, ", frames,
                static_cast<double>(frames) / 60.0, args.scale, args.draw ? "true" : "false");
    if (args.draw) std::printf("\"size\": \"%dx%d\", ", args.width, args.height);
    std::printf("\"msPerFrame\": {\"mean\": %.4f, \"median\": %.4f, \"p99\": %.4f, \"max\": %.4f}, ",
                total / static_cast<double>(frames), bench::Percentile(sorted, 0.5),
                bench::Percentile(sorted, 0.99), sorted.back());
    std::printf("\"allocationsPerSteadyFrame\": %.4f, \"allocatingFrames\": %d, ",
                static_cast<double>(allocations) / static_cast<double>(steady), allocatingFrames);
    PrintCounts(counts);
    if (args.draw)
        std::printf(
            ", \"cpuMsPerFrameMedian\": %.4f, \"drawCallsPerFrame\": %.1f, \"verticesPerFrame\": %.0f",
            bench::Percentile(cpuMs, 0.5), static_cast<double>(drawCalls) / static_cast<double>(frames),
            static_cast<double>(vertices) / static_cast<double>(frames));
    std::printf(", \"peakResidentMB\": %.1f, \"countsMatch\": %s}\n", PeakResidentMb(),
                whole ? (match ? "true" : "false") : "null");
    // Saved after the JSON is printed, so a failed write still leaves the measurements on stdout.
    if (!args.screenshot.empty() && !run.platform().graphics().SaveScreenshot(args.screenshot)) {
        std::fprintf(stderr, "reference_level_bench: could not write %s\n", args.screenshot.c_str());
        return 1;
    }
    if (!match) {
        std::fprintf(stderr,
                     "reference_level_bench: the ride's counts differ from the level's description\n");
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Arguments args;
    if (!Parse(argc, argv, args)) return 2;
    // Exceptions from building or running the ride end as a message and exit code 1.
    try {
        return Run(args);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "reference_level_bench: %s\n", e.what());
        return 1;
    }
}
