#pragma once
// Text: a label drawn from the font's distance-field atlas. Font size, alignment inside the rectangle, word
// wrapping (or one long line), line spacing, the graphic's colour, rich-text markup (see RichText; on by
// default), an outline and a drop shadow. The graphic's alpha also fades colours given by markup.
// Layout is redone only when the text, a setting or the rectangle's size changes.

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutSource.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Text : public Graphic, public LayoutSource {
  public:
    Text();

    const std::string& text() const { return text_; }
    // Copied into the label's own storage, so a label changed often allocates only when its text grows.
    void SetText(std::string_view text);
    const Font* font() const { return font_; }
    // The default font unless set; a label without a font draws nothing.
    void SetFont(const Font* font);
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size);
    bool bold() const { return bold_; }
    void SetBold(bool bold);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment);
    bool wrap() const { return wrap_; }
    void SetWrap(bool wrap);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    bool richText() const { return richText_; }
    void SetRichText(bool rich);

    // An outline of `width` canvas units around every glyph (0 = none).
    void SetOutline(const Color& color, float width);
    // A copy of the text behind it, offset by `offset` canvas units (a zero alpha colour = none).
    void SetShadow(const Color& color, Vector2 offset);

    // The glyphs as last laid out (tests, measuring).
    const TextLayout& layout();

    void Populate(DrawList& list, const Rect* clip) override;
    // Width: the longest line unwrapped; height: the lines wrapped to the current width.
    LayoutSizes GetLayoutSizes(int axis) const override;

  private:
    template <typename T>
    void Set(T& field, T value) {
        if (field == value) return;
        field = value;
        MarkLayoutDirty();
    }
    void MarkLayoutDirty();
    void UpdateLayout();
    void Emit(DrawList& list, Vector2 offset, std::uint32_t color, bool useGlyphColor,
              std::uint32_t outlineColor, float outlineWidth) const;

    std::string text_;
    const Font* font_;
    float fontSize_ = 36.0f;
    bool bold_ = false;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wrap_ = true;
    float lineSpacing_ = 1.0f;
    bool richText_ = true;
    Color outlineColor_ = Color::Black();
    float outlineWidth_ = 0.0f;
    Color shadowColor_ = Color::Clear();
    Vector2 shadowOffset_{2.0f, -2.0f};

    std::vector<TextRun> runs_;
    TextLayout layout_;
    bool dirty_ = true;
    Vector2 laidOutSize_{-1.0f, -1.0f};
    Color laidOutColor_;

    // Layout groups measure each label several times per rebuild: keep the last answer per axis until the
    // text, its style or its rectangle changes, and measure into storage kept between calls.
    struct Measured {
        std::uint64_t revision = 0;
        Vector2 size{-1.0f, -1.0f};
        float value = 0.0f;
    };
    std::uint64_t revision_ = 1;
    mutable Measured measured_[2];
    mutable std::vector<TextRun> measureRuns_;
    mutable TextLayout measure_;
};

}  // namespace engine
