/*
 * Builds a sample screen that puts the UI widgets side by side: a top bar with a coin count,
 * marked-up titles, a settings card, a scrolling list of boards and a row of buttons. Helpers add
 * their part under the canvas root through one UiFactory. The parts are independent except for the
 * coin text, which the info bar returns and the play button then updates. Settings, toggles and
 * board cells only write to the log, and nothing is loaded or saved.
 */
#include "content/UiDemoScreen.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTweens.h"

namespace content {

namespace {

using engine::Color;
using engine::Image;
using engine::RectTransform;
using engine::Text;
using engine::UiFactory;
using engine::Vector2;

const Color kNavy{0.07f, 0.09f, 0.22f, 0.88f};
const Color kCard{0.95f, 0.96f, 1.0f, 1.0f};
const Color kInk{0.12f, 0.13f, 0.25f, 1.0f};
const Color kGreen{0.20f, 0.78f, 0.35f, 1.0f};
const Color kBlue{0.22f, 0.52f, 0.98f, 1.0f};
const Color kGold{1.0f, 0.78f, 0.15f, 1.0f};

// The coin counter's text, as the game's info bar writes it.
std::string CoinText(int coins) {
    return engine::NumberFormat::Format(coins, "<b>$#,0</b>");
}

// Seeds both the text shown in the info bar and the counter behind the play button, so the first
// press continues from the number on screen.
constexpr int kDemoCoins = 12345;

Text& InfoBar(UiFactory& ui, RectTransform& root) {
    // Anchored across the top edge with its pivot there too, so the numbers are relative to the
    // parent: -40 makes the bar 40 narrower than the root (1040 on a 1080 root), and -20 drops it
    // 20 below the top.
    Image& bar = ui.CreateImage("Info Bar", root, "panel", kNavy, {0, -20}, {-40, 150});
    bar.rectTransform().SetAnchors({0, 1}, {1, 1});
    bar.rectTransform().SetPivot({0.5f, 1});
    RectTransform& r = bar.rectTransform();
    Image& coin = ui.CreateImage("Coin", r, "coin", Color::White(), {-380, 0}, {100, 100});
    coin.raycastTarget = false;
    Text& coins = ui.CreateText("Coins", r, CoinText(kDemoCoins), 64, {-120, 0}, {380, 120});
    coins.SetAlignment(engine::TextAnchor::MiddleLeft);
    // With the pivot on the left edge, the position now names that edge. The box stays where it
    // was created: centre -120 less half of 380 is -310.
    coins.rectTransform().SetPivot({0, 0.5f});
    coins.rectTransform().SetAnchoredPosition({-310, 0});
    coins.SetOutline({0, 0, 0, 0.8f}, 4);
    engine::Button& settings = ui.CreateButton("Settings", r, "", kBlue, {420, 0}, {120, 120});
    // The picture lies over the button, so it must not catch the pointer; the same holds for the
    // other icons placed on buttons here.
    ui.CreateImage("Gear", settings.rectTransform(), "gear", Color::White(), {0, 4}, {80, 80}).raycastTarget =
        false;
    settings.onClick.AddListener([] { engine::Log::Info("ui demo: settings"); });
    return coins;
}

void Title(UiFactory& ui, RectTransform& root) {
    Text& title =
        ui.CreateText("Title", root, "<b>ZEDAVAVO</b> <color=orange>UI</color>", 120, {0, 660}, {1000, 160});
    title.SetShadow({0, 0, 0, 0.6f}, {4, -6});
    title.SetOutline({0.1f, 0.05f, 0.3f, 1}, 5);
    // The last line mixes well-nested tags with a bold that is never closed and a colour end that
    // was never opened, so unbalanced markup is on show too. In #FF000080 the final pair is alpha,
    // about 50%.
    ui.CreateText("Markup", root,
                  "Level <color=#33CCFF>7</color> · <size=64>big</size> · <color=lime>lime</color> · "
                  "<color=#FF000080>faded red</color>\n<b>bold <color=yellow>nested</color></b> and "
                  "<b>broken</color> markup",
                  42, {0, 510}, {1000, 140})
        .SetShadow({0, 0, 0, 0.7f}, {2, -3});
}

void ToggleRow(UiFactory& ui, RectTransform& card, const std::string& label, float y, bool on) {
    Text& text = ui.CreateText(label + " Label", card, label, 52, {-120, y}, {500, 90});
    text.SetColor(kInk);
    text.SetAlignment(engine::TextAnchor::MiddleLeft);
    engine::Toggle& toggle = ui.CreateToggle(label, card, {280, y}, 90);
    toggle.targetGraphic()->SetColor({0.85f, 0.88f, 0.95f, 1});
    // The starting state is set silently and before the listener is added, so building the screen
    // logs no toggle change.
    toggle.SetIsOnWithoutNotify(on);
    // The label is captured by copy: the callers pass literals, whose temporary strings are gone
    // long before the player taps.
    toggle.onValueChanged.AddListener(
        [label](bool v) { engine::Log::Info("ui demo: {0} {1}", label, v ? "on" : "off"); });
}

void SettingsCard(UiFactory& ui, RectTransform& root) {
    Image& card = ui.CreateImage("Settings Card", root, "panel", kCard, {0, 150}, {820, 620});
    RectTransform& r = card.rectTransform();
    Image& frame = ui.CreateImage("Frame", r, "panel_frame", kBlue, {0, 0}, {0, 0});
    frame.rectTransform().Stretch();
    frame.raycastTarget = false;
    ui.CreateText("Heading", r, "<b>Settings</b>", 60, {0, 240}, {700, 90}).SetColor(kInk);
    ToggleRow(ui, r, "Music", 130, true);
    ToggleRow(ui, r, "Sound", 30, false);
    ToggleRow(ui, r, "Vibration", -70, true);
    engine::Slider& volume = ui.CreateSlider("Volume", r, kBlue, {-60, -170}, {560, 44});
    volume.SetValue(0.7f);
    // A radial fill (a loading pie) and a display-only horizontal bar.
    Image& pie = ui.CreateImage("Pie", r, "circle", kGold, {300, -170}, {90, 90});
    // The fill method and amount matter only for a Filled image, hence the type first; 0.65 shows
    // 65% of the circle.
    pie.SetType(Image::Type::Filled);
    pie.SetFillMethod(Image::FillMethod::Radial360);
    pie.SetFillAmount(0.65f);
    engine::Slider& progress = ui.CreateSlider("Progress", r, kGreen, {0, -250}, {700, 36});
    progress.SetDisplayOnly();
    // The maximum goes before the value, so that 45 is measured against 100 and fills 45% of the
    // bar.
    progress.SetMaxValue(100);
    progress.SetValue(45);
}

// Lays out eight cells in a row. At 220 wide they need at least 1760, more than the 1000 of the
// list, so it has something to scroll.
void BoardList(UiFactory& ui, RectTransform& root) {
    Image& back = ui.CreateImage("List Back", root, "panel", kNavy, {0, -370}, {1040, 360});
    engine::ScrollRect& list =
        ui.CreateHorizontalList("Boards", back.rectTransform(), {0, 0}, {1000, 320}, 24);
    RectTransform& content = *list.content();
    for (int i = 0; i < 8; ++i) {
        // Board 1 is owned and selected, board 2 is owned and carries the badge, board 3 is in
        // progress, and boards 4 to 8 show the lock.
        const bool owned = i < 2, current = i == 0, inProgress = i == 2;
        Image& cell = ui.CreateImage("Board " + std::to_string(i + 1), content, "panel",
                                     owned ? kCard : Color{0.55f, 0.58f, 0.7f, 1}, {0, 0}, {220, 280});
        auto& element = cell.gameObject().AddComponent<engine::LayoutElement>();
        // States the size the cell asks of the list's layout; it repeats the size of the image
        // above, so change both together.
        element.SetPreferredSize({220, 280});
        RectTransform& c = cell.rectTransform();
        auto& button = cell.gameObject().AddComponent<engine::Button>();
        // The index is copied into the handler, since the loop variable no longer exists when a
        // cell is tapped.
        button.onClick.AddListener([i] { engine::Log::Info("ui demo: board {0}", i + 1); });
        const char* icon = owned ? "star" : inProgress ? "hand" : "lock";
        ui.CreateImage("Icon", c, icon, owned ? kGold : Color::White(), {0, 30}, {120, 120}).raycastTarget =
            false;
        Text& name = ui.CreateText("Name", c, "Board " + std::to_string(i + 1), 40, {0, -80}, {200, 60});
        name.SetColor(owned ? kInk : Color::White());
        if (current) {
            // The frame is 12 larger than the cell both ways, so it stands out 6 on each side.
            ui.CreateImage("Selected", c, "panel_frame", kGreen, {0, 0}, {232, 292}).raycastTarget = false;
        }
        if (i == 1) {
            Image& badge = ui.CreateImage("New", c, "circle", {0.95f, 0.2f, 0.3f, 1}, {80, 110}, {56, 56});
            badge.raycastTarget = false;
            ui.CreateText("!", badge.rectTransform(), "<b>!</b>", 40, {0, 0}, {56, 56});
            // Shrinks to 70% in half a second and grows back in the next, without end: one pulse a
            // second.
            engine::DoScale(badge.rectTransform(), {0.7f, 0.7f, 1}, 0.5f)
                .SetLoops(-1, engine::LoopType::Yoyo);
        }
        if (inProgress) {
            engine::Slider& bar = ui.CreateSlider("Progress", c, kGreen, {0, -125}, {180, 22});
            bar.SetDisplayOnly();
            bar.SetMaxValue(100);
            // The label below is written by hand and has to be kept equal to this value.
            bar.SetValue(45);
            ui.CreateText("Percent", c, "<b>45%</b>", 34, {0, 110}, {200, 50});
        }
    }
}

void PlayButton(UiFactory& ui, RectTransform& root, Text& coins) {
    engine::Button& play = ui.CreateButton("Play", root, "PLAY", kGreen, {-90, -700}, {520, 170});
    Image& arrow =
        ui.CreateImage("Arrow", play.rectTransform(), "arrow_right", Color::White(), {200, 4}, {90, 90});
    arrow.raycastTarget = false;
    // The count must outlive this function, so the handler holds it through a shared pointer, and
    // copies of the handler still share one number. The first press takes it from 12345 to 12355.
    // The text is held as a plain pointer and must exist whenever the handler runs.
    auto count = std::make_shared<int>(kDemoCoins);
    Text* label = &coins;
    play.onClick.AddListener(*label, [label, count] {
        *count += 10;
        label->SetText(CoinText(*count));
    });
    engine::Button& store = ui.CreateButton("Store", root, "", kBlue, {320, -700}, {170, 170});
    ui.CreateImage("Arrow", store.rectTransform(), "arrow_up", Color::White(), {0, 4}, {90, 90})
        .raycastTarget = false;
    Image& prize = ui.CreateImage("Prize", store.rectTransform(), "star", kGold, {0, 120}, {80, 80});
    prize.raycastTarget = false;
    // Bobs between 120 and 140 above the button's centre, half a second each way, for as long as
    // the tween lives.
    engine::DoAnchorPosY(prize.rectTransform(), 140, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
    Image& hand = ui.CreateImage("Hand", root, "hand", Color::White(), {-380, -860}, {110, 110});
    hand.raycastTarget = false;
    ui.CreateImage("Left", root, "arrow_left", {1, 1, 1, 0.8f}, {-470, -860}, {70, 70}).raycastTarget = false;
}

}  // namespace

engine::Canvas& BuildUiDemoScreen(engine::Scene& scene, Vector2 screenSize) {
    UiFactory ui(scene);
    engine::Canvas& canvas = ui.CreateCanvas("UI Demo", screenSize);
    // Keep the whole portrait layout on screen: match the height on screens wider than the reference.
    const Vector2 reference = engine::Canvas::kReferenceResolution;
    // Compares the two aspect ratios by cross-multiplying, which avoids dividing by a height.
    // Against a reference of 1080 by 1920, for example, a 1920 by 1080 screen gives 1920 * 1920 >
    // 1080 * 1080 and matches the height; an equal or narrower shape matches the width.
    canvas.SetMatchWidthOrHeight(screenSize.x * reference.y > screenSize.y * reference.x ? 1.0f : 0.0f);
    RectTransform& root = canvas.rectTransform();
    // Comes before PlayButton, which needs the coin text returned here.
    Text& coins = InfoBar(ui, root);
    Title(ui, root);
    SettingsCard(ui, root);
    BoardList(ui, root);
    PlayButton(ui, root, coins);
    return canvas;
}

}  // namespace content
