#pragma once
// The building blocks of the game's screens in their one visual language: dimmed backdrops, white cards
// with a coloured frame, bold outlined labels, raised buttons with an icon or a word, and pictures from the
// screens' atlas. Every screen builder uses these, so the menus, the result, the store and the popups match.

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/UiFactory.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Scene;
class SpriteAtlas;
class Text;
}  // namespace engine

namespace content {

class PanelKit {
  public:
    // The palette.
    static constexpr engine::Color kNavy{0.07f, 0.09f, 0.22f, 0.92f};
    static constexpr engine::Color kDim{0.03f, 0.02f, 0.10f, 0.62f};
    static constexpr engine::Color kCard{0.95f, 0.96f, 1.0f, 1.0f};
    static constexpr engine::Color kInk{0.12f, 0.13f, 0.25f, 1.0f};
    static constexpr engine::Color kGreen{0.20f, 0.78f, 0.35f, 1.0f};
    static constexpr engine::Color kBlue{0.22f, 0.52f, 0.98f, 1.0f};
    static constexpr engine::Color kGold{1.0f, 0.78f, 0.15f, 1.0f};
    static constexpr engine::Color kPink{0.98f, 0.30f, 0.55f, 1.0f};
    static constexpr engine::Color kGrey{0.55f, 0.58f, 0.70f, 1.0f};
    static constexpr engine::Color kOutline{0.10f, 0.05f, 0.30f, 1.0f};

    // `atlas`: the screens' (GameSprites::ScreenAtlas), which outlives the screens.
    PanelKit(engine::Scene& scene, const engine::SpriteAtlas& atlas);

    engine::UiFactory& factory() { return ui_; }

    // An empty rectangle filling its parent.
    engine::RectTransform& Layer(const std::string& name, engine::RectTransform& parent);
    // A full-screen dimming layer that also catches taps, so nothing under a popup reacts.
    engine::Image& Backdrop(const std::string& name, engine::RectTransform& parent);
    // A rounded card with a frame in `frame` colour.
    engine::Image& Card(const std::string& name, engine::RectTransform& parent, engine::Vector2 position,
                        engine::Vector2 size, const engine::Color& frame);
    // A bold white label with the house outline and shadow.
    engine::Text& Title(const std::string& name, engine::RectTransform& parent, const std::string& text,
                        float fontSize, engine::Vector2 position, engine::Vector2 size);
    // A plain label in ink colour (on cards).
    engine::Text& Label(const std::string& name, engine::RectTransform& parent, const std::string& text,
                        float fontSize, engine::Vector2 position, engine::Vector2 size);
    // A picture of the atlas that ignores taps.
    engine::Image& Picture(const std::string& name, engine::RectTransform& parent, const std::string& sprite,
                           const engine::Color& color, engine::Vector2 position, engine::Vector2 size);
    // A raised button with a word.
    engine::Button& WordButton(const std::string& name, engine::RectTransform& parent,
                               const std::string& word, const engine::Color& color, engine::Vector2 position,
                               engine::Vector2 size);
    // A raised button with a white icon.
    engine::Button& IconButton(const std::string& name, engine::RectTransform& parent,
                               const std::string& icon, const engine::Color& color, engine::Vector2 position,
                               float size);

  private:
    engine::UiFactory ui_;
};

}  // namespace content
