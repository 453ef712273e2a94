#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

using engine::Button;
using engine::EventSystem;
using engine::Image;
using engine::PointerSample;
using engine::RectTransform;
using engine::TouchPhase;
using engine::Vector2;

namespace {

// A 1080×1920 canvas (one canvas unit = one pixel; screen centre (540, 960)) and an event system fed by hand.
class EventSystemTest : public ::testing::Test, public testing_support::UiFixture {
  protected:
    Image& Panel(const std::string& name, RectTransform* parent, Vector2 position, Vector2 size) {
        return Box(name, parent, position, size).gameObject().AddComponent<Image>();
    }
    Button& MakeButton(const std::string& name, RectTransform* parent, Vector2 position, Vector2 size) {
        Image& image = Panel(name, parent, position, size);
        Button& button = image.gameObject().AddComponent<Button>();
        button.onClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }
    // Screen point of a canvas position (relative to the centre).
    static Vector2 At(Vector2 p) { return p + Vector2{540, 960}; }
    void Send(TouchPhase phase, Vector2 canvasPoint, int id = 0) {
        events.Process({PointerSample{id, At(canvasPoint), phase}});
    }
    void Tap(Vector2 p) {
        Send(TouchPhase::Began, p);
        Send(TouchPhase::Ended, p);
    }
    std::string HitName(Vector2 p) {
        engine::Graphic* g = events.Raycast(At(p));
        return g ? g->gameObject().name() : "";
    }

    EventSystem events{scene};
    std::vector<std::string> clicks;
};

}  // namespace

TEST_F(EventSystemTest, RaycastFindsTheTopmostEnabledTarget) {
    Image& back = Panel("back", nullptr, {0, 0}, {600, 600});
    Image& front = Panel("front", nullptr, {100, 0}, {200, 200});  // later sibling: drawn over back
    Panel("child", &back.rectTransform(), {-200, 0}, {100, 100});  // back's child: drawn over back
    EXPECT_EQ(HitName({100, 0}), "front");
    EXPECT_EQ(HitName({-200, 0}), "child");
    EXPECT_EQ(HitName({-100, 200}), "back");
    EXPECT_EQ(HitName({400, 0}), "");

    front.raycastTarget = false;
    EXPECT_EQ(HitName({100, 0}), "back");
    front.raycastTarget = true;
    front.SetEnabled(false);  // hides the graphic only
    EXPECT_EQ(HitName({100, 0}), "back");
    back.SetEnabled(false);
    EXPECT_EQ(HitName({-200, 0}), "child");  // the child of a disabled graphic still counts
    back.gameObject().SetActive(false);
    EXPECT_EQ(HitName({-200, 0}), "");

    // A second canvas with a higher order is hit first.
    engine::GameObject& overlayObject = scene.CreateGameObject<RectTransform>("overlay");
    auto& overlay = overlayObject.AddComponent<engine::Canvas>();
    overlay.SetScreenSize({1080, 1920});
    overlay.sortingOrder = 1;
    Panel("popup", &overlay.rectTransform(), {0, 0}, {1000, 1000});
    EXPECT_EQ(HitName({100, 0}), "popup");
}

TEST_F(EventSystemTest, AMaskStopsHitsOutsideItsRectangle) {
    Image& viewport = Panel("viewport", nullptr, {0, 0}, {400, 200});
    viewport.gameObject().AddComponent<engine::RectMask>();
    Panel("wide", &viewport.rectTransform(), {0, 0}, {1000, 100});
    EXPECT_EQ(HitName({150, 0}), "wide");
    EXPECT_EQ(HitName({300, 0}), "");
}

TEST_F(EventSystemTest, AClickNeedsThePressAndTheReleaseOnTheButton) {
    Button& ok = MakeButton("ok", nullptr, {0, 0}, {200, 100});
    MakeButton("other", nullptr, {0, 300}, {200, 100});
    Tap({0, 0});
    EXPECT_EQ(clicks, std::vector<std::string>{"ok"});

    // Pressed look while the finger is on it; released outside: no click.
    clicks.clear();
    Send(TouchPhase::Began, {0, 0});
    EXPECT_TRUE(ok.isPressed());
    EXPECT_NE(ok.targetGraphic()->tint(), engine::Color::White());
    Send(TouchPhase::Moved, {0, 300});
    EXPECT_FALSE(ok.isPressed());
    EXPECT_EQ(ok.targetGraphic()->tint(), engine::Color::White());
    Send(TouchPhase::Ended, {0, 300});
    EXPECT_TRUE(clicks.empty());  // neither ok (released elsewhere) nor other (not pressed there)

    // Leaving and coming back before the release still clicks.
    Send(TouchPhase::Began, {0, 0});
    Send(TouchPhase::Moved, {0, 300});
    Send(TouchPhase::Moved, {5, 0});
    EXPECT_TRUE(ok.isPressed());
    Send(TouchPhase::Ended, {5, 0});
    EXPECT_EQ(clicks, std::vector<std::string>{"ok"});

    // A cancelled touch never clicks.
    clicks.clear();
    Send(TouchPhase::Began, {0, 0});
    Send(TouchPhase::Canceled, {0, 0});
    EXPECT_TRUE(clicks.empty());
}

TEST_F(EventSystemTest, DisabledOrInactiveButtonsGetNothing) {
    Button& ok = MakeButton("ok", nullptr, {0, 0}, {200, 100});
    ok.SetInteractable(false);
    Tap({0, 0});
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(ok.targetGraphic()->tint(), ok.colors.disabled);
    ok.SetInteractable(true);

    ok.SetEnabled(false);  // the component: the image is still hit, but nothing handles it
    Tap({0, 0});
    EXPECT_TRUE(clicks.empty());
    ok.SetEnabled(true);

    // Deactivated during the press: no release, no click.
    Send(TouchPhase::Began, {0, 0});
    ok.gameObject().SetActive(false);
    Send(TouchPhase::Ended, {0, 0});
    ok.gameObject().SetActive(true);
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(ok.isPressed());

    // Destroyed during the press: nothing is called on it.
    Send(TouchPhase::Began, {0, 0});
    scene.DestroyImmediate(ok.gameObject());
    Send(TouchPhase::Ended, {0, 0});
    EXPECT_TRUE(clicks.empty());
}

TEST_F(EventSystemTest, PointerDownReachesTheFirstHandlerAboveTheHit) {
    Image& playArea = Panel("play", nullptr, {0, 0}, {1080, 1200});
    Panel("decoration", &playArea.rectTransform(), {0, 0}, {100, 100});  // no handler of its own
    std::vector<std::string> journal;
    auto& trigger = playArea.gameObject().AddComponent<engine::EventTrigger>();
    trigger.AddListener(engine::EventTriggerType::PointerDown,
                        [&](engine::PointerEventData&) { journal.push_back("down"); });
    trigger.AddListener(engine::EventTriggerType::PointerUp,
                        [&](engine::PointerEventData&) { journal.push_back("up"); });
    trigger.AddListener(engine::EventTriggerType::PointerClick,
                        [&](engine::PointerEventData&) { journal.push_back("click"); });
    Send(TouchPhase::Began, {0, 0});
    EXPECT_EQ(journal, std::vector<std::string>{"down"});  // at the touch, not at the release
    Send(TouchPhase::Ended, {0, 0});
    EXPECT_EQ(journal, (std::vector<std::string>{"down", "up", "click"}));

    trigger.triggers.clear();
    Tap({0, 0});
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(EventSystemTest, DraggingAScrollViewMovesItAndCancelsTheCellsClick) {
    Image& viewport = Panel("viewport", nullptr, {0, 0}, {600, 300});
    viewport.gameObject().AddComponent<engine::RectMask>();
    auto& scroll = viewport.gameObject().AddComponent<engine::ScrollRect>();
    RectTransform& content =
        Rect("content", &viewport.rectTransform(), {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {1800, 0});
    scroll.SetContent(&content);
    Button& cell = MakeButton("cell", &content, {0, 0}, {200, 200});
    cell.rectTransform().SetAnchors({0, 0.5f}, {0, 0.5f});
    cell.rectTransform().SetAnchoredPosition({150, 0});  // canvas x = -300 + 150 = -150

    Send(TouchPhase::Began, {-150, 0});
    EXPECT_TRUE(cell.isPressed());
    Send(TouchPhase::Moved, {-155, 0});  // below the drag threshold: still a press
    EXPECT_TRUE(cell.isPressed());
    Send(TouchPhase::Moved, {-250, 0});
    Send(TouchPhase::Moved, {-350, 0});
    EXPECT_FALSE(cell.isPressed());
    EXPECT_NEAR(content.anchoredPosition().x, -200.0f, 0.01f);  // the list follows the finger from the press
    EXPECT_GT(scroll.horizontalNormalizedPosition(), 0.0f);
    Send(TouchPhase::Ended, {-350, 0});
    EXPECT_TRUE(clicks.empty());

    // The cell moved with the list (now x -450..-250); only its part inside the viewport (from -300) is hit.
    Tap({-320, 0});
    EXPECT_TRUE(clicks.empty());
    Tap({-270, 0});
    EXPECT_EQ(clicks, std::vector<std::string>{"cell"});
}

TEST_F(EventSystemTest, TwoFingersAreTrackedApart) {
    MakeButton("left", nullptr, {-300, 0}, {200, 200});
    MakeButton("right", nullptr, {300, 0}, {200, 200});
    events.Process({{0, At({-300, 0}), TouchPhase::Began}, {1, At({300, 0}), TouchPhase::Began}});
    EXPECT_TRUE(events.IsPointerOverGameObject(0));
    events.Process({{1, At({300, 0}), TouchPhase::Ended}});
    EXPECT_EQ(clicks, std::vector<std::string>{"right"});
    events.Process({{0, At({-300, 0}), TouchPhase::Ended}});
    EXPECT_EQ(clicks, (std::vector<std::string>{"right", "left"}));
    EXPECT_FALSE(events.IsPointerOverGameObject(0));
}
