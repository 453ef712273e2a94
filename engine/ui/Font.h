#pragma once
// Font: a regular and a bold face rendered once into one signed-distance-field atlas with FreeType, so
// that text stays crisp at every size and scale and can carry an outline. Glyphs are rendered at kBaseSize
// pixels per em with a distance spread of kSpread pixels; the atlas holds printable ASCII and Latin-1 plus a
// few symbols. Characters outside the set are drawn as '?'. The kerning of every pair in the set is read
// once with the atlas, so that a font needs its faces only while it is built.
// Rendering the fields takes about a second, so the build bakes the atlas (zedavavo-fontbake): Save() writes
// the texture as a PNG and the metrics, glyphs and kerning as JSON; LoadBaked() reads the pair back.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/Rect.h"

namespace engine {

struct Glyph {
    float advance = 0.0f;  // pen advance at kBaseSize
    Rect box;              // the atlas cell relative to the pen on the baseline (y up), at kBaseSize
    Rect uv;               // the cell in the atlas (v = 0 at the top)
};

class Font {
  public:
    static constexpr float kBaseSize = 48.0f;
    static constexpr float kSpread = 6.0f;

    // Reads both faces and builds the atlas; null (with an error in the log) when a file is missing or not a
    // font.
    static std::unique_ptr<Font> Load(const std::string& regularPath, const std::string& boldPath);
    // The same from the faces' bytes; the names are for the log. Refuses (null, with an error) a face that is
    // not a scalable font, a damaged glyph, and a glyph or glyph set larger than the atlas.
    static std::unique_ptr<Font> FromMemory(std::vector<unsigned char> regular,
                                            std::vector<unsigned char> bold, const std::string& regularName,
                                            const std::string& boldName);
    // Null, with the reason naming the file in `error`, when either file is missing or damaged, was baked at
    // another size or spread, or a glyph lies outside the texture.
    static std::unique_ptr<Font> LoadBaked(const std::string& pngPath, const std::string& jsonPath,
                                           std::string& error);
    // False, with the reason naming the file in `error`, when either file cannot be written.
    bool Save(const std::string& pngPath, const std::string& jsonPath, std::string& error) const;

    // DejaVu Sans and DejaVu Sans Bold, loaded on first use: the atlas baked into the baked-font directory,
    // or, when that is missing or damaged (the reason in the log), rendered from the faces as Debian's
    // fonts-dejavu-core installs them; null when neither can be read.
    static const Font* Default();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const Glyph& GetGlyph(char32_t codepoint, bool bold) const;
    // Extra advance between two characters of one face, at `size`.
    float Kerning(char32_t left, char32_t right, bool bold, float size) const;
    float ascent(float size) const { return ascent_ * size; }
    float descent(float size) const { return descent_ * size; }  // negative: below the baseline
    float lineHeight(float size) const { return lineHeight_ * size; }
    const Texture& atlas() const { return *atlas_; }

  private:
    Font();
    static std::uint64_t Key(char32_t codepoint, bool bold) {
        return (std::uint64_t{bold} << 32) | codepoint;
    }
    // Codepoints fit 21 bits.
    static std::uint64_t PairKey(char32_t left, char32_t right, bool bold) {
        return (std::uint64_t{bold} << 42) | (std::uint64_t{left} << 21) | right;
    }
    // Points the fallbacks at each face's '?'; false (with an error naming `what`) when a face has none.
    bool FindFallbacks(const std::string& what);

    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::unordered_map<std::uint64_t, float> kerning_;  // per pixel of size; pairs without kerning are absent
    const Glyph* fallback_[2] = {nullptr, nullptr};
    std::shared_ptr<Texture> atlas_;
    float ascent_ = 0.8f, descent_ = -0.2f, lineHeight_ = 1.2f;  // per pixel of size
};

}  // namespace engine
