#pragma once
// Sprite: a rectangle of a texture, with its size in pixels and the nine-slice borders (pixels kept at
// their size at the left, bottom, right and top when the image is stretched). A sprite is one of its
// texture's owners.

#include <memory>
#include <string>

#include "engine/math/Vector.h"
#include "engine/render/Texture.h"
#include "engine/ui/Rect.h"

namespace engine {

struct Sprite {
    std::string name;
    std::shared_ptr<const Texture> texture;
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};  // normalised texture coordinates, v = 0 at the top row
    Vector2 size{0.0f, 0.0f};         // pixels
    Vector4 border{0.0f};             // left, bottom, right, top, in pixels

    bool hasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
};

}  // namespace engine
