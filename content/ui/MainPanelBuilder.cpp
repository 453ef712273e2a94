/*
 * Builds the main screen: a tap area for starting play, a strip with the current world, the level
 * bar and the next world, and the store button. The number and width of the level marks are worked
 * out once, from the level counts in the game storage, so that the largest world fits the bar. The
 * controller is added halfway through, because the marks take their height from it and are
 * collected in its list; its other fields are set at the end, before the root is activated.
 */
#include <algorithm>
#include <string>

#include "content/ui/GameSprites.h"
#include "content/ui/PanelBuilders.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameStorage.h"
#include "game/ui/MainPanelController.h"

namespace content {

namespace {

using engine::Color;
using engine::RectTransform;

// The bar holds a mark for every level of the largest world.
int MarkCount(const game::GameStorage& storage) {
    // Starting at 1 keeps the result above zero even if the worlds report no levels;
    // BuildMainPanel divides by it. The worlds are listed by hand, so a new one has to be added to
    // the loop.
    int most = 1;
    for (const game::World w : {game::World::First, game::World::Second, game::World::Third}) {
        most = std::max(most, static_cast<int>(storage.GetLevelCountFromWorld(w)));
    }
    return most;
}

// Both anchor points coincide at the top centre, so the parent's size moves the rectangle but does
// not stretch it. Returns the same rectangle so the call can be chained.
RectTransform& TopAnchored(RectTransform& rect) {
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    return rect;
}

}  // namespace

game::MainPanelController& BuildMainPanel(PanelKit& kit, RectTransform& parent, const SceneAssets& assets) {
    engine::UiFactory& ui = kit.factory();
    RectTransform& root = kit.Layer("MainPanel", parent);
    root.gameObject().SetActive(false);
    RectTransform& container = kit.Layer("Container", root);
    // This second switch stays off when the root is activated at the end: the controller wakes
    // while the screen's contents remain hidden. The container is passed on as panelContainer.
    container.gameObject().SetActive(false);

    // The play area: everything between the world strip and the store button.
    engine::Image& playArea = ui.CreateImage("PlayArea", container, "", Color::Clear(), {0, 0}, {0, 0});
    playArea.rectTransform().Stretch();
    playArea.rectTransform().SetAnchors({0, 0}, {1, 1});
    // With stretched anchors the size is relative to the parent: 1060 less in height, then shifted
    // down by 100. That leaves 530 + 100 = 630 free at the top, clear of the strip, which ends at
    // 200 + 360 = 560, and 530 - 100 = 430 at the bottom, above the store button's top edge at 260
    // + 120 = 380.
    playArea.rectTransform().SetSizeDelta({0, -1060});
    playArea.rectTransform().SetAnchoredPosition({0, -100});
    auto& trigger = playArea.gameObject().AddComponent<engine::EventTrigger>();
    engine::Text& tap = kit.Title("TapToPlay", container, "TAP TO PLAY", 96, {0, -280}, {900, 140});
    // Grows by 8% in 0.6 seconds and shrinks back in the same time, without end.
    engine::DoScale(tap.rectTransform(), {1.08f, 1.08f, 1.0f}, 0.6f).SetLoops(-1, engine::LoopType::Yoyo);
    kit.Picture("Hand", container, "tutorial_hand", Color::White(), {110, -420}, {170, 170});

    // The world strip: this world, the level bar, the next world; the prize floats over the bar's end.
    engine::Image& strip =
        ui.CreateImage("WorldStrip", container, "panel", PanelKit::kNavy, {0, -200}, {1000, 360});
    RectTransform& s = TopAnchored(strip.rectTransform());
    s.SetPivot({0.5f, 1.0f});
    strip.raycastTarget = false;
    engine::Image& current = kit.Picture("CurrentWorld", s, "", Color::White(), {-385, -40}, {190, 190});
    engine::Image& next = kit.Picture("NextWorld", s, "", {1, 1, 1, 0.8f}, {385, -40}, {160, 160});

    // Sits low in the strip to leave room for the prize: the bar's top is at -70 + 60 = -10, so a
    // 120 high prize standing there ends at 110, below the strip's top at 180.
    RectTransform& bar = ui.CreateRect("LevelBar", s, {0, -70}, {560, 120});
    auto& row = bar.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    const int marks = MarkCount(*assets.gameStorage);
    const float spacing = marks > 12 ? 6.0f : 12.0f;
    // The 560 units left after the gaps are shared out, capped at 48 per mark. Nine marks would
    // get (560 - 96) / 9 = 51.6 and are cut to 48; twenty get (560 - 114) / 20 = 22.3. The
    // narrower gap above 12 marks keeps long bars readable, and the width stays positive up to 94
    // marks.
    const float width =
        std::min(48.0f, (560.0f - spacing * static_cast<float>(marks - 1)) / static_cast<float>(marks));
    row.spacing = spacing;
    // Marks stand on a common lower edge, so a taller one grows upwards.
    row.childAlignment = engine::TextAnchor::LowerCenter;
    row.childControlWidth = row.childControlHeight = true;
    auto& panel = root.gameObject().AddComponent<game::MainPanelController>();
    for (int i = 0; i < marks; ++i) {
        engine::Image& mark = ui.CreateImage("Mark " + std::to_string(i + 1), bar, "bar", Color::White(),
                                             {0, 0}, {width, panel.defaultHeight});
        mark.raycastTarget = false;
        auto& element = mark.gameObject().AddComponent<engine::LayoutElement>();
        // The row controls its children's size, so the preferred size set here counts, not the one
        // given to the image. The controller receives these elements, in level order, rather than
        // the images.
        element.SetPreferredSize({width, panel.defaultHeight});
        panel.levelBarMarks.push_back(&element);
    }
    // The prize floats over the top edge of the mark it is moved onto.
    engine::Image& prize = kit.Picture("Prize", bar, "prize", Color::White(), {0, 0}, {120, 120});
    prize.rectTransform().SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    // Anchored to the parent's top centre and pivoted at its own bottom centre, the picture rests
    // on the parent's top edge whatever the parent's height.
    prize.rectTransform().SetPivot({0.5f, 0.0f});

    // The store button at the bottom, with the new marker on its corner.
    engine::Button& store =
        kit.IconButton("StoreButton", container, "board_fourth", PanelKit::kBlue, {0, 0}, 240);
    RectTransform& b = store.rectTransform();
    b.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    b.SetAnchoredPosition({0, 260});
    kit.Title("StoreLabel", b, "BOARDS", 46, {0, -160}, {320, 70});
    engine::Image& badge = kit.Picture("New", b, "badge_new", Color::White(), {100, 100}, {110, 110});

    panel.playerStorageSO = assets.playerStorage;
    panel.gameStorageSO = assets.gameStorage;
    panel.spriteAtlasSO = assets.screenAtlas;
    panel.panelContainer = &container;
    panel.eventTriggerPlay = &trigger;
    panel.buttonStore = &store;
    panel.imageNewStore = &badge;
    panel.prizeImage = &prize.rectTransform();
    panel.compliteLevelMark = PanelKit::kGreen;
    panel.currencyLevelMark = PanelKit::kGold;
    panel.defaultLevelMark = {1.0f, 1.0f, 1.0f, 0.35f};
    panel.imageCurrencyWorld = &current;
    panel.imageNextWorld = &next;
    root.gameObject().SetActive(true);
    return panel;
}

}  // namespace content
