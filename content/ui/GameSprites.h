#pragma once
// The game's own pictures for its screens, drawn with Cairo at start-up: the three world emblems, the
// reaction stickers, the tutorial hand, the prize, the result pictures, the new badge and the settings
// icons. They share one visual language with the UI's own sprites (rounded shapes, a white outline, a soft
// drop shadow) and live in one atlas with them, so a screen draws from one texture. The five board pictures
// are rendered from the board models (BoardPictures.h) and join them in the screens' atlas.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderDevice.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/VectorSprites.h"
#include "game/core/Enums.h"

namespace content {

class GameSprites {
  public:
#if ZEDAVAVO_UI_CAIRO
    // The game's pictures only (see All() for the names).
    static const std::vector<engine::VectorSprite>& All();
#endif
    // The UI's own sprites followed by the game's, in one atlas for the process (baked as "game" where
    // there is no Cairo).
    static const engine::SpriteAtlas& Atlas();
    // The screens' atlas: Atlas() and the board pictures rendered through `device` (empty textures of their
    // size on a device without a GPU).
    static std::unique_ptr<engine::SpriteAtlas> ScreenAtlas(engine::RenderDevice& device);

    static std::string WorldSprite(game::World world);
    static std::string BoardSprite(game::BoardType board);
    // The reaction stickers, one picked at random per reaction.
    static const std::array<std::string, 4>& Reactions();
};

}  // namespace content
