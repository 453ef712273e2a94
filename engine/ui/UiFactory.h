#pragma once
// UiFactory: builds the usual widget trees in one call each, with the UI's own sprites (SpriteAtlas::
// Default) or those of a given atlas: panels, labels, buttons with a label, toggles with a check mark,
// sliders with a fill, and a horizontally scrolling list. Each returns the main component; adjust the
// RectTransform afterwards. Scene assemblies, demos, tests and benchmarks share these so that they build the
// same trees.

#include <string>

#include "engine/core/Scene.h"
#include "engine/math/Color.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Button;
class Canvas;
class Image;
class ScrollRect;
class SpriteAtlas;
class Slider;
class Text;
class Toggle;

class UiFactory {
  public:
    explicit UiFactory(Scene& scene);
    // Sprites by name come from `atlas` (which outlives the widgets) instead of the default one.
    UiFactory(Scene& scene, const SpriteAtlas& atlas) : scene_(scene), atlas_(atlas) {}

    // A screen-space canvas at the root of the scene.
    Canvas& CreateCanvas(const std::string& name, Vector2 screenSize);
    // An empty rectangle: centred anchors and pivot, at `position`, of `size`.
    RectTransform& CreateRect(const std::string& name, RectTransform& parent, Vector2 position, Vector2 size);
    // An image of a sprite of the default atlas ("" for a plain rectangle); sliced when the sprite has
    // borders.
    Image& CreateImage(const std::string& name, RectTransform& parent, const std::string& sprite,
                       const Color& color, Vector2 position, Vector2 size);
    Text& CreateText(const std::string& name, RectTransform& parent, const std::string& text, float fontSize,
                     Vector2 position, Vector2 size);
    // A raised button sprite with a centred bold label.
    Button& CreateButton(const std::string& name, RectTransform& parent, const std::string& label,
                         const Color& color, Vector2 position, Vector2 size);
    // A rounded box with a check mark inside it, on.
    Toggle& CreateToggle(const std::string& name, RectTransform& parent, Vector2 position, float size);
    // A bar with a fill from the left, range 0..1.
    Slider& CreateSlider(const std::string& name, RectTransform& parent, const Color& fillColor,
                         Vector2 position, Vector2 size);
    // A masked viewport with a content row that grows with its children (a horizontal layout group with
    // `spacing`, children sized by their LayoutElements); add cells under scroll.content().
    ScrollRect& CreateHorizontalList(const std::string& name, RectTransform& parent, Vector2 position,
                                     Vector2 size, float spacing);

  private:
    RectTransform& Child(const std::string& name, RectTransform* parent);
    Scene& scene_;
    const SpriteAtlas& atlas_;
};

}  // namespace engine
