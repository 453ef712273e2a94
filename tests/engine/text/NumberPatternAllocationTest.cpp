// Built into the allocation test executable with the benchmarks' operator new hook, which counts every
// allocation of the process.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "bench/support/AllocationCounter.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/NumberPattern.h"

// The distance label while riding: a new whole number of metres most frames, written into a kept string.
TEST(NumberPatternAllocationTest, FormattingIntoAKeptStringAllocatesNothingOnceItHasGrown) {
    const char* kPattern = "0<color=orange>m</color>";
    const engine::NumberPattern metres(kPattern);
    std::string label;
    metres.Format(std::int64_t{99999}, label);  // the longest text of the run below

    const std::size_t before = bench::AllocationCount();
    for (std::int64_t m = 0; m < 1000; ++m) metres.Format(m, label);
    EXPECT_EQ(bench::AllocationCount() - before, 0u);
    EXPECT_EQ(label, "999<color=orange>m</color>");

    // The one-off form reads the same text.
    for (const std::int64_t value : {std::int64_t{0}, std::int64_t{-12}, std::int64_t{1234567}}) {
        metres.Format(value, label);
        EXPECT_EQ(label, engine::NumberFormat::Format(value, kPattern));
    }
}
