/*
 * Builds widgets from the bottom up: Child makes the object, CreateRect places it, CreateImage and
 * CreateText add what is drawn, and the larger widgets put behaviour components on top of those. A
 * widget's behaviour sits on the same object as its background image, and its decorations are
 * children that do not take pointer hits. Objects are created in the scene, and callers get
 * references to components, not ownership.
 */
#include "engine/ui/UiFactory.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

UiFactory::UiFactory(Scene& scene) : UiFactory(scene, SpriteAtlas::Default()) {}

// A null parent puts the object at the scene's root. The cast holds because the object is created
// with a RectTransform as its transform.
RectTransform& UiFactory::Child(const std::string& name, RectTransform* parent) {
    return static_cast<RectTransform&>(scene_.CreateGameObject<RectTransform>(name, parent).transform());
}

Canvas& UiFactory::CreateCanvas(const std::string& name, Vector2 screenSize) {
    Canvas& canvas = Child(name, nullptr).gameObject().AddComponent<Canvas>();
    canvas.SetScreenSize(screenSize);
    return canvas;
}

RectTransform& UiFactory::CreateRect(const std::string& name, RectTransform& parent, Vector2 position,
                                     Vector2 size) {
    RectTransform& rt = Child(name, &parent);
    rt.SetAnchoredPosition(position);
    rt.SetSizeDelta(size);
    return rt;
}

Image& UiFactory::CreateImage(const std::string& name, RectTransform& parent, const std::string& sprite,
                              const Color& color, Vector2 position, Vector2 size) {
    Image& image = CreateRect(name, parent, position, size).gameObject().AddComponent<Image>();
    // An empty name leaves the image without a sprite, which draws as a plain colour. An unknown
    // name that gives a null sprite is passed on as null and skips the border test.
    if (!sprite.empty()) {
        const Sprite* s = atlas_.Find(sprite);
        image.SetSprite(s);
        if (s && s->hasBorder()) image.SetType(Image::Type::Sliced);
    }
    image.SetColor(color);
    return image;
}

Text& UiFactory::CreateText(const std::string& name, RectTransform& parent, const std::string& text,
                            float fontSize, Vector2 position, Vector2 size) {
    Text& label = CreateRect(name, parent, position, size).gameObject().AddComponent<Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetAlignment(TextAnchor::MiddleCenter);
    // Pointer hits must reach what lies behind the label; otherwise the text on a button would
    // take the press meant for the button's face.
    label.raycastTarget = false;
    return label;
}

Button& UiFactory::CreateButton(const std::string& name, RectTransform& parent, const std::string& label,
                                const Color& color, Vector2 position, Vector2 size) {
    Image& face = CreateImage(name, parent, "button", color, position, size);
    Button& button = face.gameObject().AddComponent<Button>();
    if (!label.empty()) {
        // The font size follows the button's height: 100 units high gives 42. The zero size is not
        // the final one, since the label is then stretched over the face. An empty label creates
        // no text object at all.
        Text& text = CreateText("Label", face.rectTransform(), label, size.y * 0.42f, {0, 4}, {0, 0});
        text.rectTransform().Stretch();
        text.rectTransform().SetAnchoredPosition({0, 4});  // above the button's lip
        text.SetBold(true);
        text.SetShadow({0, 0, 0, 0.35f}, {0, -3});
    }
    return button;
}

Toggle& UiFactory::CreateToggle(const std::string& name, RectTransform& parent, Vector2 position,
                                float size) {
    Image& box = CreateImage(name, parent, "panel", {1, 1, 1, 1}, position, {size, size});
    Toggle& toggle = box.gameObject().AddComponent<Toggle>();
    // The mark is 80% of the box, so a 50-unit toggle gets a 40-unit mark, centred.
    Image& check = CreateImage("Checkmark", box.rectTransform(), "check", {0.15f, 0.65f, 0.25f, 1}, {0, 0},
                               {size * 0.8f, size * 0.8f});
    check.raycastTarget = false;
    // Attaching the mark applies the toggle's current value at once, and a new toggle is on, so
    // the mark starts visible.
    toggle.SetGraphic(&check);
    return toggle;
}

Slider& UiFactory::CreateSlider(const std::string& name, RectTransform& parent, const Color& fillColor,
                                Vector2 position, Vector2 size) {
    Image& track = CreateImage(name, parent, "bar", {0.1f, 0.1f, 0.15f, 0.6f}, position, size);
    Slider& slider = track.gameObject().AddComponent<Slider>();
    // The fill's anchors are relative to this area, which is stretched over the track, so they are
    // fractions of the track's size.
    RectTransform& area = CreateRect("Fill Area", track.rectTransform(), {0, 0}, {0, 0});
    area.Stretch();
    Image& fill = CreateImage("Fill", area, "bar", fillColor, {0, 0}, {0, 0});
    // Both anchors have x = 0 and y runs from 0 to 1: with a zero size delta the fill starts as a
    // strip of no width at the left edge, as high as the area. The slider is given it only after
    // this setup.
    fill.rectTransform().SetAnchors({0, 0}, {0, 1});
    fill.rectTransform().SetSizeDelta({0, 0});
    fill.raycastTarget = false;
    slider.SetFillRect(&fill.rectTransform());
    return slider;
}

ScrollRect& UiFactory::CreateHorizontalList(const std::string& name, RectTransform& parent, Vector2 position,
                                            Vector2 size, float spacing) {
    Image& viewport = CreateImage(name, parent, "", {0, 0, 0, 0}, position, size);  // a transparent hit area
    viewport.gameObject().AddComponent<RectMask>();
    ScrollRect& scroll = viewport.gameObject().AddComponent<ScrollRect>();
    RectTransform& content = Child("Content", &viewport.rectTransform());
    // Pinned to the viewport's left edge and as high as the viewport. With the pivot also on the
    // left, extra width extends to the right and the first cell stays in place.
    content.SetAnchors({0, 0}, {0, 1});
    content.SetPivot({0, 0.5f});
    content.SetSizeDelta({0, 0});
    auto& row = content.gameObject().AddComponent<HorizontalLayoutGroup>();
    row.spacing = spacing;
    row.childAlignment = TextAnchor::MiddleLeft;
    row.childControlWidth = row.childControlHeight = true;
    row.padding = {spacing, spacing, 0, 0};
    // Only the width is fitted; the height still comes from the anchors. Ten cells of 100 with a
    // spacing of 10 need 1000 + 90 = 1090 units before padding, and that excess over the viewport
    // is what can be scrolled.
    content.gameObject().AddComponent<ContentSizeFitter>().horizontalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    scroll.SetContent(&content);
    return scroll;
}

}  // namespace engine
