/*
 * Builds the panels one after another with one shared PanelKit and returns plain pointers to their
 * controllers; the info bar comes last because it needs the result panel's coin.
 */
#include "content/Panels.h"

#include "content/ui/PanelBuilders.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/ResultPanelController.h"

namespace content {

Panels BuildPanels(engine::Scene& scene, engine::RectTransform& canvasRect, const SceneAssets& assets) {
    PanelKit kit(scene, *assets.screenAtlas);
    Panels panels;
    panels.main = &BuildMainPanel(kit, canvasRect, assets);
    panels.game = &BuildGamePanel(kit, canvasRect, assets);
    panels.result = &BuildResultPanel(kit, canvasRect, assets);
    panels.store = &BuildStorePanel(kit, canvasRect, assets);
    panels.rateUs = &BuildRatePopup(kit, canvasRect, assets);
    // The coin is looked up by name beside the coins text, so renaming it or moving the text to
    // another parent breaks this.
    auto* coin = engine::RectTransform::As(*panels.result->coinsText->transform().parent()->Find("Coin"));
    panels.infoBar = &BuildInfoBar(kit, canvasRect, assets, *coin);
    return panels;
}

}  // namespace content
