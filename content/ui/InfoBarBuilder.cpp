/*
 * Builds the coin strip, the settings dialog and the layer for flying coins, and hands their
 * widgets to the InfoBarController that works with them. BuildInfoBar adds the controller to an
 * inactive root, creates the widgets through PanelKit, stores their addresses in the controller's
 * fields and activates the root last. SettingRow puts a toggle beside the icon and name made by
 * SettingName; the Detail row calls SettingName alone because it ends in a button instead.
 */
#include "content/ui/GameSprites.h"
#include "content/ui/PanelBuilders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ui/InfoBarController.h"

namespace content {

using engine::Color;
using engine::RectTransform;

namespace {

// A row's icon in its badge and its name, on the left of the dialog.
void SettingName(PanelKit& kit, RectTransform& card, const char* icon, const char* label, float y) {
    engine::Image& badge = kit.factory().CreateImage(std::string(label) + "Icon", card, "circle",
                                                     PanelKit::kBlue, {-270, y}, {120, 120});
    badge.raycastTarget = false;
    kit.Picture("Icon", badge.rectTransform(), icon, Color::White(), {0, 0}, {80, 80});
    engine::Text& text = kit.Label(std::string(label) + "Label", card, std::string("<b>") + label + "</b>",
                                   56, {-20, y}, {340, 100});
    text.SetAlignment(engine::TextAnchor::MiddleLeft);
    // The label was created centred at x -20 with a width of 340, so its left edge is at -20 - 170
    // = -190. Moving the pivot to that edge and the position to -190 keeps the box in place, 20
    // units right of the badge, which ends at -270 + 60 = -210.
    text.rectTransform().SetPivot({0.0f, 0.5f});
    text.rectTransform().SetAnchoredPosition({-190, y});
}

// Takes the same y as SettingName so both halves of a row line up. The dialog steps its rows by
// 125, just over the 120 of a badge; a step below 120 would make the badges overlap.
engine::Toggle& SettingRow(PanelKit& kit, RectTransform& card, const char* icon, const char* label, float y) {
    SettingName(kit, card, icon, label, y);
    engine::Toggle& toggle = kit.factory().CreateToggle(label, card, {270, y}, 120);
    toggle.targetGraphic()->SetColor({0.85f, 0.88f, 0.95f, 1});
    return toggle;
}

}  // namespace

game::InfoBarController& BuildInfoBar(PanelKit& kit, RectTransform& parent, const SceneAssets& assets,
                                      RectTransform& coinTarget) {
    engine::UiFactory& ui = kit.factory();
    RectTransform& root = kit.Layer("InfoBar", parent);
    root.gameObject().SetActive(false);
    auto& bar = root.gameObject().AddComponent<game::InfoBarController>();

    RectTransform& container = kit.Layer("Container", root);
    // The reference's width at the top, not the screen's: in a wide window the coins and the gear stay at
    // the strip's ends, over the portrait screens.
    engine::Image& strip = ui.CreateImage("Bar", container, "panel", PanelKit::kNavy, {0, -24}, {1032, 150});
    RectTransform& s = strip.rectTransform();
    s.SetAnchors({0.5f, 1}, {0.5f, 1});
    s.SetPivot({0.5f, 1});
    // Taps on the strip itself pass through to the screen below; the gear button stays a target of
    // its own.
    strip.raycastTarget = false;
    kit.Picture("Coin", s, "coin", Color::White(), {-400, 0}, {104, 104});
    engine::Text& coins = kit.Title("Coins", s, "$0", 66, {0, 0}, {460, 120});
    coins.SetAlignment(engine::TextAnchor::MiddleLeft);
    // Pinned by its left edge at -330, 18 units right of the coin picture (-400 + 52 = -348), so a
    // longer amount grows to the right and its start stays put.
    coins.rectTransform().SetPivot({0, 0.5f});
    coins.rectTransform().SetAnchoredPosition({-330, 0});
    bar.settingsButton = &kit.IconButton("Settings", s, "gear", PanelKit::kBlue, {420, 0}, 124);

    // The settings dialog: a dimming layer and a card that scales open.
    RectTransform& settings = kit.Layer("Settings", root);
    // Made before the card, so the card is drawn over it.
    engine::Image& dim = kit.Backdrop("Dim", settings);
    engine::Image& card = kit.Card("Dialog", settings, {0, 40}, {820, 860}, PanelKit::kBlue);
    RectTransform& c = card.rectTransform();
    kit.Title("Heading", c, "SETTINGS", 84, {0, 330}, {700, 120});
    bar.musicButton = &SettingRow(kit, c, "music", "Music", 200);
    bar.soundButton = &SettingRow(kit, c, "sound", "Sound", 75);
    bar.vibrationButton = &SettingRow(kit, c, "vibration", "Vibration", -50);
    // The 3D scene's resolution: a button that steps through the choices and shows the one pending.
    SettingName(kit, c, "star", "Detail", -175);
    bar.renderScaleButton =
        &kit.WordButton("RenderScale", c, "AUTO", PanelKit::kPink, {225, -175}, {320, 100});
    // WordButton returns only the button, so its text is looked up among the children. The root is
    // still inactive here, hence the true.
    bar.renderScaleLabel = bar.renderScaleButton->gameObject().GetComponentInChildren<engine::Text>(true);
    bar.saveButton = &kit.WordButton("Save", c, "SAVE", PanelKit::kGreen, {0, -325}, {520, 150});
    // With a size of 120 the button reaches 350 + 60 = 410 and 370 + 60 = 430, half the card's 820
    // by 860, so it sits flush in the top right corner. Resizing the card means moving it too.
    bar.closeSettingsButton = &kit.IconButton("Close", c, "close", PanelKit::kPink, {350, 370}, 120);

    // The flying coins cross every screen, so their layer is drawn last.
    RectTransform& flight = kit.Layer("CoinFlight", parent);

    bar.playerStorageSO = assets.playerStorage;
    bar.gameStorageSO = assets.gameStorage;
    bar.container = &container;
    bar.currencySoft = &coins;
    bar.settingsPanel = &settings;
    bar.settingsContainer = &c;
    bar.backgroundImage = &dim;
    // The lambda runs later, once for each coin made, so it captures the atlas pointer and builds
    // a short-lived PanelKit instead of holding a reference to `kit`. The atlas must outlive the
    // prefab, and `p` must be a non-null RectTransform, since it is dereferenced unchecked.
    bar.animPrefab = engine::Prefab(
        "FlyingCoin",
        [atlas = assets.screenAtlas](engine::Scene& scene, engine::Transform* p) -> engine::GameObject& {
            PanelKit coinKit(scene, *atlas);
            return coinKit
                .Picture("FlyingCoin", *RectTransform::As(*p), "coin", Color::White(), {0, 0}, {96, 96})
                .gameObject();
        });
    // This layer hangs under `parent`, not under the root, and covers only the siblings created
    // before it. Builders of screens that the coins must cross therefore have to run before this
    // one.
    bar.animContainer = &flight;
    bar.animTarget = &coinTarget;
    bar.coinShakeRect = &coinTarget;
    root.gameObject().SetActive(true);
    return bar;
}

}  // namespace content
