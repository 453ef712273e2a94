#pragma once
// SpriteAtlas: many sprites in one texture, so that a screen of panels, buttons and icons draws in few
// batches. Build() draws a list of vector sprites with Cairo into one texture of `width` pixels (the height
// grows to fit); BuildVectorSprites() does so for the UI's own art (VectorSprites), and Default() keeps one
// such atlas for the process. Sprites keep their addresses for the atlas's lifetime.
// Builds without Cairo (the browser) load atlases baked at build time: Save() writes the texture as a PNG and
// each sprite's name, UVs, size and borders as JSON; Load() reads the pair back. Extend() adds sprites of
// other textures (pictures rendered at start-up) to an atlas's own.

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/VectorSprites.h"

namespace engine {

class SpriteAtlas {
  public:
#if ZEDAVAVO_UI_CAIRO
    static std::unique_ptr<SpriteAtlas> Build(const std::vector<VectorSprite>& art, int width = 512);
    static std::unique_ptr<SpriteAtlas> BuildVectorSprites();
#else
    // The atlas baked as `stem`.png / `stem`.json in the baked-sprite directory; when it cannot be loaded, an
    // atlas without sprites (the error in the log), so that the screens still draw their colours and text.
    static std::unique_ptr<SpriteAtlas> LoadBaked(const std::string& stem);
#endif
    // The sprites of `base` (sharing its texture) followed by `extra`, which keep their own textures.
    static std::unique_ptr<SpriteAtlas> Extend(const SpriteAtlas& base, std::vector<Sprite> extra);
    // Built with Cairo, or loaded from "ui.png" / "ui.json" in the baked-sprite directory without it.
    static const SpriteAtlas& Default();

    // False, with the reason naming the file in `error`, when either file cannot be written.
    bool Save(const std::string& pngPath, const std::string& jsonPath, std::string& error) const;
    // Null, with the reason naming the file in `error`, when either file is missing or damaged or a sprite's
    // rectangle lies outside the texture.
    static std::unique_ptr<SpriteAtlas> Load(const std::string& pngPath, const std::string& jsonPath,
                                             std::string& error);

    // The sprite of that name; null (with an error in the log) when there is none.
    const Sprite* Find(std::string_view name) const;
    const Texture& texture() const {
        return *texture_;
    }
    const std::deque<Sprite>& sprites() const {
        return sprites_;
    }

  private:
    std::shared_ptr<Texture> texture_;
    std::deque<Sprite> sprites_;
};

}  // namespace engine
