#pragma once
// The simulator's flags, parsed. Every flag is named on the command line as in `zedavavo-sim --help`; a bad
// one is refused with a one-line message naming it.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace sim {

enum class Until { Never, Win, Lose, Finish };

struct Screenshot {
    double time = 0.0;  // game seconds
    std::string file;
};

struct SimOptions {
    std::string dataDirectory;  // empty: a new temporary directory, removed at exit
    double seconds = 60.0;
    std::uint64_t seed = 1;
    std::string scriptFile;
    bool bot = false;
    double botNoise = 0.0;
    std::optional<std::string> levelWorld;  // "First", "Second", "Third"
    int levelMission = 0;
    std::string traceFile;
    std::vector<Screenshot> screenshots;
    int width = 540;
    int height = 960;
    std::string recordFile;
    std::string replayFile;
    Until until = Until::Never;
    int runs = 0;          // stop after this many level finishes (0: no such limit)
    bool census = false;   // a census at the start, as every run starts and at the end
    std::string pathFile;  // the rider's depth and angle, frame by frame while it moves
};

// A message naming the flag, for exit code 2.
struct ArgumentError {
    std::string message;
};

std::variant<SimOptions, ArgumentError> ParseArguments(const std::vector<std::string>& arguments);

// The usage text.
const char* Usage();

}  // namespace sim
