/*
 * Creates the styled widgets that the screen builders share, each by calling the UiFactory held in
 * ui_ and then adjusting colour, stretch, outline or tap handling. WordButton and IconButton reuse
 * Title and Picture for their contents, so a change to those two also changes the buttons. Apart
 * from the factory the class keeps no state, which lets a kit be made briefly for a single widget.
 */
#include "content/ui/PanelKit.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content {

PanelKit::PanelKit(engine::Scene& scene, const engine::SpriteAtlas& atlas) : ui_(scene, atlas) {}

// The zero size is only a placeholder; Stretch ties the rectangle to its parent's edges.
engine::RectTransform& PanelKit::Layer(const std::string& name, engine::RectTransform& parent) {
    engine::RectTransform& layer = ui_.CreateRect(name, parent, {0, 0}, {0, 0});
    layer.Stretch();
    return layer;
}

// raycastTarget is left alone here, unlike in Picture: the layer has to receive the taps it
// blocks.
engine::Image& PanelKit::Backdrop(const std::string& name, engine::RectTransform& parent) {
    engine::Image& dim = ui_.CreateImage(name, parent, "", kDim, {0, 0}, {0, 0});
    dim.rectTransform().Stretch();
    return dim;
}

// The frame is the card's first child, so contents added later are drawn over it. It ignores taps,
// leaving them to the card. Callers get the card, not the frame, and parent their widgets to it.
engine::Image& PanelKit::Card(const std::string& name, engine::RectTransform& parent,
                              engine::Vector2 position, engine::Vector2 size, const engine::Color& frame) {
    engine::Image& card = ui_.CreateImage(name, parent, "panel", kCard, position, size);
    engine::Image& rim = ui_.CreateImage("Frame", card.rectTransform(), "panel_frame", frame, {0, 0}, {0, 0});
    rim.rectTransform().Stretch();
    rim.raycastTarget = false;
    return card;
}

engine::Text& PanelKit::Title(const std::string& name, engine::RectTransform& parent, const std::string& text,
                              float fontSize, engine::Vector2 position, engine::Vector2 size) {
    engine::Text& title = ui_.CreateText(name, parent, text, fontSize, position, size);
    title.SetBold(true);
    // Outline and shadow scale with the font so that titles of different sizes look alike: at size
    // 100 the outline is 7 units wide and the shadow falls 6 units down.
    title.SetOutline(kOutline, fontSize * 0.07f);
    title.SetShadow({0, 0, 0, 0.55f}, {0, -fontSize * 0.06f});
    return title;
}

engine::Text& PanelKit::Label(const std::string& name, engine::RectTransform& parent, const std::string& text,
                              float fontSize, engine::Vector2 position, engine::Vector2 size) {
    engine::Text& label = ui_.CreateText(name, parent, text, fontSize, position, size);
    label.SetColor(kInk);
    return label;
}

engine::Image& PanelKit::Picture(const std::string& name, engine::RectTransform& parent,
                                 const std::string& sprite, const engine::Color& color,
                                 engine::Vector2 position, engine::Vector2 size) {
    engine::Image& image = ui_.CreateImage(name, parent, sprite, color, position, size);
    image.raycastTarget = false;
    // `size` is therefore a box to fit into: a picture of another shape is not distorted but
    // leaves part of the box empty.
    image.SetPreserveAspect(true);
    return image;
}

// The font size follows the button's height alone: 150 gives 60, 100 gives 40. A long word needs a
// wider button, as the width plays no part.
engine::Button& PanelKit::WordButton(const std::string& name, engine::RectTransform& parent,
                                     const std::string& word, const engine::Color& color,
                                     engine::Vector2 position, engine::Vector2 size) {
    engine::Button& button = ui_.CreateButton(name, parent, "", color, position, size);
    engine::Text& label = Title("Label", button.rectTransform(), word, size.y * 0.40f, {0, 5}, {0, 0});
    // The label is created with no size and then spread over the button; the offset is set again
    // afterwards so that it holds for the stretched rectangle.
    label.rectTransform().Stretch();
    label.rectTransform().SetAnchoredPosition({0, 5});  // above the button's lip
    return button;
}

// The button is square and the icon's box takes 62% of its side, so a size of 120 gives 74.4. The
// icon is raised by the same 5 units as a word.
engine::Button& PanelKit::IconButton(const std::string& name, engine::RectTransform& parent,
                                     const std::string& icon, const engine::Color& color,
                                     engine::Vector2 position, float size) {
    engine::Button& button = ui_.CreateButton(name, parent, "", color, position, {size, size});
    Picture("Icon", button.rectTransform(), icon, engine::Color::White(), {0, 5},
            {size * 0.62f, size * 0.62f});
    return button;
}

}  // namespace content
