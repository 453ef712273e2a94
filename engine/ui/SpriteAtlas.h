#pragma once
// SpriteAtlas: many sprites in one texture, so that a screen of panels, buttons and icons draws in few
// batches. BuildVectorSprites() draws the UI's own art (VectorSprites) with Cairo at start-up; Default()
// keeps one such atlas for the process. Sprites keep their addresses for the atlas's lifetime.

#include <deque>
#include <memory>
#include <string_view>

#include "engine/ui/Sprite.h"
#include "engine/ui/UiTexture.h"

namespace engine {

class SpriteAtlas {
  public:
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
