/*
 * Marks start-up steps by hand and checks the single line of text that finishing returns. The
 * timeline is shared by the whole process, so each test resets it before its first mark and again
 * at its end. A step is named when it ends, so memory touched between two marks counts towards the
 * second.
 */
#include "engine/core/StartupTimeline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::StartupTimeline;

TEST(StartupTimelineTest, OneLineOfTheStepsInOrderWithTheirMemoryAndNothingAfterTheFirstPicture) {
    StartupTimeline::ResetForTests();
    StartupTimeline::Mark("window");
    // Filling with ones writes to every page, which makes the memory resident instead of merely
    // reserved.
    std::vector<char> held(32 << 20, 1);  // 32 MB touched during the next step
    StartupTimeline::Mark("sounds");
    const std::string line = StartupTimeline::Finish("first frame");
    StartupTimeline::Mark("late");
    const std::string again = StartupTimeline::Finish("later");

    EXPECT_EQ(line.rfind("start-up: window ", 0), 0u) << line;
    const auto sounds = line.find(", sounds ");
    ASSERT_NE(sounds, std::string::npos) << line;
    EXPECT_NE(line.find(", first frame ", sounds), std::string::npos) << line;
    EXPECT_NE(line.find("; first picture after "), std::string::npos) << line;
    if (StartupTimeline::ResidentBytes() == 0) {  // the browser: no memory figures, none shown
        EXPECT_EQ(line.find(" MB"), std::string::npos) << line;
    } else {
        const auto grown = line.find(" +", sounds);
        ASSERT_NE(grown, std::string::npos) << line;
        // Skips the space and plus sign, and the number ends at the first non-digit. Other
        // allocations may add to the 32, so only a lower limit is checked.
        EXPECT_GE(std::stoi(line.substr(grown + 2)), 32) << line;
        EXPECT_NE(line.find(" MB resident"), std::string::npos) << line;
    }
    EXPECT_EQ(again.find("late"), std::string::npos) << again;
    EXPECT_GT(StartupTimeline::SecondsSinceProcessStart(), 0.0);
    EXPECT_EQ(held.front(), 1);
    StartupTimeline::ResetForTests();
}

TEST(StartupTimelineTest, ASpanIsShownInBracketsWithinTheStepItRanIn) {
    StartupTimeline::ResetForTests();
    StartupTimeline::Mark("window");
    // Declared outside the span's block, so the memory is still held when the span ends.
    std::vector<char> held;
    {
        const StartupTimeline::Span span("table");
        held.assign(16 << 20, 1);  // 16 MB touched inside the span
    }
    const std::string line = StartupTimeline::Finish("scene");

    const auto scene = line.find(", scene ");
    ASSERT_NE(scene, std::string::npos) << line;
    const auto table = line.find(" (table ", scene);
    ASSERT_NE(table, std::string::npos) << line;
    if (StartupTimeline::ResidentBytes() != 0) {
        const auto grown = line.find(" +", table + 1);
        ASSERT_NE(grown, std::string::npos) << line;
        EXPECT_GE(std::stoi(line.substr(grown + 2)), 16) << line;
    }
    // The scene is the last step, so its closing bracket comes right before the semicolon.
    EXPECT_EQ(line.find(')', table), line.find(';') - 1) << line;
    EXPECT_EQ(line.find("(table", 0), table + 1)
        << "the span belongs to the step it ran in, not the one before: " << line;
    EXPECT_EQ(held.back(), 1);
    StartupTimeline::ResetForTests();
}
