#pragma once
// The whole game from the one scene assembly, headless, on a fixed 1/60 s virtual clock: the same options
// give the same run, byte for byte. Input comes from a script, a recorded run or the bot, through one feed;
// the trace, the recording and the pictures are written as the run goes.
//   sim::Simulator simulator(options);
//   const sim::Outcome outcome = simulator.Run();   // outcome.exitCode, outcome.summary or outcome.message

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/sim/Census.h"
#include "tools/sim/SimOptions.h"
#include "tools/sim/Trace.h"

namespace sim {

struct RunRecord {
    std::string world;
    int mission = 0;
    std::string result;   // empty while the run goes on
    int seconds = 0;      // as the level-finish analytics event reports it
    int coins = 0;        // the run's reward (RewardedCoins)
    int coinsTaken = 0;   // coins picked up
    int coinsPlaced = 0;  // coins in the level when the run started
    // The least gap, in units, between the rider's trigger and an obstacle part while the rider moved
    // (negative: they overlapped); none when no part came near.
    std::optional<double> closest;
};

struct Outcome {
    int exitCode = 0;     // 0; 2 for a bad argument (a file a flag names); 1 for a failure while running
    std::string message;  // one line, when exitCode is not 0
    std::int64_t frames = 0;
    std::vector<RunRecord> runs;
    std::string profile;  // the profile's text as last saved
    std::string hash;
    std::vector<Census> census;  // with --census
    // {"frames", "seconds", "runs", "profile", "hash"}, one line; each run {"world", "mission", "result",
    // "seconds", "coins", "coinsTaken", "coinsPlaced", "closest"}; with a census also "census", a list of
    // Census::ToJson.
    std::string SummaryJson() const;
};

class Simulator {
  public:
    explicit Simulator(SimOptions options) : options_(std::move(options)) {}
    Outcome Run();

    // Every line of the trace (the file holds the same), for tests that run in-process; after Run. None for
    // a run of --runs, whose lines would pile up run after run.
    const std::vector<Trace::Json>& traceLines() const { return trace_->lines(); }

  private:
    Outcome RunIn(const std::string& dataDirectory);
    SimOptions options_;
    std::optional<Trace> trace_;
};

}  // namespace sim
