/*
 * Drives a horizontal scroll view by hand, with made-up pointer events and fixed time steps, and
 * checks where its content ends up. A drag moves the content, a release hands it over to the
 * physics, and repeated calls to Step let it spring back or glide to rest. The last test calls the
 * physics functions alone, without a scene. Positions are read from the content's anchored x,
 * which falls from 0 at the start to -1200 at the far end.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

using engine::ScrollPhysics;
using engine::ScrollRect;

namespace {

// A 600-wide viewport over 1800-wide content: 1200 units of travel.
class ScrollRectTest : public ::testing::Test, public testing_support::UiFixture {
  protected:
    ScrollRectTest() {
        engine::RectTransform& view = Box("viewport", nullptr, {0, 0}, {600, 300});
        view.gameObject().AddComponent<engine::Image>();
        scroll = &view.gameObject().AddComponent<ScrollRect>();
        // Both x anchors and the pivot are 0, so the content hangs from the left edge of the view
        // and its size delta is its width. The y anchors span 0 to 1, so a height delta of 0
        // matches the view's height.
        content = &Rect("content", &view, {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {1800, 0});
        scroll->SetContent(content);
    }
    // Offsets count from x = 540, the middle of the fixture's 1080-wide screen. The drag stays
    // open until Release is called, so a test can inspect the held state first.
    void Drag(float fromX, float toX) {
        engine::PointerEventData e;
        e.pressPosition = e.position = {540 + fromX, 960};
        scroll->OnBeginDrag(e);
        e.position = {540 + toX, 960};
        scroll->OnDrag(e);
    }
    void Release() {
        engine::PointerEventData e;
        scroll->OnEndDrag(e);
    }
    ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
};

}  // namespace

TEST_F(ScrollRectTest, NormalizedPositionReadsAndSetsTheTravelClamped) {
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);
    struct Case {
        float set, read, contentX;
    };
    // Half of the 1200 travel puts the content at -600. Values outside 0 to 1 are clamped on
    // setting: 1.5 reads back as 1 and -0.5 as 0.
    for (const Case c : {Case{0.5f, 0.5f, -600}, Case{1, 1, -1200}, Case{0, 0, 0}, Case{1.5f, 1, -1200},
                         Case{-0.5f, 0, 0}}) {
        scroll->SetHorizontalNormalizedPosition(c.set);
        EXPECT_NEAR(scroll->horizontalNormalizedPosition(), c.read, 1e-5f) << c.set;
        EXPECT_NEAR(content->anchoredPosition().x, c.contentX, 1e-3f) << c.set;
    }
    // Content that fits reads 0 and stays at the start.
    content->SetSizeDelta({400, 0});
    // Content 400 wide in a 600-wide view has no travel to divide by, so the requested 0.7 must
    // have no effect.
    scroll->SetHorizontalNormalizedPosition(0.7f);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);
    EXPECT_NEAR(content->anchoredPosition().x, 0.0f, 1e-3f);
}

TEST_F(ScrollRectTest, DraggingPastAnEdgeStretchesThenSpringsBack) {
    Drag(0, 300);  // 300 past the left edge
    const float stretched = content->anchoredPosition().x;
    EXPECT_GT(stretched, 0.0f);
    EXPECT_LT(stretched, 300.0f);  // held back by the rubber band
    // Only the setter clamps: while the content is held past the edge, the reading goes below 0.
    EXPECT_LT(scroll->horizontalNormalizedPosition(), 0.0f);
    Release();
    // Two seconds of steps. The position may end within half a unit, but the velocity must be
    // exactly 0, so the spring has to come to rest and not just fade.
    for (int i = 0; i < 120; ++i) scroll->Step(1.0f / 60.0f);
    EXPECT_NEAR(content->anchoredPosition().x, 0.0f, 0.5f);
    EXPECT_EQ(scroll->velocity().x, 0.0f);
}

TEST_F(ScrollRectTest, AFlingGlidesSlowsDownAndStopsInsideTheBounds) {
    Drag(0, -50);
    // Stepping between the two moves gives each one a duration: 50 units in a sixtieth of a second
    // is about 3000 units a second.
    scroll->Step(1.0f / 60.0f);
    // This continues the open drag. Calling Drag again would begin a new one.
    engine::PointerEventData e;
    e.position = {540 - 100, 960};
    scroll->OnDrag(e);
    scroll->Step(1.0f / 60.0f);  // the finger moves 50 units a frame: a fast fling to the left
    Release();
    const float released = content->anchoredPosition().x;
    scroll->Step(1.0f / 60.0f);
    EXPECT_LT(content->anchoredPosition().x, released);  // keeps going
    float speed = std::abs(scroll->velocity().x);
    // The speed may never rise from step to step; the small allowance covers rounding.
    for (int i = 0; i < 30; ++i) {
        scroll->Step(1.0f / 60.0f);
        EXPECT_LE(std::abs(scroll->velocity().x), speed + 1e-3f);
        speed = std::abs(scroll->velocity().x);
    }
    for (int i = 0; i < 600; ++i) scroll->Step(1.0f / 60.0f);
    EXPECT_EQ(scroll->velocity().x, 0.0f);
    EXPECT_GE(scroll->horizontalNormalizedPosition(), -1e-3f);
    EXPECT_LE(scroll->horizontalNormalizedPosition(), 1.0f + 1e-3f);
}

TEST(ScrollPhysics, RubberBandGrowsSlowerThanTheDragAndStaysInsideTheView) {
    float previous = 0.0f;
    for (float over : {10.0f, 100.0f, 600.0f, 5000.0f}) {
        // The list runs from a slight pull to one far longer than the view: even 5000 must show as
        // less than 600. Negating the pull must only flip the sign.
        const float shown = ScrollPhysics::RubberDelta(over, 600.0f);
        EXPECT_GT(shown, previous);
        EXPECT_LT(shown, over);
        EXPECT_LT(shown, 600.0f);
        EXPECT_FLOAT_EQ(ScrollPhysics::RubberDelta(-over, 600.0f), -shown);
        previous = shown;
    }
    // A view of no size gives 0 instead of a division by zero.
    EXPECT_EQ(ScrollPhysics::RubberDelta(100.0f, 0.0f), 0.0f);
    // Clamped movement stops at the edge at once.
    float v = 500.0f;
    engine::ScrollSettings clamped;
    clamped.elastic = false;
    // Position 30 with an offset of -30 to the edge lands on 0 in a single step. The velocity is
    // passed by reference and must be cleared too, or the content would move on in the next step.
    EXPECT_FLOAT_EQ(ScrollPhysics::Glide(30.0f, -30.0f, v, 0.016f, clamped), 0.0f);
    EXPECT_EQ(v, 0.0f);
}
