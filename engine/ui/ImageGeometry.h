#pragma once
// ImageGeometry: the triangles of an image, as pure functions of a rectangle (local space, y up), a sprite's
// texture rectangle (v = 0 at the top) and the fill settings. Each appends to a DrawList through `toWorld`.

#include <cstdint>

#include "engine/math/Vector.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Rect.h"

namespace engine {

class ImageGeometry {
  public:
    struct Target {
        DrawList& list;
        const Matrix4& toWorld;
        std::uint32_t color;
        float mode;  // what DrawList::SetState returned
    };

    // The texture coordinate of a point of `rect` when `uv` covers it.
    static Vector2 UvAt(const Rect& rect, const Rect& uv, Vector2 point);

    static void Simple(const Target& target, const Rect& rect, const Rect& uv);
    // Nine-slice: the borders (left, bottom, right, top; in pixels of a sprite of `spriteSize` pixels) keep
    // their size, the middle stretches; borders shrink evenly when the rectangle is smaller than both.
    static void Sliced(const Target& target, const Rect& rect, const Rect& uv, Vector4 border,
                       Vector2 spriteSize, bool fillCenter);
    // The first `amount` (0..1) of the width, from the left (or from the right).
    static void FilledHorizontal(const Target& target, const Rect& rect, const Rect& uv, float amount,
                                 bool fromRight);
    // A pie of `amount` (0..1) of a full turn around the centre, starting at the top, clockwise or not.
    static void FilledRadial(const Target& target, const Rect& rect, const Rect& uv, float amount,
                             bool clockwise);
    // The largest rectangle of the sprite's aspect ratio centred in `rect`.
    static Rect PreserveAspect(const Rect& rect, Vector2 spriteSize);

  private:
    static void Quad(const Target& target, const Rect& rect, const Rect& quadUvSpace, const Rect& uv);
};

}  // namespace engine
