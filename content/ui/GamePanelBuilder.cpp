/*
 * Builds the in-run panel as a tree of UI objects and wires it to its controller. Under the root
 * sits one container, which holds the top block with level, progress bar and metres, the reaction
 * sticker and the tutorial overlay. The controller is added last and receives pointers to these
 * widgets, so it works on the objects made here instead of searching for them. The root stays
 * inactive from its creation until that wiring is complete.
 */
#include "content/ui/GameSprites.h"
#include "content/ui/PanelBuilders.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "game/ui/GamePanelController.h"

namespace content {

using engine::Color;
using engine::RectTransform;

game::GamePanelController& BuildGamePanel(PanelKit& kit, RectTransform& parent, const SceneAssets& assets) {
    engine::UiFactory& ui = kit.factory();
    RectTransform& root = kit.Layer("GamePanel", parent);
    // Switched off before the controller is added, so the controller does not sit on an active
    // object while its pointers are still unset. The last step before the return turns the root on
    // again.
    root.gameObject().SetActive(false);
    RectTransform& container = kit.Layer("Container", root);
    // Unlike the root, the container is still inactive when the function returns; the controller
    // gets it as panelContainer.
    container.gameObject().SetActive(false);

    // The top: level number, the bar and the metres covered.
    RectTransform& top = ui.CreateRect("Top", container, {0, -60}, {1000, 330});
    top.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    top.SetPivot({0.5f, 1.0f});
    engine::Text& level = kit.Title("Level", top, "Level: 1", 72, {0, 110}, {800, 100});
    engine::Slider& progress = ui.CreateSlider("Progress", top, PanelKit::kGold, {0, 20}, {820, 54});
    progress.SetDisplayOnly();
    engine::Text& metres = kit.Title("Distance", top, "0<color=orange>m</color>", 60, {0, -70}, {600, 90});

    // The reaction sticker pops in the middle of the screen.
    RectTransform& reaction = ui.CreateRect("Reaction", container, {0, 330}, {520, 390});
    engine::Image& sticker =
        kit.Picture("Sticker", reaction, GameSprites::Reactions()[0], Color::White(), {0, 0}, {0, 0});
    sticker.rectTransform().Stretch();

    // The tutorial overlay rests at the bottom and slides down out of view.
    RectTransform& tutorial = ui.CreateRect("Tutorial", container, {0, 0}, {1080, 640});
    tutorial.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    tutorial.SetPivot({0.5f, 0.0f});
    kit.Title("Hint", tutorial, "SWIPE TO STEER", 76, {0, 170}, {1000, 110});
    kit.Picture("Left", tutorial, "arrow_left", {1, 1, 1, 0.85f}, {-380, -40}, {130, 130});
    kit.Picture("Right", tutorial, "arrow_right", {1, 1, 1, 0.85f}, {380, -40}, {130, 130});
    engine::Image& hand =
        kit.Picture("Hand", tutorial, "tutorial_hand", Color::White(), {-220, -70}, {230, 230});

    auto& panel = root.gameObject().AddComponent<game::GamePanelController>();
    panel.dependencyContainerSO = assets.dependencyContainer;
    panel.playerStorageSO = assets.playerStorage;
    // Keeps the order of Reactions(), whose first entry is also the sticker's starting picture
    // above.
    for (const std::string& name : GameSprites::Reactions())
        panel.reactions.push_back(assets.screenAtlas->Find(name));
    panel.panelContainer = &container;
    panel.sliderProgressBar = &progress;
    panel.levelText = &level;
    panel.progressText = &metres;
    panel.rectReaction = &reaction;
    panel.reactionImage = &sticker;
    panel.tutorialContaier = &tutorial;
    panel.handRectTransform = &hand.rectTransform();
    // The sweep starts where the hand was placed and ends at its mirror image, 440 units to the
    // right at the same height. Move the hand's position and this value together.
    panel.handMoveFrom = {-220, -70};
    panel.handMoveTo = {220, -70};
    root.gameObject().SetActive(true);
    return panel;
}

}  // namespace content
