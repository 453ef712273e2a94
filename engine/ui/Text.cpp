/*
 * Turns a label's string into glyph quads and reports the size it needs. Setters only mark the
 * layout stale; Populate and layout() bring it up to date through UpdateLayout, and Emit writes
 * the quads. GetLayoutSizes measures apart from this, into its own storage, with one cached answer
 * per axis.
 */
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine {

Text::Text() : font_(Font::Default()) {}

void Text::SetText(std::string_view text) {
    // Setting the same string again costs one comparison and keeps the layout.
    if (text == text_) return;
    text_.assign(text);
    MarkLayoutDirty();
}
void Text::SetFont(const Font* font) {
    Set(font_, font);
}
void Text::SetFontSize(float size) {
    Set(fontSize_, std::max(size, 0.0f));
}
void Text::SetBold(bool bold) {
    Set(bold_, bold);
}
void Text::SetAlignment(TextAnchor alignment) {
    Set(alignment_, alignment);
}
void Text::SetWrap(bool wrap) {
    Set(wrap_, wrap);
}
void Text::SetLineSpacing(float spacing) {
    Set(lineSpacing_, spacing);
}
void Text::SetRichText(bool rich) {
    Set(richText_, rich);
}

// Outline and shadow do not move glyphs, so this asks for a redraw but keeps the layout and the
// cached measurements.
void Text::SetOutline(const Color& color, float width) {
    outlineColor_ = color;
    outlineWidth_ = std::max(width, 0.0f);
    SetDirty();
}

void Text::SetShadow(const Color& color, Vector2 offset) {
    shadowColor_ = color;
    shadowOffset_ = offset;
    SetDirty();
}

// dirty_ serves the drawn layout and revision_ the measurements, which catch up at different
// times. revision_ starts at 1 and the cached entries at 0, so the first measurement on each axis
// always runs.
void Text::MarkLayoutDirty() {
    dirty_ = true;
    ++revision_;
    SetDirty();
}

const TextLayout& Text::layout() {
    UpdateLayout();
    return layout_;
}

void Text::UpdateLayout() {
    const Rect& rect = rectTransform().rect();
    // Colours live in the runs, so a colour change re-parses too (cheap for labels).
    if (!dirty_ && rect.size() == laidOutSize_ && color() == laidOutColor_) return;
    if (!font_) return;
    const TextStyle base{color(), bold_, fontSize_};
    if (richText_)
        RichText::Parse(text_, base, runs_);
    else
        RichText::Plain(text_, base, runs_);
    layout_.Layout(*font_, runs_, {rect, alignment_, wrap_, lineSpacing_});
    dirty_ = false;
    laidOutSize_ = rect.size();
    laidOutColor_ = color();
}

// Reads layout_ as it stands, so UpdateLayout must have run. With useGlyphColor, `color` is
// ignored and each glyph brings its own; without it, all glyphs take `color`.
void Text::Emit(DrawList& list, Vector2 offset, std::uint32_t color, bool useGlyphColor,
                std::uint32_t outlineColor, float outlineWidth) const {
    const Matrix4& m = transform().localToWorldMatrix();
    const Color t = tint();
    const float alpha = this->color().a;
    for (const PlacedGlyph& g : layout_.glyphs()) {
        std::uint32_t c = color;
        if (useGlyphColor) {
            // Markup colours keep their own alpha, faded with the label's.
            const Color own = g.color == this->color() ? g.color : g.color.WithAlpha(g.color.a * alpha);
            c = PackColor({own.r * t.r, own.g * t.g, own.b * t.b, own.a * t.a});
        }
        // The outline width in distance-field units: the field falls from 0.5 at the edge to 0 at kSpread
        // pixels of the base size.
        const float width =
            outlineWidth > 0
                ? std::min(0.45f, 0.5f * outlineWidth * Font::kBaseSize / (g.size * Font::kSpread))
                : 0.0f;
        const Rect q{g.quad.x + offset.x, g.quad.y + offset.y, g.quad.width, g.quad.height};
        auto vertex = [&](float x, float y, float u, float v) {
            UiVertex out = Vertex(m, {x, y}, {u, v}, c, DrawList::kSdf);
            out.outlineColor = outlineColor;
            // For the same outline, a glyph of half the size gets twice this width, up to the cap
            // of 0.45, which stays below the field's edge value of 0.5.
            out.outlineWidth = width;
            return out;
        };
        // The quad's smaller y takes the larger v, because v runs opposite to the rectangle's y.
        list.AddQuad(vertex(q.x, q.y, g.uv.x, g.uv.yMax()), vertex(q.x, q.yMax(), g.uv.x, g.uv.y),
                     vertex(q.xMax(), q.yMax(), g.uv.xMax(), g.uv.y),
                     vertex(q.xMax(), q.y, g.uv.xMax(), g.uv.yMax()));
    }
}

void Text::Populate(DrawList& list, const Rect* clip) {
    if (!font_ || text_.empty()) return;
    UpdateLayout();
    list.SetState(&font_->atlas(), clip);
    const Color t = tint();
    if (shadowColor_.a > 0) {
        const Color s{shadowColor_.r * t.r, shadowColor_.g * t.g, shadowColor_.b * t.b,
                      shadowColor_.a * t.a * color().a};
        // Drawn before the text so that it lies behind it. Fill and outline share one colour, so
        // the shadow has the shape of the outlined glyphs.
        Emit(list, shadowOffset_, PackColor(s), false, PackColor(s), outlineWidth_);
    }
    const Color o{outlineColor_.r * t.r, outlineColor_.g * t.g, outlineColor_.b * t.b,
                  outlineColor_.a * t.a * color().a};
    Emit(list, {0.0f, 0.0f}, 0, true, PackColor(o), outlineWidth_);
}

LayoutSizes Text::GetLayoutSizes(int axis) const {
    if (!font_) return {0.0f, 0.0f, -1.0f};
    const Rect rect = rectTransform().rect();
    Measured& m = measured_[axis == 0 ? 0 : 1];
    if (m.revision != revision_ || m.size != rect.size()) {
        // Measuring must not disturb the drawn layout: measure into the scratch layout.
        const TextStyle base{color(), bold_, fontSize_};
        if (richText_)
            RichText::Parse(text_, base, measureRuns_);
        else
            RichText::Plain(text_, base, measureRuns_);
        // Width is measured unwrapped, so it does not depend on the current rectangle's width.
        // Height does when wrapping is on, so the width has to be settled before axis 1 is asked
        // for.
        const bool wrap = axis == 1 && wrap_;
        measure_.Layout(*font_, measureRuns_, {rect, alignment_, wrap, lineSpacing_});
        // The revision and size stored here are the cache key; a change in either measures this
        // axis again.
        m = {revision_, rect.size(), axis == 0 ? measure_.width() : measure_.height()};
    }
    return {0.0f, m.value, -1.0f};
}

}  // namespace engine
