#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

using engine::LayoutElement;
using engine::RectTransform;
using engine::TextAnchor;

namespace {

class LayoutTest : public ::testing::Test, public testing_support::UiFixture {
  protected:
    // A 600×200 row at the centre of the canvas (left edge at canvas x -300, screen x 240).
    template <typename Group>
    Group& Container(engine::Vector2 size = {600, 200}) {
        RectTransform& rt = Box("row", nullptr, {0, 0}, size);
        row = &rt;
        return rt.gameObject().AddComponent<Group>();
    }
    LayoutElement& Mark(float width, float height) {
        RectTransform& rt = Box("mark" + std::to_string(marks.size()), row, {0, 0}, {10, 10});
        rt.gameObject().AddComponent<engine::Image>();
        auto& e = rt.gameObject().AddComponent<LayoutElement>();
        e.SetPreferredWidth(width);
        e.SetPreferredHeight(height);
        marks.push_back(&rt);
        return e;
    }
    engine::Rect Screen(int i) {
        canvas->drawList();  // runs the layout pass
        return marks[static_cast<std::size_t>(i)]->ScreenRect();
    }
    RectTransform* row = nullptr;
    std::vector<RectTransform*> marks;
};

}  // namespace

TEST_F(LayoutTest, HorizontalGroupSizesChildrenToTheirPreferredSizes) {
    auto& group = Container<engine::HorizontalLayoutGroup>();
    group.padding = {10, 10, 20, 20};
    group.spacing = 5;
    group.childAlignment = TextAnchor::LowerCenter;
    group.childControlWidth = group.childControlHeight = true;
    Mark(100, 96);
    LayoutElement& current = Mark(100, 112);
    Mark(150, 96);
    // 360 of children and gaps in 580 of room: the block is centred, children sit on the bottom padding.
    EXPECT_EQ(Screen(0), (engine::Rect{240 + 10 + 110, 960 - 100 + 20, 100, 96}));
    EXPECT_EQ(Screen(1), (engine::Rect{240 + 10 + 110 + 105, 960 - 100 + 20, 100, 112}));
    EXPECT_EQ(Screen(2), (engine::Rect{240 + 10 + 110 + 210, 960 - 100 + 20, 150, 96}));

    // A preferred-size change (a tween) moves the layout on the next pass; inactive children take no room.
    current.SetPreferredSize({200, 150});
    marks[0]->gameObject().SetActive(false);
    EXPECT_EQ(Screen(1), (engine::Rect{240 + 10 + 112.5f, 960 - 100 + 20, 200, 150}));
    EXPECT_EQ(Screen(2).x, 240 + 10 + 112.5f + 205);
}

TEST_F(LayoutTest, ShortOfRoomChildrenShrinkTowardsMinAndExtraRoomGoesToFlexibleOnes) {
    auto& group = Container<engine::HorizontalLayoutGroup>({300, 100});
    group.childControlWidth = true;
    LayoutElement& a = Mark(200, 50);
    LayoutElement& b = Mark(200, 50);
    a.SetMinWidth(100);
    b.SetMinWidth(100);
    EXPECT_FLOAT_EQ(Screen(0).width, 150.0f);  // halfway between min (200 in all) and preferred (400)
    EXPECT_FLOAT_EQ(Screen(1).x, 240 + 150 + 150.0f);
    row->SetSizeDelta({700, 100});
    b.SetFlexibleWidth(1);
    EXPECT_FLOAT_EQ(Screen(0).width, 200.0f);
    EXPECT_FLOAT_EQ(Screen(1).width, 500.0f);
    // Not controlling the height: each child keeps its own, aligned to the top.
    EXPECT_FLOAT_EQ(Screen(0).height, 10.0f);
    EXPECT_FLOAT_EQ(Screen(0).yMax(), 960 + 50.0f);
}

TEST_F(LayoutTest, VerticalGroupWithAFitterGrowsWithItsChildren) {
    auto& group = Container<engine::VerticalLayoutGroup>({300, 10});
    group.spacing = 10;
    group.padding = {0, 0, 5, 5};
    group.childControlWidth = group.childControlHeight = true;
    group.childForceExpandWidth = true;
    auto& fitter = row->gameObject().AddComponent<engine::ContentSizeFitter>();
    fitter.verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    Mark(100, 40);
    Mark(100, 60);
    Screen(0);
    EXPECT_FLOAT_EQ(row->rect().height, 5 + 40 + 10 + 60 + 5.0f);
    const float top = row->ScreenRect().yMax();
    EXPECT_EQ(Screen(0), (engine::Rect{390, top - 45, 300, 40}));
    EXPECT_EQ(Screen(1), (engine::Rect{390, top - 45 - 70, 300, 60}));

    // Ignored elements take no part.
    marks[0]->gameObject().GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    Screen(0);
    EXPECT_FLOAT_EQ(row->rect().height, 5 + 60 + 5.0f);
}
