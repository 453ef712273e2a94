#pragma once
// Runs of the whole game through the simulator's library, in-process, each in its own data directory.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/TempDirectory.h"
#include "tools/sim/Simulator.h"

namespace scenario {

class SimulatorFixture : public ::testing::Test {
  protected:
    // Options for a run of `seconds` in this test's data directory.
    sim::SimOptions Options(double seconds) const {
        sim::SimOptions options;
        options.dataDirectory = (data.path() / "data").string();
        options.seconds = seconds;
        return options;
    }
    std::string File(const std::string& name) const { return (data.path() / name).string(); }
    static void Write(const std::string& file, const std::string& text) { std::ofstream(file) << text; }

    // Runs and keeps the trace; fails the test when the run did not end with exit code 0.
    sim::Outcome Run(sim::SimOptions options) {
        sim::Simulator simulator(std::move(options));
        sim::Outcome outcome = simulator.Run();
        EXPECT_EQ(outcome.exitCode, 0) << outcome.message;
        trace = simulator.traceLines();
        return outcome;
    }

    // The channels raised, in order, each as "Owner.Channel" or "Owner.Channel:payload".
    std::vector<std::string> Raises() const {
        std::vector<std::string> raises;
        for (const auto& line : trace) {
            if (line["kind"] != "channel") continue;
            std::string entry = line["channel"];
            if (line.contains("payload") && line["payload"].is_string())
                entry += ":" + line["payload"].get<std::string>();
            raises.push_back(entry);
        }
        return raises;
    }
    // The frame of the first trace line with that channel, or -1.
    std::int64_t FrameOf(const std::string& channel) const {
        for (const auto& line : trace)
            if (line["kind"] == "channel" && line["channel"] == channel) return line["frame"];
        return -1;
    }

    testing_support::TempDirectory data;
    std::vector<sim::Trace::Json> trace;
};

// Whether `expected` appears in `actual` in this order, other entries in between allowed.
inline bool InOrder(const std::vector<std::string>& actual, const std::vector<std::string>& expected) {
    auto at = actual.begin();
    for (const std::string& wanted : expected) {
        at = std::find(at, actual.end(), wanted);
        if (at == actual.end()) return false;
        ++at;
    }
    return true;
}

}  // namespace scenario
