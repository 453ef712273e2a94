/*
 * Turns a rectangle and a texture rectangle into the triangles of an image. Simple and
 * FilledHorizontal go through Quad, Sliced adds its own quads and FilledRadial builds a triangle
 * fan; points stay in local space until Vertex applies the matrix. Nothing is kept between calls.
 * The list's state must be set beforehand, since Target carries the mode that SetState returned.
 */
#include "engine/ui/ImageGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {
UiVertex Vertex(const ImageGeometry::Target& t, Vector2 local, Vector2 uv) {
    const Vector4 p = t.toWorld * Vector4(local, 0.0f, 1.0f);
    return {{p.x, p.y}, uv, t.color, 0u, 0.0f, t.mode};
}
}  // namespace

// Local y runs up but v runs down, hence 1 - fy: in a 100 × 50 rectangle at the origin under the
// full texture, the point (25, 50) on the top edge gets (0.25, 0). An axis without extent takes
// fraction 0 instead of dividing by zero.
Vector2 ImageGeometry::UvAt(const Rect& rect, const Rect& uv, Vector2 point) {
    const float fx = rect.width != 0 ? (point.x - rect.x) / rect.width : 0.0f;
    const float fy = rect.height != 0 ? (point.y - rect.y) / rect.height : 0.0f;
    return {uv.x + fx * uv.width, uv.y + (1.0f - fy) * uv.height};
}

// The corners of r get the coordinates they have inside space, so a smaller r crops the texture
// instead of squeezing it. Their order is clockwise from the bottom left, as in Sliced.
void ImageGeometry::Quad(const Target& t, const Rect& r, const Rect& space, const Rect& uv) {
    t.list.AddQuad(Vertex(t, r.min(), UvAt(space, uv, r.min())),
                   Vertex(t, {r.x, r.yMax()}, UvAt(space, uv, {r.x, r.yMax()})),
                   Vertex(t, r.max(), UvAt(space, uv, r.max())),
                   Vertex(t, {r.xMax(), r.y}, UvAt(space, uv, {r.xMax(), r.y})));
}

void ImageGeometry::Simple(const Target& t, const Rect& rect, const Rect& uv) {
    Quad(t, rect, rect, uv);
}

void ImageGeometry::Sliced(const Target& t, const Rect& rect, const Rect& uv, Vector4 border,
                           Vector2 spriteSize, bool fillCenter) {
    if (spriteSize.x <= 0 || spriteSize.y <= 0) {
        Simple(t, rect, uv);
        return;
    }
    // Rectangle-space borders, shrunk evenly when the two borders of an axis do not fit.
    Vector4 b = border;
    // Borders of 20 + 20 in a width of 30 give sx = 0.75, so 15 + 15. The > 0 test keeps a zero
    // sum from becoming the divisor.
    const float sx = b.x + b.z > rect.width && b.x + b.z > 0 ? rect.width / (b.x + b.z) : 1.0f;
    const float sy = b.y + b.w > rect.height && b.y + b.w > 0 ? rect.height / (b.y + b.w) : 1.0f;
    b.x *= sx;
    b.z *= sx;
    b.y *= sy;
    b.w *= sy;
    const std::array<float, 4> xs{rect.x, rect.x + b.x, rect.xMax() - b.z, rect.xMax()};
    const std::array<float, 4> ys{rect.y, rect.y + b.y, rect.yMax() - b.w, rect.yMax()};
    // The texture is cut at the unshrunk borders: a shrunk corner still shows its whole part of
    // the sprite, only smaller.
    const std::array<float, 4> us{uv.x, uv.x + border.x / spriteSize.x * uv.width,
                                  uv.xMax() - border.z / spriteSize.x * uv.width, uv.xMax()};
    // Row 0 is the bottom one, so v starts at yMax and falls.
    const std::array<float, 4> vs{uv.yMax(), uv.yMax() - border.y / spriteSize.y * uv.height,
                                  uv.y + border.w / spriteSize.y * uv.height, uv.y};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (!fillCenter && row == 1 && col == 1) continue;
            // Drops empty slices, such as the middle column once the borders were shrunk to fit.
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
            t.list.AddQuad(Vertex(t, {xs[col], ys[row]}, {us[col], vs[row]}),
                           Vertex(t, {xs[col], ys[row + 1]}, {us[col], vs[row + 1]}),
                           Vertex(t, {xs[col + 1], ys[row + 1]}, {us[col + 1], vs[row + 1]}),
                           Vertex(t, {xs[col + 1], ys[row]}, {us[col + 1], vs[row]}));
        }
    }
}

void ImageGeometry::FilledHorizontal(const Target& t, const Rect& rect, const Rect& uv, float amount,
                                     bool fromRight) {
    const float a = Mathf::Clamp01(amount);
    if (a <= 0.0f) return;
    const float w = rect.width * a;
    const Rect part{fromRight ? rect.xMax() - w : rect.x, rect.y, w, rect.height};
    Quad(t, part, rect, uv);
}

void ImageGeometry::FilledRadial(const Target& t, const Rect& rect, const Rect& uv, float amount,
                                 bool clockwise) {
    const float a = Mathf::Clamp01(amount);
    if (a <= 0.0f) return;
    const Vector2 c = rect.center();
    const float hw = rect.width * 0.5f, hh = rect.height * 0.5f;
    const float sign = clockwise ? 1.0f : -1.0f;
    // Angles run from the top, clockwise; counter-clockwise fills mirror x.
    auto boundary = [&](float angle) {
        const float dx = std::sin(angle), dy = std::cos(angle);
        // Distances along the ray to the side edges and to the top or bottom; the nearer edge is
        // the one hit. A ray parallel to a pair of edges gets a huge distance instead of a
        // division by almost zero.
        const float tx = std::abs(dx) > 1e-6f ? hw / std::abs(dx) : 1e30f;
        const float ty = std::abs(dy) > 1e-6f ? hh / std::abs(dy) : 1e30f;
        const float d = std::min(tx, ty);
        return Vector2{c.x + sign * dx * d, c.y + dy * d};
    };
    // Angle from the top to the top-right corner: 45° for a square, about 63° for 200 × 100.
    const float corner = std::atan2(hw, hh);
    const float end = a * 2.0f * Mathf::PI;
    const std::array<float, 4> corners{corner, Mathf::PI - corner, Mathf::PI + corner,
                                       2.0f * Mathf::PI - corner};

    const std::uint32_t centre = t.list.AddVertex(Vertex(t, c, UvAt(rect, uv, c)));
    auto add = [&](Vector2 p) { return t.list.AddVertex(Vertex(t, p, UvAt(rect, uv, p))); };
    std::uint32_t previous = add(boundary(0.0f));
    for (float angle : corners) {
        // Each corner passed needs a vertex, or the fan would cut it off. Half of a square ends at
        // 180°, beyond the corners at 45° and 135°, which makes three triangles. A corner exactly
        // at the end is left to the last vertex, avoiding an empty triangle.
        if (angle >= end) break;
        const std::uint32_t next = add(boundary(angle));
        // Mirroring x reverses the winding; swapping two vertices restores it.
        if (clockwise)
            t.list.AddTriangle(centre, previous, next);
        else
            t.list.AddTriangle(centre, next, previous);
        previous = next;
    }
    const std::uint32_t last = add(boundary(end));
    if (clockwise)
        t.list.AddTriangle(centre, previous, last);
    else
        t.list.AddTriangle(centre, last, previous);
}

Rect ImageGeometry::PreserveAspect(const Rect& rect, Vector2 spriteSize) {
    if (spriteSize.x <= 0 || spriteSize.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    const float spriteAspect = spriteSize.x / spriteSize.y;
    const float rectAspect = rect.width / rect.height;
    Rect r = rect;
    // A 200 × 100 sprite in a 100 × 100 rectangle becomes 100 × 50, moved up by 25.
    if (spriteAspect > rectAspect) {
        r.height = rect.width / spriteAspect;
        r.y = rect.y + (rect.height - r.height) * 0.5f;
    } else {
        r.width = rect.height * spriteAspect;
        r.x = rect.x + (rect.width - r.width) * 0.5f;
    }
    return r;
}

}  // namespace engine
