/*
 * Builds the board store: a sliding holder with a scrolling list, a back button, and the recipe
 * for one list cell. The panel itself is made once, with its root inactive until the controller's
 * references are filled in. Cells are not made here; the controller receives a prefab whose
 * function builds a complete cell, with its view already connected, under whatever parent it is
 * given.
 */
#include "content/ui/GameSprites.h"
#include "content/ui/PanelBuilders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/BoardView.h"
#include "game/ui/StorePanelController.h"

namespace content {

using engine::Color;
using engine::RectTransform;

namespace {

constexpr engine::Vector2 kCellSize{182, 330};

// One store cell: a card with the three state layers, the selection frame and the new badge.
engine::GameObject& BuildBoardCell(engine::Scene& scene, engine::Transform* parent,
                                   const SceneAssets& assets) {
    // Each cell makes its own kit for the scene it is created in, because the panel's kit is not
    // passed on to the prefab function.
    PanelKit kit(scene, *assets.screenAtlas);
    engine::UiFactory& ui = kit.factory();
    // The parent is dereferenced and taken as a RectTransform, so a cell cannot be made without a
    // UI parent.
    engine::Image& card =
        ui.CreateImage("BoardCell", *RectTransform::As(*parent), "panel", PanelKit::kCard, {0, 0}, kCellSize);
    // States the cell's size to the list's layout, which arranges the cells in a row.
    card.gameObject().AddComponent<engine::LayoutElement>().SetPreferredSize(kCellSize);
    RectTransform& c = card.rectTransform();
    auto& view = card.gameObject().AddComponent<game::BoardView>();
    // The button sits on the card itself, so the whole cell is the press area.
    view.buttonTrigger = &card.gameObject().AddComponent<engine::Button>();

    RectTransform& closed = kit.Layer("Closed", c);
    engine::Image& shade = ui.CreateImage("Shade", closed, "panel", PanelKit::kGrey, {0, 0}, {0, 0});
    shade.rectTransform().Stretch();
    // The shade covers the entire card, so it must let presses through to the button beneath.
    shade.raycastTarget = false;
    kit.Picture("Lock", closed, "lock", Color::White(), {0, 30}, {110, 110});
    kit.Title("Caption", closed, "LOCKED", 34, {0, -100}, {170, 50});

    RectTransform& progress = kit.Layer("InProgress", c);
    view.inProgressImage =
        &kit.Picture("Board", progress, "", {0.25f, 0.27f, 0.40f, 0.8f}, {0, 50}, {170, 106});
    view.inProgressSlider = &ui.CreateSlider("Progress", progress, PanelKit::kGold, {0, -60}, {150, 28});
    view.inProgressSlider->SetDisplayOnly();
    // The slider runs up to 100, so it takes percent like the label below it, not a fraction.
    view.inProgressSlider->SetMaxValue(100.0f);
    view.inProgressText = &kit.Label("Percent", progress, "0%", 42, {0, -115}, {170, 56});
    view.inProgressText->SetBold(true);

    RectTransform& opened = kit.Layer("Opened", c);
    view.openedImage = &kit.Picture("Board", opened, "", Color::White(), {0, 20}, {176, 110});

    // The frame and the badge are children of the card, not of a state layer, so they can show
    // over any state. The frame measures 194 by 342, which leaves a rim of 6 on each side.
    view.openedSelectedImage =
        &kit.Picture("Selected", c, "panel_frame", PanelKit::kGreen, {0, 0}, kCellSize + 12.0f);
    view.imageNew = &kit.Picture("New", c, "badge_new", Color::White(), {70, 140}, {80, 80});

    // No layer is switched off here; the view gets all three and has to show the one that fits the
    // board's state.
    view.containerClosed = &closed;
    view.containerInProgress = &progress;
    view.containerOpened = &opened;
    view.playerStorageSO = assets.playerStorage;
    view.spriteAtlasSO = assets.screenAtlas;
    return card.gameObject();
}

}  // namespace

game::StorePanelController& BuildStorePanel(PanelKit& kit, RectTransform& parent, const SceneAssets& assets) {
    engine::UiFactory& ui = kit.factory();
    RectTransform& root = kit.Layer("StorePanel", parent);
    root.gameObject().SetActive(false);
    RectTransform& container = kit.Layer("Container", root);
    container.gameObject().SetActive(false);

    // The list sits in the lower half; the camera shows the rider's board above it.
    RectTransform& boards = ui.CreateRect("Boards", container, {0, 320}, {1040, 620});
    // With anchors and pivot at the bottom centre, the position counts from the parent's bottom
    // edge: the area spans 320 to 940 above it, whatever the screen height.
    boards.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    boards.SetPivot({0.5f, 0.0f});
    // Slides: shown at (0, 0) in its place, hidden 400 lower.
    RectTransform& holder = kit.Layer("Holder", boards);
    engine::Image& back = ui.CreateImage("Back", holder, "panel", PanelKit::kNavy, {0, 0}, {0, 0});
    back.rectTransform().Stretch();
    kit.Title("Heading", holder, "BOARDS", 80, {0, 240}, {800, 110});
    // The list covers -250 to 150 within the holder, clear of the heading, which starts at 240 -
    // 55 = 185. Its height of 400 leaves room for cells 330 tall.
    engine::ScrollRect& list = ui.CreateHorizontalList("List", holder, {0, -50}, {1010, 400}, 14);

    engine::Button& backButton =
        kit.IconButton("BackButton", container, "arrow_left", PanelKit::kBlue, {0, 0}, 170);
    // Anchored to the bottom left corner first, then placed, so the offset is measured from that
    // corner.
    backButton.rectTransform().SetAnchors({0, 0}, {0, 0});
    backButton.rectTransform().SetAnchoredPosition({140, 170});

    auto& panel = root.gameObject().AddComponent<game::StorePanelController>();
    panel.dependencyContainerSO = assets.dependencyContainer;
    panel.storeStorageSO = assets.storeStorage;
    panel.playerStorageSO = assets.playerStorage;
    panel.panelContainer = &container;
    // Background, heading and list are children of the holder and slide together; the back button
    // belongs to the container and stays put.
    panel.boardContainer = &holder;
    panel.buttonBack = &backButton;
    panel.boardListContent = list.content();
    panel.scrollRectBoards = &list;
    // The function may run long after this one has returned, so it captures its own copy of the
    // assets, not the caller's reference.
    panel.prefabBoardItem = engine::Prefab(
        "Board Cell", [assets](engine::Scene& scene, engine::Transform* p) -> engine::GameObject& {
            return BuildBoardCell(scene, p, assets);
        });
    // Activated last, with the references in place; the container stays hidden, so nothing appears
    // yet.
    root.gameObject().SetActive(true);
    return panel;
}

}  // namespace content
