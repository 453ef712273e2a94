/*
 * Turns queued finger events into per-frame touches and checks the result. Each test hands events
 * to the fixture's frame helper, which queues them and then begins a frame, and reads the touch
 * list back through Input's static calls. That state is global, so it is reset before and after
 * each test. An ended touch stays listed for the frame that reports it and is gone in the next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"

namespace {

using engine::Input;
using engine::TouchEvent;
using engine::TouchPhase;
using engine::Vector2;
using Kind = TouchEvent::Kind;

struct InputFixture : testing::Test {
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
    // Events are queued before BeginFrame because they show up in the frame it starts; an empty
    // list still advances the touches by one frame.
    static void Frame(std::vector<TouchEvent> events) {
        for (const TouchEvent& e : events) Input::QueueEvent(e);
        Input::BeginFrame();
    }
};

TEST_F(InputFixture, ADragGoesThroughBeganMovedStationaryEndedWithPerFrameDeltas) {
    Frame({{Kind::Down, 7, {100, 200}}});
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));

    Frame({{Kind::Move, 7, {110, 200}}, {Kind::Move, 7, {130, 195}}});  // two moves in one frame add up
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(130, 195));
    // Measured from the last frame, (100, 200) to (130, 195), and not from the last event, which
    // would give (20, -5).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, -5));

    Frame({});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));

    Frame({{Kind::Up, 7, {125, 195}}});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(-5, 0));

    Frame({});
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);  // out of range reads as no touch
}

TEST_F(InputFixture, ATapWithinOneFrameIsSeenAsBeganThenEnded) {
    Frame({{Kind::Down, 1, {5, 5}}, {Kind::Up, 1, {5, 5}}});
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // The up was held back for a frame, so polling code sees both phases.
    Frame({});
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frame({});
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputFixture, TouchesKeepTheOrderTheirFingersWentDown) {
    // Ids go down from 9 to 3, so a list sorted by id would fail here.
    Frame({{Kind::Down, 9, {1, 1}}});
    Frame({{Kind::Down, 3, {2, 2}}});
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 9);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 3);
    Frame({{Kind::Up, 9, {1, 1}}});
    Frame({});
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);  // the remaining finger becomes touch 0
}

TEST_F(InputFixture, EventsOfUnknownFingersAreIgnoredAndACancelKeepsThePosition) {
    Frame({{Kind::Move, 4, {1, 1}}, {Kind::Up, 5, {1, 1}}});
    EXPECT_EQ(Input::touchCount(), 0);
    Frame({{Kind::Down, 4, {10, 10}}});
    // The event's own (0, 0) must not replace the last known position.
    Frame({{Kind::Cancel, 4, {0, 0}}});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(10, 10));
}

}  // namespace
