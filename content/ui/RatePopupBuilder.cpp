/*
 * Builds the popup that asks for a rating: a card with five stars, a request and three buttons,
 * over a dimmed screen. The controller lives on the root, and the visible part lies in a container
 * that starts switched off, so waking the root at the end does not show the popup.
 */
#include "content/Panels.h"
#include "content/ui/PanelBuilders.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/RatePopupController.h"

namespace content {

using engine::RectTransform;

game::RatePopupController& BuildRatePopup(PanelKit& kit, RectTransform& parent, const SceneAssets& assets) {
    RectTransform& root = kit.Layer("RatePopup", parent);
    root.gameObject().SetActive(false);
    RectTransform& container = kit.Layer("Container", root);
    container.gameObject().SetActive(false);
    kit.Backdrop("Dim", container);

    engine::Image& card = kit.Card("Card", container, {0, 0}, {880, 980}, PanelKit::kPink);
    RectTransform& c = card.rectTransform();
    kit.Title("Heading", c, "ENJOYING THE RIDE?", 58, {0, 330}, {760, 100}).SetColor(PanelKit::kGold);
    for (int i = 0; i < 5; ++i) {
        // The stars are centred on the card at x = -280, -140, 0, 140 and 280; being 120 wide,
        // they leave gaps of 20.
        kit.Picture("Star", c, "star", PanelKit::kGold, {-280.0f + 140.0f * static_cast<float>(i), 200},
                    {120, 120});
    }
    engine::Text& ask =
        kit.Label("Ask", c, "Rate us in the store:\nit helps a lot!", 50, {0, 40}, {760, 160});
    ask.SetLineSpacing(1.1f);

    auto& popup = root.gameObject().AddComponent<game::RatePopupController>();
    popup.goodButton = &kit.WordButton("Rate", c, "RATE NOW", PanelKit::kGreen, {0, -170}, {600, 160});
    popup.notGoodButton = &kit.WordButton("NotGood", c, "NOT REALLY", PanelKit::kGrey, {0, -340}, {480, 120});
    // Half the card is 440 by 490, so a button of 110 at this point ends 5 inside the upper right
    // corner.
    popup.closeButton = &kit.IconButton("Close", c, "close", PanelKit::kPink, {380, 430}, 110);
    popup.panelContainer = &container;
    popup.playerStorageSO = assets.playerStorage;
    popup.packageId = kStorePackageId;
    root.gameObject().SetActive(true);
    return popup;
}

}  // namespace content
