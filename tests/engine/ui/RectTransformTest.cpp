/*
 * Checks how a Canvas turns a screen size into a scale and how RectTransform turns anchors, pivot,
 * position and size into rectangles on that screen. UiFixture supplies a canvas of a given screen
 * size; the tests add rectangles, change a parent, the screen or the transform, and read the
 * result back. Layout values are in canvas units and screen rectangles in pixels, with y pointing
 * up in both, so expected pixels are units times the scale factor. The last test works on a bare
 * scene without a canvas.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "tests/engine/ui/UiFixture.h"

using engine::Canvas;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using testing_support::UiFixture;

namespace {

// Compares the parts separately with a twentieth of a unit of slack for rounding. The label names
// the screen and the rectangle, since the callers loop over several screens.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& label) {
    EXPECT_NEAR(actual.x, expected.x, 0.05f) << label;
    EXPECT_NEAR(actual.y, expected.y, 0.05f) << label;
    EXPECT_NEAR(actual.width, expected.width, 0.05f) << label;
    EXPECT_NEAR(actual.height, expected.height, 0.05f) << label;
}

}  // namespace

TEST(Canvas, ScaleFactorBlendsWidthAndHeightInLogSpace) {
    struct Case {
        Vector2 screen;
        float match;
        float expected;
    };
    // The scale is (width ratio)^(1 - match) × (height ratio)^match. At 1920×1080 the ratios
    // 1.7778 and 0.5625 cancel to exactly 1 at match 0.5, where a plain average would give 1.17.
    // At 720×1920 the result is the square root of 0.6667, or 0.8165.
    const Case cases[] = {
        {{1080, 1920}, 0.0f, 1.0f},    {{540, 960}, 0.5f, 0.5f},      {{2160, 3840}, 1.0f, 2.0f},
        {{1920, 1080}, 0.0f, 1.7778f}, {{1920, 1080}, 1.0f, 0.5625f}, {{1920, 1080}, 0.5f, 1.0f},
        {{720, 1920}, 0.5f, 0.8165f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Canvas::ScaleFactor(c.screen, Canvas::kReferenceResolution, c.match), c.expected, 1e-3f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
}

// Fitting the whole reference: the scale is the smaller of width and height ratios, on every shape.
TEST(RectTransform, ACanvasFittingTheWholeReferenceKeepsItOnEveryScreen) {
    for (const Vector2 screen : {Vector2{540, 960}, Vector2{720, 1280}, Vector2{960, 540},
                                 Vector2{2560, 1080}, Vector2{1080, 2400}}) {
        UiFixture ui(screen);
        ui.canvas->SetFitWholeReference(true);
        // For 960×540 the ratios are 0.889 and 0.281; taking 0.281 keeps the full reference height
        // on screen, with width to spare.
        const float expected = std::min(screen.x / 1080.0f, screen.y / 1920.0f);
        EXPECT_NEAR(ui.canvas->scaleFactor(), expected, 1e-4f) << screen.x << "x" << screen.y;
        ui.canvas->SetScreenSize(screen * 2.0f);
        EXPECT_NEAR(ui.canvas->scaleFactor(), expected * 2.0f, 1e-4f) << "follows a resize";
        // Switching the fit off must return to the blended scale at once. The match value is read
        // from the canvas, so the check holds for whatever default it has.
        ui.canvas->SetFitWholeReference(false);
        EXPECT_NEAR(
            ui.canvas->scaleFactor(),
            Canvas::ScaleFactor(screen * 2.0f, Canvas::kReferenceResolution, ui.canvas->matchWidthOrHeight()),
            1e-4f);
    }
}

// Screen rectangles of the same layout on several screens: a top bar stretched across the width, a centred
// dialog, a button pinned to the bottom-right corner and a child inside the dialog's top-left.
TEST(RectTransform, AnchorsAndPivotsPlaceRectanglesOnEveryScreen) {
    struct Case {
        Vector2 screen;
        float match;
        float scale;
    };
    // The first two screens have the reference's shape, so their match value makes no difference.
    // The others use a match of 0 or 1, which reduces the scale to the width ratio or the height
    // ratio alone.
    const Case screens[] = {{{1080, 1920}, 0.5f, 1.0f},
                            {{540, 960}, 0.5f, 0.5f},
                            {{1920, 1080}, 0.0f, 16.0f / 9.0f},
                            {{750, 1334}, 1.0f, 1334.0f / 1920.0f}};
    for (const Case& s : screens) {
        UiFixture ui(s.screen);
        ui.canvas->SetMatchWidthOrHeight(s.match);
        const std::string label = std::to_string(int(s.screen.x)) + "x" + std::to_string(int(s.screen.y));
        const float k = s.scale;
        // The canvas size in units changes with the screen's shape: 1920×1080 at scale 16/9 is
        // 1080×607.5 units.
        const Vector2 canvasSize = s.screen / k;
        ExpectRect(ui.root().ScreenRect(), {0, 0, s.screen.x, s.screen.y}, label + " canvas");

        // With anchors at both top corners, the width is the parent's plus the size delta of -40,
        // a margin of 20 on either side. The local rectangle is measured from the pivot at the top
        // centre, so its y runs from -200 to 0.
        RectTransform& bar = ui.Rect("bar", nullptr, {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-40, 200});
        ExpectRect(bar.rect(), {-(canvasSize.x - 40) / 2, -200, canvasSize.x - 40, 200},
                   label + " bar local");
        // The top edge is 10 units below the screen's top and the bar is 200 tall, so its bottom
        // is 210 units down.
        ExpectRect(bar.ScreenRect(), {20 * k, s.screen.y - 210 * k, (canvasSize.x - 40) * k, 200 * k},
                   label + " bar");

        RectTransform& dialog = ui.Box("dialog", nullptr, {0, 100}, {800, 600});
        // The dialog's centre is 100 units above the screen's centre and its bottom edge half of
        // 600 lower, hence 100 - 300.
        ExpectRect(dialog.ScreenRect(),
                   {s.screen.x / 2 - 400 * k, s.screen.y / 2 + (100 - 300) * k, 800 * k, 600 * k},
                   label + " dialog");

        RectTransform& corner = ui.Rect("corner", nullptr, {1, 0}, {1, 0}, {1, 0}, {-30, 30}, {200, 100});
        // The bottom-right pivot sits 30 units in from the corner, so the left edge is 30 + 200 =
        // 230 units from the right side.
        ExpectRect(corner.ScreenRect(), {s.screen.x - 230 * k, 30 * k, 200 * k, 100 * k}, label + " corner");

        // Half the dialog's width, pinned to its top-left with a pivot at its own top-left.
        RectTransform& inner = ui.Rect("inner", &dialog, {0, 1}, {0.5f, 1}, {0, 1}, {10, -10}, {0, 50});
        const Rect d = dialog.ScreenRect();
        // The anchors span half of the dialog's 800 units and the width delta is 0, giving 400.
        // The bottom is the 10-unit offset plus the height of 50 below the dialog's top.
        ExpectRect(inner.ScreenRect(), {d.x + 10 * k, d.yMax() - 60 * k, 400 * k, 50 * k}, label + " inner");
    }
}

TEST(RectTransform, ChildrenFollowWhenTheParentResizes) {
    UiFixture ui;
    RectTransform& panel = ui.Box("panel", nullptr, {0, 0}, {400, 400});
    RectTransform& fill = ui.Rect("fill", &panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20});
    // Resized after the child was created and without touching it: the child must pick up the new
    // size by itself. A delta of -20 insets each edge by 10, so 600×200 becomes 580×180.
    panel.SetSizeDelta({600, 200});
    ExpectRect(fill.ScreenRect(), {540 - 290, 960 - 90, 580, 180}, "stretched child");
    // Both ratios drop to 0.5, so the same 580×180 units cover 290×90 pixels around the new centre
    // (270, 480).
    ui.canvas->SetScreenSize({540, 960});
    ExpectRect(fill.ScreenRect(), {270 - 145, 480 - 45, 290, 90}, "after the screen shrank");
}

TEST(RectTransform, ScreenPointsConvertToLocalPointsAndBack) {
    UiFixture ui({540, 960});
    RectTransform& box = ui.Box("box", nullptr, {100, 0}, {200, 100});
    // The box's scale of 2 cancels the canvas scale of 0.5, which keeps the numbers below simple.
    box.SetLocalScale({2, 2, 1});
    // The box's pivot is at canvas (640, 960) → screen (320, 480); one local unit is one screen pixel here.
    const auto local = box.ScreenPointToLocalPoint({330, 490});
    ASSERT_TRUE(local.has_value());
    EXPECT_NEAR(local->x, 10.0f, 1e-3f);
    EXPECT_NEAR(local->y, 10.0f, 1e-3f);
    const Vector2 back = box.LocalPointToScreenPoint(*local);
    EXPECT_NEAR(back.x, 330.0f, 1e-3f);
    EXPECT_NEAR(back.y, 490.0f, 1e-3f);
    // The half width is 100 pixels at this scale, so a point 99 to the right of the pivot is
    // inside and one at 101 is outside.
    EXPECT_TRUE(box.ContainsScreenPoint({320 + 99, 480}));
    EXPECT_FALSE(box.ContainsScreenPoint({320 + 101, 480}));

    // A zero scale flattens the box, and its matrix has no inverse. The conversion must report
    // that with an empty result, and the hit test must fail even at the pivot.
    box.SetLocalScale({0, 1, 1});
    EXPECT_FALSE(box.ScreenPointToLocalPoint({330, 490}).has_value());
    EXPECT_FALSE(box.ContainsScreenPoint({320, 480}));
}

TEST(RectTransform, MovingTheTransformRewritesTheAnchoredPosition) {
    UiFixture ui;
    RectTransform& a = ui.Box("a", nullptr, {-200, 0}, {100, 100});
    RectTransform& b = ui.Box("b", nullptr, {300, 500}, {100, 100});
    RectTransform& prize = ui.Box("prize", &a, {0, 50}, {50, 50});
    const engine::Vector3 world = prize.position();
    prize.SetParent(&b, true);  // keeps the world position
    EXPECT_NEAR(prize.position().x, world.x, 1e-3f);
    // The prize was at (-200, 50) from the canvas centre and its new parent is at (300, 500), so
    // the offset that keeps it in place is (-500, -450).
    EXPECT_NEAR(prize.anchoredPosition().x, -500.0f, 1e-3f);
    EXPECT_NEAR(prize.anchoredPosition().y, -450.0f, 1e-3f);
    // Zeroing x alone lines the prize up with its new parent, which shows the rewritten value is
    // live and not just reported.
    prize.SetAnchoredPosition({0, prize.anchoredPosition().y});
    EXPECT_NEAR(prize.position().x, b.position().x, 1e-3f);

    prize.SetParent(&a, false);  // keeps the layout values
    // The opposite trade: the anchored position survives the move, so the world position changes
    // to 450 below the new parent.
    EXPECT_NEAR(prize.anchoredPosition().y, -450.0f, 1e-3f);
    EXPECT_NEAR(prize.position().y, a.position().y - 450.0f, 1e-3f);

    prize.SetPosition({100, 200, 0});  // world = screen pixels on a 1080×1920 screen
    EXPECT_NEAR(prize.ScreenRect().center().x, 100.0f, 1e-3f);
    // The parent is at x = 540 - 200 = 340, so the rewritten anchored x is 100 - 340 = -240.
    EXPECT_NEAR(prize.anchoredPosition().x, 100.0f - a.position().x, 1e-3f);
}

TEST(RectTransform, ANewChildIsPlacedInItsParentBeforeAnythingAsksForItsRect) {
    engine::Scene scene;
    RectTransform& parent =
        static_cast<RectTransform&>(scene.CreateGameObject<RectTransform>("parent").transform());
    // With its pivot at the bottom-left corner, the parent's origin is that corner, (490, 910).
    // Half of its 400×400 size further on is the middle, (690, 1110), where the child's origin
    // must be.
    parent.SetPivot({0.0f, 0.0f});
    parent.SetSizeDelta({400.0f, 400.0f});
    parent.SetAnchoredPosition({490.0f, 910.0f});
    auto& child =
        static_cast<RectTransform&>(scene.CreateGameObject<RectTransform>("child", &parent).transform());
    // Centre anchors and pivot: the child's origin is the middle of the parent, read from the matrix first.
    const engine::Vector3 origin(child.localToWorldMatrix()[3]);
    EXPECT_NEAR(origin.x, 690.0f, 0.01f);
    EXPECT_NEAR(origin.y, 1110.0f, 0.01f);
}
