#pragma once
// DrawList: what a Canvas hands to a renderer each frame, independent of any graphics API. Vertices are in
// screen pixels (bottom-left origin, y up); batches are runs of triangles that share a texture and a clip
// rectangle, in drawing order. Rebuilding reuses the capacity, so a settled UI allocates nothing.

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture.h"
#include "engine/ui/Rect.h"

namespace engine {

// RGBA, 8 bits each, r in the lowest byte (the memory order r, g, b, a on little-endian machines).
std::uint32_t PackColor(const Color& c);
Color UnpackColor(std::uint32_t packed);

struct UiVertex {
    Vector2 position;
    Vector2 uv;
    std::uint32_t color;
    // Text only: the outline's colour and width in distance-field units (0 = no outline).
    std::uint32_t outlineColor;
    float outlineWidth;
    // How the fragment is coloured: kPlain (the colour), kImage (the batch's image × colour) or kSdf (the
    // batch's font distance field).
    float mode;
};

// A run of triangles with at most one image texture and one font texture (a renderer binds both, each
// vertex says which it samples), so labels and sprites in hierarchy order share draw calls.
struct UiBatch {
    // Null when no vertex samples an image (textures are assets: they outlive lists).
    const Texture* image = nullptr;
    const Texture* font = nullptr;  // a distance-field texture, or null
    bool clipped = false;
    Rect clip;  // screen pixels, valid when clipped
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

// Consecutive triangles of one batch that colour their fragments the same way (one mode): a renderer can
// draw each with a program made for that mode alone, which a software rasteriser runs much faster than one
// program that takes every path.
struct UiModeRun {
    float mode = 0.0f;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

class DrawList {
  public:
    static constexpr float kPlain = 0.0f, kImage = 1.0f, kSdf = 2.0f;

    void Clear();
    // Selects the texture (null: plain colour) and the clip for what follows, starting a new batch when the
    // current one has a different clip or already holds another texture of the same kind. Returns the mode to
    // put into the following vertices.
    float SetState(const Texture* texture, const Rect* clip);
    std::uint32_t AddVertex(const UiVertex& v);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // Four vertices in order bottom-left, top-left, top-right, bottom-right.
    void AddQuad(const UiVertex& bl, const UiVertex& tl, const UiVertex& tr, const UiVertex& br);

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<UiBatch>& batches() const { return batches_; }
    // The batch's triangles in order, split where the mode of their first vertex changes (out is cleared).
    void ModeRuns(const UiBatch& batch, std::vector<UiModeRun>& out) const;
    // Changes with every Clear, unique across lists: a renderer uploads a list again only when it changed.
    std::uint64_t version() const { return version_; }

  private:
    std::uint64_t version_ = 0;
    std::vector<UiVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<UiBatch> batches_;
};

}  // namespace engine
