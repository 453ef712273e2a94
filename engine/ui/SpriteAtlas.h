#pragma once
// SpriteAtlas: many sprites in one texture, so that a screen of panels, buttons and icons draws in few
// batches. Build() draws a list of vector sprites with Cairo into one texture of `width` pixels (the height
// grows to fit); BuildVectorSprites() does so for the UI's own art (VectorSprites), and Default() keeps one
// such atlas for the process. Sprites keep their addresses for the atlas's lifetime.

#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"
#include "engine/ui/UiTexture.h"
#include "engine/ui/VectorSprites.h"

namespace engine {

class SpriteAtlas {
  public:
    static std::unique_ptr<SpriteAtlas> Build(const std::vector<VectorSprite>& art, int width = 512);
    static std::unique_ptr<SpriteAtlas> BuildVectorSprites();
    static const SpriteAtlas& Default();

    // The sprite of that name; null (with an error in the log) when there is none.
    const Sprite* Find(std::string_view name) const;
    const UiTexture& texture() const { return *texture_; }
    const std::deque<Sprite>& sprites() const { return sprites_; }

  private:
    std::unique_ptr<UiTexture> texture_;
    std::deque<Sprite> sprites_;
};

}  // namespace engine
