/*
 * Builds the screen shown after a run as a tree of UI objects and connects it to its controller.
 * The root carries the controller, a container below it holds everything visible, and inside that
 * sit the result card and, over it, the new-board popup. Parts the controller has to reach are
 * stored in it as pointers while the tree is being made. The root stays inactive until those
 * pointers and the shared assets are set; the container is still hidden when the function returns.
 */
#include <tuple>

#include "content/ui/GameSprites.h"
#include "content/ui/PanelBuilders.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "game/ui/ResultPanelController.h"

namespace content {

using engine::Color;
using engine::RectTransform;

namespace {

// The offer of a newly unlocked board, over the result card; starts hidden.
RectTransform& NewItemPopup(PanelKit& kit, RectTransform& parent, game::ResultPanelController& panel) {
    RectTransform& popup = kit.Layer("NewItem", parent);
    kit.Backdrop("Dim", popup);
    engine::Image& card = kit.Card("Card", popup, {0, 40}, {860, 900}, PanelKit::kGold);
    RectTransform& c = card.rectTransform();
    kit.Picture("Rays", c, "rays", PanelKit::kGold.WithAlpha(0.7f), {0, 90}, {640, 640});
    kit.Title("Heading", c, "NEW BOARD!", 88, {0, 350}, {800, 120}).SetColor(PanelKit::kGold);
    panel.imageNewItem = &kit.Picture("Board", c, "board_first", Color::White(), {0, 80}, {620, 388});
    panel.buttonSelectNewItem =
        &kit.WordButton("Select", c, "SELECT", PanelKit::kGreen, {0, -230}, {560, 150});
    panel.buttonCloseNewItem = &kit.WordButton("Close", c, "LATER", PanelKit::kGrey, {0, -370}, {400, 110});
    // Hidden by its own flag, so showing the container alone does not bring the popup up with it.
    popup.gameObject().SetActive(false);
    return popup;
}

}  // namespace

game::ResultPanelController& BuildResultPanel(PanelKit& kit, RectTransform& parent,
                                              const SceneAssets& assets) {
    engine::UiFactory& ui = kit.factory();
    RectTransform& root = kit.Layer("ResultPanel", parent);
    // Inactive before the controller is added, so the component does not come alive while its
    // pointers are still unset.
    root.gameObject().SetActive(false);
    auto& panel = root.gameObject().AddComponent<game::ResultPanelController>();
    // A layer apart from the root: hiding it clears the screen while the object that carries the
    // controller stays active.
    RectTransform& container = kit.Layer("Container", root);
    container.gameObject().SetActive(false);
    kit.Backdrop("Dim", container);

    engine::Image& card = kit.Card("Card", container, {0, -20}, {900, 1380}, PanelKit::kBlue);
    RectTransform& c = card.rectTransform();
    panel.resultText = &kit.Title("Result", c, "Win", 130, {0, 560}, {820, 170});
    panel.resultText->SetColor(PanelKit::kGold);
    RectTransform& level = ui.CreateRect("Level", c, {0, 450}, {600, 70});
    // The caption ends and the number starts beside the middle, one space apart whatever the number's width.
    kit.Label("Caption", level, "<b>LEVEL</b>", 52, {-70, 0}, {260, 70})
        .SetAlignment(engine::TextAnchor::MiddleRight);
    // The caption's right edge is at -70 + 130 = 60 and this box starts at 160 - 80 = 80, which
    // leaves the gap of 20. Moving or resizing one box means adjusting the other.
    panel.levelText = &kit.Label("Number", level, "1", 60, {160, 0}, {160, 70});
    panel.levelText->SetBold(true);
    panel.levelText->SetAlignment(engine::TextAnchor::MiddleLeft);

    // The picture with its celebration behind it.
    RectTransform& celebration = ui.CreateRect("WinParticles", c, {0, 190}, {560, 560});
    kit.Picture("Rays", celebration, "rays", PanelKit::kGold.WithAlpha(0.8f), {0, 0}, {560, 560});
    // Only the first entry spells out std::tuple: the element type is deduced from it and the
    // plain braces convert to it.
    for (const auto& [x, y, size] : {std::tuple{-220.0f, 170.0f, 70.0f},
                                     {230.0f, 120.0f, 56.0f},
                                     {-190.0f, -180.0f, 50.0f},
                                     {210.0f, -160.0f, 64.0f}}) {
        kit.Picture("Star", celebration, "star", PanelKit::kGold, {x, y}, {size, size});
    }
    // Rays and stars hang below this one object, so a single switch hides them all. The result
    // picture is a child of the card and is not affected.
    panel.winParticles = &celebration.gameObject();
    panel.imageResult = &kit.Picture("Picture", c, "result_win", Color::White(), {0, 190}, {330, 330});

    // The run's coins.
    RectTransform& coins = ui.CreateRect("Coins", c, {0, -50}, {500, 110});
    kit.Picture("Coin", coins, "coin", Color::White(), {-90, 0}, {110, 110});
    // Room for six digits on one line: a good run brings in thousands.
    panel.coinsText = &kit.Title("Count", coins, "x0", 76, {165, 0}, {400, 110});
    // Left alignment keeps the count against the coin however many digits it has: the coin ends at
    // -90 + 55 = -35 and the text box starts at 165 - 200 = -35.
    panel.coinsText->SetAlignment(engine::TextAnchor::MiddleLeft);
    panel.coinsText->SetWrap(false);

    // The bar towards the next board: the board's dark silhouette, filled in colour from the left.
    kit.Label("Caption", c, "<b>NEXT BOARD</b>", 44, {0, -160}, {600, 60}).SetColor(PanelKit::kGrey);
    panel.progressBackgoround =
        &kit.Picture("BoardBack", c, "board_first", {0.18f, 0.20f, 0.32f, 0.55f}, {0, -300}, {400, 250});
    // Same sprite, place and size as the silhouette, so the coloured part lines up with it; change
    // both together. At fill 0 only the silhouette shows.
    panel.progressImage = &kit.Picture("BoardFill", c, "board_first", Color::White(), {0, -300}, {400, 250});
    panel.progressImage->SetType(engine::Image::Type::Filled);
    panel.progressImage->SetFillMethod(engine::Image::FillMethod::Horizontal);
    panel.progressImage->SetFillAmount(0.0f);
    panel.progressText = &kit.Title("Percent", c, "0%", 64, {240, -240}, {200, 90});

    panel.backButton = &kit.WordButton("BackButton", c, "CONTINUE", PanelKit::kGreen, {0, -560}, {620, 160});
    // Made after the card so that it is drawn over it, and parented to the container so that its
    // own backdrop dims the card too.
    panel.containerNewItem = &NewItemPopup(kit, container, panel);

    panel.gameStorageSO = assets.gameStorage;
    panel.playerStorageSO = assets.playerStorage;
    panel.dependencyContainerSO = assets.dependencyContainer;
    panel.storeStorageSO = assets.storeStorage;
    panel.spriteAtlasSO = assets.screenAtlas;
    panel.panelContainer = &container;
    // The atlas is dereferenced here, so it must be set before the panel is built.
    panel.spriteWin = assets.screenAtlas->Find("result_win");
    panel.spriteLose = assets.screenAtlas->Find("result_lose");
    root.gameObject().SetActive(true);
    return panel;
}

}  // namespace content
