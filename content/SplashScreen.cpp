/*
 * Builds the loading splash as a panel that covers the canvas, with title, loading bar and version
 * line in one stretched container. The panel's object stays inactive while its children are made
 * and its controller is given the container, the profile storage, the bar, the fill time and the
 * version text. Activating it comes last, once the controller has everything it reads.
 */
#include "content/SplashScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace content {

namespace {

using engine::Color;
using engine::RectTransform;

const Color kNight{0.03f, 0.02f, 0.09f, 1.0f};
const Color kGlow{0.55f, 0.2f, 1.0f, 0.14f};
const Color kCyan{0.2f, 0.95f, 1.0f, 1.0f};
const Color kMagenta{1.0f, 0.25f, 0.75f, 1.0f};
const Color kTrack{1.0f, 1.0f, 1.0f, 0.12f};

// The four discs share one centre, so their 0.14 alphas stack there: with ordinary blending 1 -
// 0.86^4 gives about 45% cover in the middle and 14% in the outermost ring.
void Title(engine::UiFactory& ui, RectTransform& container) {
    // A soft glow behind the title: discs of one faint colour, each smaller one adding to the light.
    for (float size : {1200.0f, 900.0f, 640.0f, 420.0f})
        ui.CreateImage("Glow", container, "circle", kGlow, {0, 300}, {size, size}).raycastTarget = false;
    engine::Text& title = ui.CreateText("Title", container, "<b>ZEDAVAVO</b>", 170, {0, 300}, {1040, 240});
    title.SetColor(kCyan);
    title.SetOutline({0.05f, 0.0f, 0.2f, 1.0f}, 6);
    title.SetShadow(kMagenta.WithAlpha(0.8f), {0, -10});
    engine::Text& tagline =
        ui.CreateText("Tagline", container, "ride the neon tube", 58, {0, 130}, {1000, 90});
    tagline.SetColor({0.85f, 0.8f, 1.0f, 0.85f});
}

}  // namespace

game::PromoPanelController& BuildSplash(engine::UiFactory& ui, RectTransform& canvas,
                                        game::PlayerStorage& playerStorage) {
    RectTransform& root = ui.CreateRect("PromoPanel", canvas, {0, 0}, {0, 0});
    root.Stretch();
    root.gameObject().SetActive(false);  // configured before it is created, as the editor would
    auto& panel = root.gameObject().AddComponent<game::PromoPanelController>();

    engine::Image& container = ui.CreateImage("Container", root, "", kNight, {0, 0}, {0, 0});
    container.rectTransform().Stretch();
    Title(ui, container.rectTransform());

    engine::Slider& bar =
        ui.CreateSlider("LoadingBar", container.rectTransform(), kMagenta, {0, -620}, {760, 56});
    bar.SetDisplayOnly();
    // The track picture sits on the slider's own object; when there is none, the bar just keeps
    // the look the factory gave it.
    if (auto* track = bar.GetComponent<engine::Image>()) track->SetColor(kTrack);
    engine::Text& version = ui.CreateText("Version", container.rectTransform(), "", 40, {0, -860}, {600, 70});
    version.SetColor({1, 1, 1, 0.55f});

    // These fields must be set before SetActive(true) below, because activation is what brings the
    // controller to life.
    panel.panelContainer = container.rectTransform();
    panel.playerStorageSO = &playerStorage;
    panel.loadingSlider = bar;
    panel.fillingTime = kSplashFillingTime;
    panel.buildVersionText = version;
    root.gameObject().SetActive(true);
    return panel;
}

}  // namespace content
