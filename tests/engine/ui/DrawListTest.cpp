/*
 * Checks how UI quads are gathered into batches and how a canvas fills such a list from its
 * graphics. The first two tests drive the list by hand: SetState picks the textures and clip,
 * opening a new batch when the current one cannot hold them, and the quads added next go there.
 * The others build objects through UiFixture and read the result from the canvas's drawList(),
 * which brings the list up to date before it is read. Vertex positions in the list matter
 * throughout, because list order is paint order.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using engine::DrawList;
using engine::Rect;
using engine::Texture;

namespace {

// All four corners are the same point, since only the counts and the mode are looked at. A quad
// adds four vertices and six indices.
void Quad(DrawList& list, float mode) {
    const engine::UiVertex v{{0, 0}, {0, 0}, 0, 0, 0.0f, mode};
    list.AddQuad(v, v, v, v);
}

}  // namespace

TEST(DrawList, ABatchSplitsIntoRunsOfOneModeInOrder) {
    // The format decides the slot: Distance8 goes to the batch's font, Rgba8 to its image. One of
    // each therefore fits in a single batch.
    const Texture sprites(4, 4, Texture::Format::Rgba8), font(4, 4, Texture::Format::Distance8);
    DrawList list;
    list.SetState(nullptr, nullptr);
    Quad(list, DrawList::kPlain);
    Quad(list, DrawList::kPlain);
    list.SetState(&font, nullptr);
    Quad(list, DrawList::kSdf);
    list.SetState(&sprites, nullptr);
    Quad(list, DrawList::kImage);
    list.SetState(nullptr, nullptr);
    Quad(list, DrawList::kPlain);
    ASSERT_EQ(list.batches().size(), 1u);
    std::vector<engine::UiModeRun> runs{{DrawList::kSdf, 99, 99}};  // replaced, not appended to
    list.ModeRuns(list.batches()[0], runs);
    // The loop below indexes arrays of four, so a different count has to stop the test here.
    ASSERT_EQ(runs.size(), 4u);
    const float modes[] = {DrawList::kPlain, DrawList::kSdf, DrawList::kImage, DrawList::kPlain};
    // Two plain quads make the first run 2 × 6 = 12 indices. The last plain quad gets its own run
    // at 24, as joining it to the first would change the paint order.
    const std::uint32_t first[] = {0, 12, 18, 24}, count[] = {12, 6, 6, 6};
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].mode, modes[i]) << i;
        EXPECT_EQ(runs[i].firstIndex, first[i]) << i;
        EXPECT_EQ(runs[i].indexCount, count[i]) << i;
    }
}

TEST(DrawList, BatchesHoldOneImageAndOneFontTextureAndOneClip) {
    const Texture sprites(4, 4, Texture::Format::Rgba8), other(4, 4, Texture::Format::Rgba8);
    const Texture font(4, 4, Texture::Format::Distance8);
    const Rect mask{0, 0, 10, 10};
    DrawList list;
    EXPECT_EQ(list.SetState(&sprites, nullptr), DrawList::kImage);
    Quad(list, DrawList::kImage);
    EXPECT_EQ(list.SetState(&font, nullptr), DrawList::kSdf);  // labels and sprites interleave in one batch
    Quad(list, DrawList::kSdf);
    EXPECT_EQ(list.SetState(nullptr, nullptr), DrawList::kPlain);
    Quad(list, DrawList::kPlain);
    // The untextured quad left the image slot alone, so going back to the same sprites needs no
    // new batch.
    list.SetState(&sprites, nullptr);
    Quad(list, DrawList::kImage);
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.batches()[0].image, &sprites);
    EXPECT_EQ(list.batches()[0].font, &font);
    EXPECT_EQ(list.batches()[0].indexCount, 24u);

    list.SetState(&other, nullptr);  // a second image texture
    Quad(list, DrawList::kImage);
    list.SetState(&other, &mask);  // a mask
    Quad(list, DrawList::kImage);
    list.SetState(&font, &mask);     // the font joins the masked batch
    list.SetState(&sprites, &mask);  // that batch's image slot holds the other texture
    // In order: the four quads above, the other texture unmasked, the same texture masked and
    // joined by the font, then the sprites masked. The last one exists although no quad was added
    // to it.
    ASSERT_EQ(list.batches().size(), 4u);
    EXPECT_EQ(list.batches()[2].clip, mask);
    EXPECT_EQ(list.batches()[2].font, &font);
    EXPECT_EQ(list.batches()[3].image, &sprites);
    // A new batch starts with empty slots; the font of the one before is not carried over.
    EXPECT_EQ(list.batches()[3].font, nullptr);
    // Right after the first batch's 4 × 6 indices.
    EXPECT_EQ(list.batches()[1].firstIndex, 24u);

    list.Clear();
    EXPECT_TRUE(list.batches().empty());
    EXPECT_TRUE(list.vertices().empty());
}

TEST(DrawList, ACanvasRebuildsOnlyWhenSomethingChanged) {
    testing_support::UiFixture ui;
    auto& panel = ui.Box("panel", nullptr, {0, 0}, {400, 400}).gameObject().AddComponent<engine::Image>();
    auto& label =
        ui.Box("label", &panel.rectTransform(), {0, 0}, {300, 100}).gameObject().AddComponent<engine::Text>();
    label.SetText("Hi");
    const DrawList& first = ui.canvas->drawList();
    const std::size_t vertices = first.vertices().size();
    EXPECT_EQ(vertices, 4u + 8u);  // a quad and two glyphs
    // Read after the first drawList(), so that building the list for the first time is not taken
    // for a change.
    const std::uint64_t revision = engine::Canvas::revision();
    ui.canvas->drawList();
    EXPECT_EQ(engine::Canvas::revision(), revision);  // a settled rebuild changes nothing
    panel.SetColor({1, 0, 0, 1});
    // Setting the colour moves the revision at once, before the list is asked for again.
    EXPECT_NE(engine::Canvas::revision(), revision);
    EXPECT_EQ(ui.canvas->drawList().vertices()[0].color, engine::PackColor({1, 0, 0, 1}));
    // Draw order is hierarchy order: the panel first, then its child's glyphs.
    EXPECT_EQ(ui.canvas->drawList().vertices()[0].mode, DrawList::kPlain);
    // The panel's quad takes vertices 0 to 3, so 4 is the first corner of the first glyph.
    EXPECT_EQ(ui.canvas->drawList().vertices()[4].mode, DrawList::kSdf);
    panel.SetEnabled(false);  // hides the panel only
    EXPECT_EQ(ui.canvas->drawList().vertices().size(), 8u);
    // Unlike disabling the component, deactivating the object takes its children along, so the
    // label goes too.
    panel.gameObject().SetActive(false);
    EXPECT_TRUE(ui.canvas->drawList().vertices().empty());
}

TEST(DrawList, TextDrawsItsShadowFirstAndCarriesItsOutline) {
    testing_support::UiFixture ui;
    auto& label = ui.Box("label", nullptr, {0, 0}, {600, 200}).gameObject().AddComponent<engine::Text>();
    label.SetText("<color=red>A</color>B");
    label.SetFontSize(50);
    label.SetColor({1, 1, 1, 0.5f});
    label.SetOutline({0, 0, 0, 1}, 3);
    label.SetShadow({0, 0, 0, 1}, {4, -4});
    const auto& v = ui.canvas->drawList().vertices();
    // Four vertices a glyph: the shadows of A and B start at 0 and 4, the letters themselves at 8
    // and 12.
    ASSERT_EQ(v.size(), 16u);  // two shadow glyphs, then the two glyphs
    // Letter minus shadow, so the signs are the reverse of the shadow's offset (4, -4).
    EXPECT_NEAR(v[8].position.x - v[0].position.x, -4.0f, 1e-3f);
    EXPECT_NEAR(v[8].position.y - v[0].position.y, 4.0f, 1e-3f);
    // The shadow's own alpha of 1 times the label's 0.5 is 127.5 of 255, stored as 128.
    EXPECT_EQ(engine::UnpackColor(v[0].color).a, 128.0f / 255.0f);  // the shadow fades with the label
    EXPECT_EQ(v[8].color, engine::PackColor({1, 0, 0, 0.5f}));      // markup colour, the label's alpha
    EXPECT_EQ(v[12].color, engine::PackColor({1, 1, 1, 0.5f}));
    EXPECT_GT(v[8].outlineWidth, 0.0f);
    EXPECT_LT(v[8].outlineWidth, 0.5f);
    // A label twice the size needs half the distance-field width for the same outline.
    const float width = v[8].outlineWidth;
    // The outline stays 3 units while the glyph doubles, so its share of the glyph halves: 3/50
    // becomes 3/100. The old width was copied out before this rebuild.
    label.SetFontSize(100);
    EXPECT_NEAR(ui.canvas->drawList().vertices()[8].outlineWidth, width / 2, 1e-4f);
}

TEST(DrawList, TextReportsItsExtentToLayout) {
    testing_support::UiFixture ui;
    auto& label = ui.Box("label", nullptr, {0, 0}, {200, 50}).gameObject().AddComponent<engine::Text>();
    label.SetText("one two three four");
    label.SetFontSize(40);
    // Axis 0 is the width, axis 1 the height. The preferred width ignores the box, which is why it
    // can exceed 200.
    const float wide = label.GetLayoutSizes(0).preferred;  // unwrapped
    const float tall = label.GetLayoutSizes(1).preferred;  // wrapped to 200
    EXPECT_GT(wide, 200.0f);
    // Text wider than the box needs at least two lines; the 1 taken off leaves room for rounding.
    EXPECT_GT(tall, 2 * engine::Font::Default()->lineHeight(40) - 1);
    label.SetWrap(false);
    EXPECT_NEAR(label.GetLayoutSizes(1).preferred, engine::Font::Default()->lineHeight(40), 1e-3f);
}

TEST(DrawList, OneGraphicPerObjectAndDestroyedGraphicsLeaveTheList) {
    testing_support::UiFixture ui;
    engine::GameObject& box = ui.Box("box", nullptr, {0, 0}, {100, 100}).gameObject();
    box.AddComponent<engine::Image>();
    // Capturing has to start before the second graphic is added, because that is when the warning
    // is logged.
    engine::LogCapture log;
    box.AddComponent<engine::Text>().SetText("ignored");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "box"));
    EXPECT_EQ(ui.canvas->drawList().vertices().size(), 4u);  // the image only
    // Destroyed at once, not at the end of a frame, so the very next drawList() must be without
    // it. The refused text does not step into its place.
    ui.scene.DestroyImmediate(*box.GetComponent<engine::Image>());
    EXPECT_TRUE(ui.canvas->drawList().vertices().empty());
    EXPECT_EQ(ui.canvas->graphicCount(), 0u);
}
