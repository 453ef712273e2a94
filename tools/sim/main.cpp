// zedavavo-sim: the whole game, headless and deterministic, for tests, bots and benchmarks. See
// SimOptions.h for the flags (`--help`). Prints one JSON object on stdout at the end:
//   {"frames": 3600, "seconds": 60.0, "runs": [...], "profile": "...", "hash": "..."}
// Exit 0; 2 with a one-line message naming the flag on bad arguments; 1 on a failure while running.

#include <cstdio>
#include <string>
#include <vector>

#include "tools/sim/SimOptions.h"
#include "tools/sim/Simulator.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
        std::fputs(sim::Usage(), stdout);
        return 0;
    }
    auto parsed = sim::ParseArguments(arguments);
    if (const auto* error = std::get_if<sim::ArgumentError>(&parsed)) {
        std::fprintf(stderr, "zedavavo-sim: %s\n", error->message.c_str());
        return 2;
    }
    sim::Simulator simulator(std::get<sim::SimOptions>(std::move(parsed)));
    const sim::Outcome outcome = simulator.Run();
    if (outcome.exitCode != 0) {
        std::fprintf(stderr, "zedavavo-sim: %s\n", outcome.message.c_str());
        return outcome.exitCode;
    }
    std::printf("%s\n", outcome.SummaryJson().c_str());
    return 0;
}
