/*
 * Checks toggles, sliders and the event type behind their notifications, using a small widget tree
 * built in the fixture's scene. A test makes a widget, drives it from code or by a tap sent
 * through the event system, and compares the widget's state with the notifications the fixture's
 * listeners recorded. The recorded lists keep growing within one test, so later expectations
 * include the earlier notifications. The last test leaves the widgets aside and works on an event
 * of its own.
 */
#include <gtest/gtest.h>

#include "engine/ui/Event.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

using engine::Slider;
using engine::Toggle;
using engine::TouchPhase;
using engine::Vector2;

namespace {

// Holds the recorders that MakeToggle and MakeSlider connect to the widgets. Their listeners
// capture this fixture, so toggles and values must outlive any notification a test causes.
class WidgetTest : public ::testing::Test, public testing_support::UiFixture {
  protected:
    // The graphic is a separate child image, so a test can tell the check mark's visibility from
    // the toggle itself. The recording listener is added here, before any that a test adds, and
    // the removal test relies on that order.
    Toggle& MakeToggle() {
        engine::RectTransform& rt = Box("toggle", nullptr, {0, 0}, {100, 100});
        rt.gameObject().AddComponent<engine::Image>();
        Toggle& toggle = rt.gameObject().AddComponent<Toggle>();
        engine::RectTransform& check = Box("check", &rt, {0, 0}, {60, 60});
        toggle.SetGraphic(&check.gameObject().AddComponent<engine::Image>());
        toggle.onValueChanged.AddListener([this](bool v) { toggles.push_back(v); });
        return toggle;
    }
    // The fill is stretched over an area that is itself stretched over the 400 by 40 slider, so
    // its anchors are fractions of the full track width. The fill pointer is kept for tests that
    // measure it.
    Slider& MakeSlider() {
        engine::RectTransform& rt = Box("slider", nullptr, {0, 0}, {400, 40});
        rt.gameObject().AddComponent<engine::Image>();
        Slider& slider = rt.gameObject().AddComponent<Slider>();
        engine::RectTransform& area = Rect("fill area", &rt, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        fill = &Rect("fill", &area, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        fill->gameObject().AddComponent<engine::Image>();
        slider.SetFillRect(fill);
        slider.onValueChanged.AddListener([this](float v) { values.push_back(v); });
        return slider;
    }
    // Takes a point relative to the canvas centre and shifts it by (540, 960) to get the pointer
    // position, so {0, 0} becomes {540, 960}. Both phases use the same pointer id and position,
    // which makes them one click rather than a drag.
    void Tap(Vector2 canvasPoint) {
        const Vector2 p = canvasPoint + Vector2{540, 960};
        events.Process({{0, p, TouchPhase::Began}});
        events.Process({{0, p, TouchPhase::Ended}});
    }

    // Built from the scene in the UiFixture base, which is complete by the time this member is
    // initialised.
    engine::EventSystem events{scene};
    std::vector<bool> toggles;
    std::vector<float> values;
    engine::RectTransform* fill = nullptr;
};

}  // namespace

TEST_F(WidgetTest, ToggleNotifiesWhenItsValueActuallyChanges) {
    Toggle& toggle = MakeToggle();
    EXPECT_TRUE(toggle.isOn());
    toggle.SetIsOn(true);  // unchanged: silent
    EXPECT_TRUE(toggles.empty());
    toggle.SetIsOn(false);  // from code: notifies
    EXPECT_EQ(toggles, std::vector<bool>{false});
    EXPECT_FALSE(toggle.graphic()->enabled());
    Tap({0, 0});  // a click flips it
    EXPECT_EQ(toggles, (std::vector<bool>{false, true}));
    EXPECT_TRUE(toggle.graphic()->enabled());
    // The graphic must follow the value even when listeners are not told, so the count stays at
    // the two earlier changes.
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FALSE(toggle.graphic()->enabled());
    EXPECT_EQ(toggles.size(), 2u);
    toggle.SetInteractable(false);
    Tap({0, 0});
    EXPECT_FALSE(toggle.isOn());
    EXPECT_EQ(toggles.size(), 2u);
}

TEST_F(WidgetTest, ListenersCanBeRemovedWhileTheEventRuns) {
    Toggle& toggle = MakeToggle();
    int calls = 0;
    toggle.onValueChanged.AddListener([&](bool) {
        ++calls;
        toggle.onValueChanged.RemoveAllListeners();
        // The lambda that calls RemoveAllListeners is itself one of the removed listeners and is
        // still running, so the event must keep it alive until it returns. The one added here must
        // not join the round in progress, or calls would be 101 after the first change.
        toggle.onValueChanged.AddListener([&](bool) { calls += 100; });  // from the next change on
    });
    toggle.SetIsOn(false);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(toggles, std::vector<bool>{false});  // the listener before it still ran this time
    toggle.SetIsOn(true);
    EXPECT_EQ(calls, 101);
    // The recorder was removed along with the rest, so the second change reaches only the
    // replacement and this list stays at one.
    EXPECT_EQ(toggles.size(), 1u);
}

TEST_F(WidgetTest, SliderValueStaysInsideTheRange) {
    Slider& slider = MakeSlider();
    slider.SetMaxValue(10);
    slider.SetValue(7.5f);
    EXPECT_FLOAT_EQ(slider.value(), 7.5f);
    slider.SetValue(12);
    EXPECT_FLOAT_EQ(slider.value(), 10.0f);
    slider.SetValue(-3);
    EXPECT_FLOAT_EQ(slider.value(), 0.0f);
    EXPECT_EQ(values, (std::vector<float>{7.5f, 10.0f, 0.0f}));

    // Shrinking the range pulls the value in (and says so); growing it leaves the value alone.
    slider.SetValue(8);
    // The value 8 no longer fits in 0 to 5, so it drops to 5 and 5 is recorded.
    slider.SetMaxValue(5);
    EXPECT_FLOAT_EQ(slider.value(), 5.0f);
    slider.SetMinValue(6);  // min above max: the value sits at min
    EXPECT_FLOAT_EQ(slider.value(), 6.0f);
    // The range becomes 6 to 100 and the value 6 already lies in it, so no further notification is
    // added to the list.
    slider.SetMaxValue(100);
    EXPECT_FLOAT_EQ(slider.value(), 6.0f);
    EXPECT_EQ(values, (std::vector<float>{7.5f, 10.0f, 0.0f, 8.0f, 5.0f, 6.0f}));

    slider.SetWholeNumbers(true);
    // With whole numbers on, 36.6 is rounded to the nearest, 37, rather than cut to 36.
    slider.SetValue(36.6f);
    EXPECT_FLOAT_EQ(slider.value(), 37.0f);
    slider.SetValueWithoutNotify(50);
    EXPECT_FLOAT_EQ(slider.value(), 50.0f);
    EXPECT_FLOAT_EQ(values.back(), 37.0f);
}

TEST_F(WidgetTest, SliderFillFollowsTheValueAndPointersSetIt) {
    Slider& slider = MakeSlider();
    slider.SetMaxValue(100);
    slider.SetValue(25);
    // A value of 25 in 0 to 100 is a quarter, so the right anchor sits at 0.25 and the fill is
    // 0.25 * 400 = 100 wide.
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.25f);
    EXPECT_NEAR(fill->ScreenRect().width, 100.0f, 1e-3f);

    // The track runs from -200 to 200, so x = 100 gives (100 + 200) / 400 = 0.75.
    Tap({100, 0});  // three quarters along a 400-wide track centred at 0
    EXPECT_NEAR(slider.value(), 75.0f, 1e-3f);

    slider.SetDisplayOnly();
    // This point would mean 25 if the slider still took pointers, so an unchanged 75 shows that
    // the tap was ignored.
    Tap({-100, 0});
    EXPECT_NEAR(slider.value(), 75.0f, 1e-3f);
    EXPECT_EQ(slider.targetGraphic()->tint(), engine::Color::White());  // no disabled look
    slider.SetValue(10);                                                // code still sets it
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.1f);
}

TEST_F(WidgetTest, ListenersOfDestroyedOwnersAreSkippedAndConnectionsRemoveOne) {
    engine::Event<int> event;
    std::vector<std::string> calls;
    engine::GameObject& owner = scene.CreateGameObject("owner");
    // Passing the owner ties the listener to that object's life, while the two below have no owner
    // and stay until disconnected.
    event.AddListener(owner, [&](int v) { calls.push_back("owned " + std::to_string(v)); });
    engine::Connection free = event.AddListener([&](int v) { calls.push_back("free " + std::to_string(v)); });
    event.AddListener([&](int v) { calls.push_back("last " + std::to_string(v)); });
    event.Invoke(1);
    scene.DestroyImmediate(owner);
    free.Disconnect();
    free.Disconnect();  // already gone: nothing
    // The owned listener is skipped because its owner is gone and the free one was disconnected,
    // which leaves just "last 2".
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"owned 1", "free 1", "last 1", "last 2"}));
    EXPECT_EQ(event.ListenerCount(), 2u);  // the destroyed owner's entry stays, silent
}
