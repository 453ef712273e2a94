/*
 * Runs tweens on UI components through a hand-driven frame loop and checks the values they reach.
 * Each test starts its tweens, advances the loop by a number of frames of a chosen length, and
 * then reads the component. A frame of zero length is often run first, so that the tweens start
 * before any time passes. Endless tweens are stopped by killing them through their target, and
 * destroying the object must stop them as well.
 */
#include <gtest/gtest.h>

#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"
#include "tests/support/FrameLoop.h"

using engine::Ease;
using engine::LoopType;
using engine::RectTransform;
using engine::Tweens;
using engine::Vector2;

namespace {

struct UiTweensTest : ::testing::Test {
    // The cast holds because the object was created with a RectTransform as its transform. Both
    // pointers refer to parts of a scene object and are not owned here.
    UiTweensTest() {
        engine::GameObject& canvasObject = f.scene.CreateGameObject<RectTransform>("Canvas");
        canvasObject.AddComponent<engine::Canvas>();
        engine::GameObject& go = f.scene.CreateGameObject<RectTransform>("box", &canvasObject.transform());
        rect = static_cast<RectTransform*>(&go.transform());
        image = &go.AddComponent<engine::Image>();
    }
    testing_support::FrameLoop f;
    RectTransform* rect = nullptr;
    engine::Image* image = nullptr;
};

}  // namespace

TEST_F(UiTweensTest, AnchoredPositionTweensEndExactlyAndKeepTheOtherAxis) {
    rect->SetAnchoredPosition({10, 50.5f});
    // A loop count of -1 repeats forever, so this tween lasts until the Kill below. Two frames of
    // 0.25 cover one 0.5 second leg, up to 80, and the next two return it to 50.5.
    engine::DoAnchorPosY(*rect, 80, 0.5f).SetLoops(-1, LoopType::Yoyo);
    f.Run(2, 0.25f);  // the tween starts in the first frame's tween phase and advances by its time
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 80.0f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 10.0f);
    f.Run(2, 0.25f);  // back again: yoyo
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 50.5f);

    // Kill returns how many tweens it stopped. Without it the endless tween would keep writing y
    // against the next one.
    EXPECT_EQ(Tweens::Kill(*rect), 1);  // found through the rect transform
    engine::DoAnchorPos(*rect, {0, -400}, 0.5f).SetEase(Ease::Linear);
    engine::DoScale(*rect, {0.8f, 0.8f, 1}, 0.5f);  // the transform shortcut scales UI objects too
    f.Run(1, 0.0f);
    // Halfway through a linear move from 50.5 to -400, y is 50.5 - 225.25 = -174.75.
    f.Run(1, 0.25f);
    EXPECT_NEAR(rect->anchoredPosition().y, 50.5f + (-400 - 50.5f) * 0.5f, 1e-3f);
    // The position and scale tweens are both found through the same target.
    EXPECT_EQ(Tweens::Kill(*rect), 2);
}

TEST_F(UiTweensTest, GraphicImageSliderAndLayoutShortcuts) {
    image->SetColor({1, 0, 0, 1});
    engine::DoFade(*image, 0.0f, 0.2f);
    image->SetType(engine::Image::Type::Filled);
    image->SetFillAmount(0.0f);
    engine::DoFillAmount(*image, 0.75f, 0.5f);
    engine::GameObject& sliderObject = f.scene.CreateGameObject<RectTransform>("slider", rect);
    auto& slider = sliderObject.AddComponent<engine::Slider>();
    std::vector<float> values;
    slider.onValueChanged.AddListener([&](float v) { values.push_back(v); });
    engine::DoValue(slider, 5.0f, 0.3f);  // beyond the 0..1 range: clamped
    auto& element = sliderObject.AddComponent<engine::LayoutElement>();
    element.SetPreferredSize({96, 96});
    engine::DoPreferredSize(element, {96, 112}, 0.15f);
    f.Run(1, 0.0f);
    // Ten frames of 0.1 make one second, longer than the longest tween at 0.5, so every value
    // below is a final one.
    f.Run(10, 0.1f);
    EXPECT_EQ(image->color(), (engine::Color{1, 0, 0, 0}));
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.75f);
    EXPECT_FLOAT_EQ(slider.value(), 1.0f);
    ASSERT_FALSE(values.empty());
    // Listeners receive the clamped value, so the last one reported is 1 and not the requested 5.
    EXPECT_FLOAT_EQ(values.back(), 1.0f);
    EXPECT_EQ(element.preferredSize(), Vector2(96, 112));

    engine::DoColor(*image, {0, 0, 1, 1}, 0.1f);
    f.Run(1, 0.0f);
    f.Run(1, 0.1f);
    // The earlier fade left alpha at 0, so this also shows that the colour tween drives alpha,
    // which the fade alone changed before.
    EXPECT_EQ(image->color(), (engine::Color{0, 0, 1, 1}));
}

TEST_F(UiTweensTest, ATweenStopsWhenItsObjectIsDestroyed) {
    engine::DoFade(*image, 0.0f, 1.0f);
    // The tween is only a tenth done when its object goes, so it cannot have ended by itself.
    f.Run(1, 0.1f);
    f.scene.Destroy(image->gameObject());
    f.Run(3, 0.1f);  // would touch freed memory under ASan if it went on
    // The count takes no target, so 0 means that no tween at all is left running.
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}
