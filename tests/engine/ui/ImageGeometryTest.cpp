/*
 * Checks the triangles ImageGeometry emits for filled, radial and nine-slice images, and the
 * rectangle it computes to keep an aspect ratio. Each drawing case writes into a fresh DrawList,
 * which is then measured by total area, by bounds or by single vertices. Area proves how much is
 * covered and bounds prove where, so the partial fills need both.
 */
#include <gtest/gtest.h>

#include "engine/ui/ImageGeometry.h"

using engine::DrawList;
using engine::ImageGeometry;
using engine::Rect;
using engine::Vector2;

namespace {

// With no transform, vertex positions come out in the coordinates of the rectangle passed in.
const engine::Matrix4 kIdentity{1.0f};

// Sum of the triangles' areas.
float Area(const DrawList& list) {
    // Half the absolute cross product of two edges gives a triangle's area, whatever its winding.
    // A 100×100 quad adds 5000 twice. Overlapping triangles count twice, so an overlap shows up as
    // excess area.
    float area = 0;
    const auto& v = list.vertices();
    const auto& idx = list.indices();
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        const Vector2 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

Rect Bounds(const DrawList& list) {
    // Starts inside out so that the first vertex sets both corners. A list without vertices would
    // leave it that way, so pass one that has some.
    Vector2 lo{1e9f}, hi{-1e9f};
    for (const auto& v : list.vertices()) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    return Rect::MinMax(lo, hi);
}

}  // namespace

TEST(ImageGeometry, FillsCoverTheirShareOfTheRectangle) {
    const Rect rect{-50, -100, 100, 200};
    const Rect uv{0, 0, 1, 1};
    struct Case {
        float amount;
        float areaShare;
    };
    // Amounts outside 0 to 1 are clamped: -1 draws nothing and 2 fills the whole 100×200
    // rectangle, 20000 in area.
    for (const Case c :
         {Case{0.0f, 0.0f}, Case{0.5f, 0.5f}, Case{1.0f, 1.0f}, Case{-1.0f, 0.0f}, Case{2.0f, 1.0f}}) {
        DrawList horizontal;
        ImageGeometry::FilledHorizontal({horizontal, kIdentity, 0, DrawList::kImage}, rect, uv, c.amount,
                                        false);
        EXPECT_NEAR(Area(horizontal), c.areaShare * 20000.0f, 0.5f) << "horizontal " << c.amount;
        DrawList radial;
        ImageGeometry::FilledRadial({radial, kIdentity, 0, DrawList::kImage}, rect, uv, c.amount, true);
        EXPECT_NEAR(Area(radial), c.areaShare * 20000.0f, 0.5f) << "radial " << c.amount;
        // Zero area could also come from flat triangles, so an empty fill is checked to emit no
        // indices at all.
        if (c.areaShare == 0.0f) {
            EXPECT_TRUE(horizontal.indices().empty());
            EXPECT_TRUE(radial.indices().empty());
        }
    }
}

TEST(ImageGeometry, HalfFillsTakeTheLeftPartOrTheClockwiseHalf) {
    const Rect rect{0, 0, 100, 100};
    const Rect uv{0.25f, 0.5f, 0.5f, 0.25f};  // a sprite in a quarter of an atlas
    DrawList bar;
    ImageGeometry::FilledHorizontal({bar, kIdentity, 0, DrawList::kImage}, rect, uv, 0.5f, false);
    EXPECT_EQ(Bounds(bar), (Rect{0, 0, 50, 100}));
    // The sprite's u runs from 0.25 to 0.75, so a half fill must stop at 0.25 + 0.5 × 0.5 = 0.5.
    // Squeezing the whole sprite into the bar would reach 0.75.
    float maxU = 0;
    for (const auto& v : bar.vertices()) maxU = std::max(maxU, v.uv.x);
    EXPECT_FLOAT_EQ(maxU, 0.5f);  // half of the sprite's texture width

    DrawList fromRight;
    ImageGeometry::FilledHorizontal({fromRight, kIdentity, 0, DrawList::kImage}, rect, uv, 0.25f, true);
    // A quarter of 100 is 25, measured back from the right edge: x runs from 75 to 100.
    EXPECT_EQ(Bounds(fromRight), (Rect{75, 0, 25, 100}));

    DrawList clockwise;
    ImageGeometry::FilledRadial({clockwise, kIdentity, 0, DrawList::kImage}, rect, uv, 0.5f, true);
    EXPECT_NEAR(Bounds(clockwise).x, 50.0f, 1e-3f);  // the right half: from 12 o'clock to 6 o'clock
    DrawList counter;
    ImageGeometry::FilledRadial({counter, kIdentity, 0, DrawList::kImage}, rect, uv, 0.5f, false);
    EXPECT_NEAR(Bounds(counter).xMax(), 50.0f, 1e-3f);
    DrawList quarter;
    ImageGeometry::FilledRadial({quarter, kIdentity, 0, DrawList::kImage}, rect, uv, 0.25f, true);
    EXPECT_NEAR(Area(quarter), 2500.0f, 0.5f);
    // The area fits any quadrant; the bounds pin it to the upper right one, from 12 to 3 o'clock
    // with y pointing up.
    const Rect q = Bounds(quarter);
    EXPECT_NEAR(q.x, 50.0f, 1e-3f);
    EXPECT_NEAR(q.y, 50.0f, 1e-3f);
    EXPECT_NEAR(q.xMax(), 100.0f, 1e-3f);
    EXPECT_NEAR(q.yMax(), 100.0f, 1e-3f);
}

TEST(ImageGeometry, NineSliceKeepsTheCornersAtTheirSize) {
    // A 64×64 sprite with 16-pixel borders, stretched to 300×100.
    DrawList list;
    ImageGeometry::Sliced({list, kIdentity, 0, DrawList::kImage}, {0, 0, 300, 100}, {0, 0, 1, 1},
                          {16, 16, 16, 16}, {64, 64}, true);
    ASSERT_EQ(list.vertices().size(), 36u);  // nine quads
    EXPECT_NEAR(Area(list), 30000.0f, 0.5f);
    // The bottom-left quad is 16×16 and shows the sprite's bottom-left quarter of a quarter.
    const auto& v = list.vertices();
    EXPECT_EQ(v[0].position, Vector2(0, 0));
    EXPECT_EQ(v[2].position, Vector2(16, 16));
    // Texture v runs against y: the rectangle's bottom edge has v = 1. A border of 16 out of 64
    // pixels is 0.25 of the texture, so the quad's upper corner has v = 0.75.
    EXPECT_EQ(v[0].uv, Vector2(0, 1));
    EXPECT_EQ(v[2].uv, Vector2(0.25f, 0.75f));

    // Smaller than both borders: they shrink evenly; without the centre only eight quads remain.
    DrawList small;
    ImageGeometry::Sliced({small, kIdentity, 0, DrawList::kImage}, {0, 0, 16, 100}, {0, 0, 1, 1},
                          {16, 16, 16, 16}, {64, 64}, false);
    // Two 16-unit borders need 32 but the width is 16, so each is halved to 8. The height of 100
    // has room for both, so the vertical border stays 16.
    EXPECT_EQ(small.vertices()[2].position, Vector2(8, 16));
    EXPECT_NEAR(Area(small), 16.0f * 100.0f - 0.0f, 0.5f);  // the middle column has zero width
}

TEST(ImageGeometry, PreserveAspectFitsAndCentres) {
    // The smaller ratio wins: min(200 / 50, 100 / 50) = 2 gives 100×100, and the 100 units left
    // over put 50 on each side.
    EXPECT_EQ(ImageGeometry::PreserveAspect({0, 0, 200, 100}, {50, 50}), (Rect{50, 0, 100, 100}));
    // Here the width limits the scale to 1, leaving 150 units of height to split into 75 below and
    // 75 above.
    EXPECT_EQ(ImageGeometry::PreserveAspect({0, 0, 100, 200}, {100, 50}), (Rect{0, 75, 100, 50}));
}
