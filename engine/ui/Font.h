#pragma once
// Font: a regular and a bold face rendered once into one signed-distance-field atlas with FreeType, so
// that text stays crisp at every size and scale and can carry an outline. Glyphs are rendered at kBaseSize
// pixels per em with a distance spread of kSpread pixels; the atlas holds printable ASCII and Latin-1 plus a
// few symbols. Characters outside the set are drawn as '?'.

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
    // DejaVu Sans and DejaVu Sans Bold as Debian's fonts-dejavu-core installs them, loaded on first use;
    // null when they are not installed.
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
    struct Face;
    struct Library;
    Font();
    static std::uint64_t Key(char32_t codepoint, bool bold) {
        return (std::uint64_t{bold} << 32) | codepoint;
    }

    std::unique_ptr<Library> library_;  // declared first: the faces go before the library that made them
    std::unique_ptr<Face> faces_[2];
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    const Glyph* fallback_[2] = {nullptr, nullptr};
    std::shared_ptr<Texture> atlas_;
    float ascent_ = 0.8f, descent_ = -0.2f, lineHeight_ = 1.2f;  // per pixel of size
};

}  // namespace engine
