/*
 * Collects UI triangles into shared vertex and index arrays and groups them into batches. SetState
 * chooses or opens the batch, and AddTriangle adds its indices to whichever batch is last, so
 * state must be set before the geometry it applies to. ModeRuns later splits one batch by fragment
 * mode.
 */
#include "engine/ui/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {
// Clamping first keeps an out-of-range channel from spilling into its neighbour's byte in
// PackColor; 0.5 gives 127.5, which rounds to 128.
std::uint32_t Channel(float v) {
    return static_cast<std::uint32_t>(std::lround(Mathf::Clamp01(v) * 255.0f));
}
}  // namespace

std::uint32_t PackColor(const Color& c) {
    return Channel(c.r) | (Channel(c.g) << 8) | (Channel(c.b) << 16) | (Channel(c.a) << 24);
}

Color UnpackColor(std::uint32_t p) {
    return {static_cast<float>(p & 0xFF) / 255.0f, static_cast<float>((p >> 8) & 0xFF) / 255.0f,
            static_cast<float>((p >> 16) & 0xFF) / 255.0f, static_cast<float>((p >> 24) & 0xFF) / 255.0f};
}

void DrawList::Clear() {
    // One counter serves all lists, and its first value is 1, so version 0 marks a list that was
    // never cleared.
    static std::uint64_t lastVersion = 0;
    version_ = ++lastVersion;
    vertices_.clear();
    indices_.clear();
    batches_.clear();
}

float DrawList::SetState(const Texture* texture, const Rect* clip) {
    const bool sdf = texture && texture->format() == Texture::Format::Distance8;
    const float mode = !texture ? kPlain : sdf ? kSdf : kImage;
    const bool clipped = clip != nullptr;
    if (!batches_.empty()) {
        UiBatch& last = batches_.back();
        if (last.clipped == clipped && (!clipped || last.clip == *clip)) {
            // Plain colour samples no texture, so it joins any batch with the same clip.
            if (!texture) return mode;
            // A label after a sprite fills the empty font slot and stays in the batch; a second,
            // different image does not fit.
            const Texture*& slot = sdf ? last.font : last.image;
            if (!slot || slot == texture) {
                slot = texture;
                return mode;
            }
        }
        // Its firstIndex still holds, since no index was added after it opened.
        if (last.indexCount == 0) {  // nothing drawn with the previous state: reuse the batch
            last = {sdf ? nullptr : texture,  sdf ? texture : nullptr, clipped,
                    clipped ? *clip : Rect{}, last.firstIndex,         0};
            return mode;
        }
    }
    batches_.push_back({sdf ? nullptr : texture, sdf ? texture : nullptr, clipped, clipped ? *clip : Rect{},
                        static_cast<std::uint32_t>(indices_.size()), 0});
    return mode;
}

std::uint32_t DrawList::AddVertex(const UiVertex& v) {
    vertices_.push_back(v);
    return static_cast<std::uint32_t>(vertices_.size() - 1);
}

void DrawList::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Triangles added before any SetState get a plain, unclipped batch.
    if (batches_.empty()) SetState(nullptr, nullptr);
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
    batches_.back().indexCount += 3;
}

void DrawList::AddQuad(const UiVertex& bl, const UiVertex& tl, const UiVertex& tr, const UiVertex& br) {
    const std::uint32_t a = AddVertex(bl), b = AddVertex(tl), c = AddVertex(tr), d = AddVertex(br);
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void DrawList::ModeRuns(const UiBatch& batch, std::vector<UiModeRun>& out) const {
    out.clear();
    const std::uint32_t end = std::min<std::uint32_t>(batch.firstIndex + batch.indexCount,
                                                      static_cast<std::uint32_t>(indices_.size()));
    // For firstIndex 6 and indexCount 12, two image triangles then two text ones give runs (6, 6)
    // and (12, 6).
    for (std::uint32_t i = batch.firstIndex; i + 3 <= end; i += 3) {
        const float mode = vertices_[indices_[i]].mode;
        if (out.empty() || out.back().mode != mode) out.push_back({mode, i, 0});
        out.back().indexCount += 3;
    }
}

}  // namespace engine
