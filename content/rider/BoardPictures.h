#pragma once
// The store's five board pictures, rendered from the board models: each model alone in a studio scene (a key
// light, a camera above and ahead of it, three-quarters on), drawn by the game's render device into a texture
// of its own with a transparent background. The screens show them in the store's cells, the result's board
// reward and its unlock popup, and the menu's store button. The game draws them just after its first picture
// (nothing on the splash shows them): their textures exist from the start, transparent until Draw. A device
// without a GPU (the null device) leaves them empty at their size, so everything that reads them behaves the
// same.

#include <memory>
#include <vector>

#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

namespace content {

inline constexpr int kBoardPictureWidth = 320, kBoardPictureHeight = 200;

class BoardPictures {
  public:
    // The five textures, transparent.
    BoardPictures();
    // Draws each board's model into its picture.
    void Draw(engine::RenderDevice& device) const;
    // A sprite per board in store order, each named GameSprites::BoardSprite(board), in its own texture.
    std::vector<engine::Sprite> Sprites() const;

  private:
    std::vector<std::shared_ptr<engine::Texture>> textures_;
};

// The pictures made and drawn at once.
std::vector<engine::Sprite> RenderBoardPictures(engine::RenderDevice& device);

}  // namespace content
