/*
 * Builds a font's atlas from a regular and a bold face and answers glyph and kerning lookups from
 * it. Load reads the two files and hands the bytes to FromMemory, which opens the faces, renders a
 * distance field per character, packs the cells into one texture and records boxes, texture
 * coordinates and kerning. A face that cannot be read, opened, rendered or fitted gives null and a
 * line in the log. Index 0 is the regular face and 1 the bold one throughout. FreeType is released
 * when FromMemory returns, so lookups need only the maps and the fallbacks.
 */
#include "engine/ui/Font.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include FT_OUTLINE_H

#include "engine/core/Log.h"
#include "engine/core/StartupTimeline.h"

namespace engine {

namespace {

// FreeType reads the faces while the atlas is built (it is made for fonts from anywhere and renders
// signed-distance glyphs itself).
struct Face {
    std::vector<unsigned char> data;  // FreeType reads from it for the face's life
    FT_Face face = nullptr;
    // The body runs before the members are destroyed, so FT_Done_Face still finds the bytes in
    // data.
    ~Face() {
        if (face) FT_Done_Face(face);
    }
};

struct Library {
    FT_Library library = nullptr;
    ~Library() {
        if (library) FT_Done_FreeType(library);
    }
};

constexpr int kAtlasWidth = 1024;
constexpr int kMaxAtlasHeight = 4096;

// 95 characters of ASCII, 95 of Latin-1 and seven symbols: 197 a face at most. The no-break space
// (0xA0) is left out. The kerning pass grows with the square of this set.
std::vector<char32_t> Charset() {
    std::vector<char32_t> set;
    for (char32_t c = 32; c < 127; ++c) set.push_back(c);
    for (char32_t c = 0xA1; c <= 0xFF; ++c) set.push_back(c);
    for (char32_t c : {U'•', U'…', U'€', U'→', U'←', U'★', U'✓'}) set.push_back(c);
    return set;
}

bool ReadFile(const std::string& path, std::vector<unsigned char>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !out.empty();
}

// A rendered cell, held until it can be placed. The pixels are packed, width bytes a row with the
// top row first, and stay empty for a glyph without an outline.
struct Bitmap {
    char32_t codepoint;
    bool bold;
    int width, height, xoff, yoff;  // yoff: from the baseline down to the top row
    float advance;
    std::vector<unsigned char> pixels;
};

std::string Hex(char32_t codepoint) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(codepoint));
    return text;
}

// Whether a glyph's field of `width` × `height` pixels fits the atlas with its one-pixel gutter, whatever
// the font claims; says why not.
bool FitsTheAtlas(const std::string& name, char32_t codepoint, long width, long height) {
    // The gutter takes a pixel on each side, so the largest cell is 1022 × 4094; such a cell still
    // fits a fresh shelf.
    if (width + 2 <= kAtlasWidth && height + 2 <= kMaxAtlasHeight) return true;
    Log::Error("Font: '{0}' has a glyph for {1} of {2} × {3} pixels, larger than the {4} × {5} atlas", name,
               Hex(codepoint), width, height, kAtlasWidth, kMaxAtlasHeight);
    return false;
}

}  // namespace

Font::Font() = default;
Font::~Font() = default;

std::unique_ptr<Font> Font::Load(const std::string& regularPath, const std::string& boldPath) {
    std::vector<unsigned char> data[2];
    const std::string paths[2] = {regularPath, boldPath};
    for (int f = 0; f < 2; ++f) {
        if (!ReadFile(paths[f], data[f])) {
            Log::Error("Font: cannot read '{0}'", paths[f]);
            return nullptr;
        }
    }
    return FromMemory(std::move(data[0]), std::move(data[1]), regularPath, boldPath);
}

std::unique_ptr<Font> Font::FromMemory(std::vector<unsigned char> regular, std::vector<unsigned char> bold,
                                       const std::string& regularName, const std::string& boldName) {
    std::unique_ptr<Font> font(new Font());
    Library library;  // declared first: the faces go before the library that made them
    if (FT_Init_FreeType(&library.library) != 0) {
        Log::Error("Font: FreeType did not start");
        return nullptr;
    }
    FT_Int spread = static_cast<FT_Int>(kSpread);
    // Set before the first render: it decides how far a field reaches beyond the outline, and the
    // margin below counts on the same kSpread.
    FT_Property_Set(library.library, "sdf", "spread", &spread);
    Face faces[2];
    faces[0].data = std::move(regular);
    faces[1].data = std::move(bold);
    const std::string names[2] = {regularName, boldName};
    for (int f = 0; f < 2; ++f) {
        Face& face = faces[f];
        // The order matters: the later tests read face.face, which is usable only once
        // FT_New_Memory_Face has succeeded. units_per_EM is a divisor below, so zero is refused
        // here.
        if (face.data.empty() ||
            FT_New_Memory_Face(library.library, face.data.data(), static_cast<FT_Long>(face.data.size()), 0,
                               &face.face) != 0 ||
            !FT_IS_SCALABLE(face.face) || face.face->units_per_EM == 0 ||
            FT_Set_Pixel_Sizes(face.face, 0, static_cast<FT_UInt>(kBaseSize)) != 0) {
            Log::Error("Font: '{0}' is not a font this game can draw (a scalable TrueType or OpenType face)",
                       names[f]);
            return nullptr;
        }
    }
    {
        // The regular face's line metrics serve both faces. They are kept per pixel of size: an
        // ascender of 1536 in an em of 2048 units is 0.75, or 36 pixels at size 48.
        const FT_Face regularFace = faces[0].face;
        const float perPixel = 1.0f / static_cast<float>(regularFace->units_per_EM);
        font->ascent_ = static_cast<float>(regularFace->ascender) * perPixel;
        font->descent_ = static_cast<float>(regularFace->descender) * perPixel;
        font->lineHeight_ = static_cast<float>(regularFace->height) * perPixel;
    }

    // Render every glyph's distance field, then pack the cells into shelves of one atlas.
    std::vector<Bitmap> bitmaps;
    const std::vector<char32_t> charset = Charset();
    for (int f = 0; f < 2; ++f) {
        const FT_Face face = faces[f].face;
        for (char32_t cp : charset) {
            const FT_UInt index = FT_Get_Char_Index(face, cp);
            // A character the face lacks gets no entry, and GetGlyph answers it with the question
            // mark. The space is kept even at index 0.
            if (index == 0 && cp != U' ') continue;
            if (FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) {
                Log::Error("Font: '{0}' has a damaged glyph for {1}", names[f], Hex(cp));
                return nullptr;
            }
            // The next FT_Load_Glyph overwrites the slot, so what is needed later is copied into
            // b. The advance is in 64ths of a pixel: 1856 is 29 pixels.
            const FT_GlyphSlot slot = face->glyph;
            Bitmap b{cp, f == 1, 0, 0, 0, 0, static_cast<float>(slot->advance.x) / 64.0f, {}};
            // An empty outline (the space) has nothing to render; FreeType refuses to make a field of it.
            if (slot->outline.n_points > 0) {
                // The field FreeType would render, from the outline's box (26.6 pixels) and the spread on
                // each side: a damaged font may claim a glyph of gigapixels, refused before it is made.
                FT_BBox box{};
                FT_Outline_Get_CBox(&slot->outline, &box);
                const long margin = 2 * static_cast<long>(kSpread);
                if (!FitsTheAtlas(names[f], cp, (box.xMax - box.xMin) / 64 + margin,
                                  (box.yMax - box.yMin) / 64 + margin))
                    return nullptr;
                if (FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) {
                    Log::Error("Font: '{0}' has a glyph for {1} that cannot be rendered", names[f], Hex(cp));
                    return nullptr;
                }
                const FT_Bitmap& bitmap = slot->bitmap;
                b.width = static_cast<int>(bitmap.width);
                b.height = static_cast<int>(bitmap.rows);
                // Rows without columns (or the reverse), as a damaged font may claim, are an empty glyph.
                if (b.width == 0 || b.height == 0) b.width = b.height = 0;
                // The outline's box gave only an estimate, so the real size is checked before
                // memory is taken and the packing relies on it.
                if (!FitsTheAtlas(names[f], cp, b.width, b.height)) return nullptr;
                b.xoff = slot->bitmap_left;
                b.yoff = -slot->bitmap_top;
                // FreeType may pad its rows, so the pitch steps through its buffer while b.width
                // steps through the packed copy.
                const int pitch = bitmap.pitch < 0 ? -bitmap.pitch : bitmap.pitch;
                b.pixels.resize(static_cast<std::size_t>(b.width) * static_cast<std::size_t>(b.height));
                for (int row = 0; row < b.height; ++row) {
                    // A negative pitch stores the rows bottom up.
                    const int from = bitmap.pitch < 0 ? b.height - 1 - row : row;
                    std::memcpy(&b.pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(b.width)],
                                bitmap.buffer + static_cast<std::ptrdiff_t>(from) * pitch,
                                static_cast<std::size_t>(b.width));
                }
            }
            bitmaps.push_back(std::move(b));
        }
    }
    std::vector<std::size_t> order(bitmaps.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Tallest first, so that neighbours on a shelf have similar heights and waste little space.
    // Only indices are sorted: bitmaps and places keep the same numbering.
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return bitmaps[a].height > bitmaps[b].height; });
    struct Place {
        int x, y;
    };
    std::vector<Place> places(bitmaps.size());
    // x and y are the next free corner, shelf the tallest cell of the current row. With cells 60
    // high and 500, 500 and 100 wide, x goes 1, 502, 1003; the third cell would need 1104 columns,
    // so it opens a shelf at x 1, y 62.
    int x = 1, y = 1, shelf = 0;
    for (std::size_t i : order) {
        const Bitmap& b = bitmaps[i];
        if (x + b.width + 1 > kAtlasWidth) {
            x = 1;
            y += shelf + 1;
            shelf = 0;
        }
        places[i] = {x, y};
        x += b.width + 1;
        shelf = std::max(shelf, b.height);
        if (y + shelf + 1 > kMaxAtlasHeight) {
            Log::Error("Font: the glyphs of '{0}' and '{1}' do not fit a {2} × {3} atlas", regularName,
                       boldName, kAtlasWidth, kMaxAtlasHeight);
            return nullptr;
        }
    }
    // Doubled until the used rows and the gutter fit: y 62 with a shelf of 58 needs 121 rows and
    // gets 128. The check above keeps the result within kMaxAtlasHeight.
    int height = 64;
    while (height < y + shelf + 1) height *= 2;

    font->atlas_ = std::make_shared<Texture>(kAtlasWidth, height, Texture::Format::Distance8, "font");
    std::vector<std::uint8_t>& pixels = font->atlas_->pixels();
    for (std::size_t i = 0; i < bitmaps.size(); ++i) {
        const Bitmap& b = bitmaps[i];
        const Place p = places[i];
        for (int row = 0; row < b.height; ++row) {
            std::memcpy(&pixels[(static_cast<std::size_t>(p.y) + row) * kAtlasWidth + p.x],
                        &b.pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(b.width)],
                        static_cast<std::size_t>(b.width));
        }
        Glyph g;
        g.advance = b.advance;
        // yoff counts down from the baseline but the box has y up, so the sign turns: a yoff of
        // -41 and a height of 52 put the lower edge at -11, below the baseline.
        g.box = {static_cast<float>(b.xoff), static_cast<float>(-(b.yoff + b.height)),
                 static_cast<float>(b.width), static_cast<float>(b.height)};
        g.uv = {static_cast<float>(p.x) / kAtlasWidth, static_cast<float>(p.y) / static_cast<float>(height),
                static_cast<float>(b.width) / kAtlasWidth,
                static_cast<float>(b.height) / static_cast<float>(height)};
        font->glyphs_[Key(b.codepoint, b.bold)] = g;
    }
    // Every pair of the set that the faces kern, so that kerning needs no face later.
    for (int f = 0; f < 2; ++f) {
        const FT_Face face = faces[f].face;
        if (!FT_HAS_KERNING(face)) continue;
        const float perPixel = 1.0f / static_cast<float>(face->units_per_EM);
        std::vector<std::pair<char32_t, FT_UInt>> present;
        for (char32_t cp : charset) {
            if (const FT_UInt index = FT_Get_Char_Index(face, cp)) present.emplace_back(cp, index);
        }
        for (const auto& [left, leftIndex] : present) {
            for (const auto& [right, rightIndex] : present) {
                FT_Vector kern{};
                // Unscaled values are in font units, free of rounding to pixels: -128 in an em of
                // 2048 is stored as -0.0625, and Kerning gives -3 pixels at size 48. Zeros are
                // dropped because Kerning answers 0 for an absent pair.
                if (FT_Get_Kerning(face, leftIndex, rightIndex, FT_KERNING_UNSCALED, &kern) == 0 &&
                    kern.x != 0)
                    font->kerning_[PairKey(left, right, f == 1)] = static_cast<float>(kern.x) * perPixel;
            }
        }
    }
    if (!font->FindFallbacks("'" + regularName + "' and '" + boldName + "'")) return nullptr;
    return font;
}

// Call it once glyphs_ is filled. The pointers aim into the map, whose elements stay in place when
// it grows; erasing a question mark would leave its pointer dangling.
bool Font::FindFallbacks(const std::string& what) {
    for (int f = 0; f < 2; ++f) {
        const auto it = glyphs_.find(Key(U'?', f == 1));
        fallback_[f] = it != glyphs_.end() ? &it->second : nullptr;
        if (!fallback_[f]) {
            Log::Error("Font: the {0} face of {1} has no question mark", f == 1 ? "bold" : "regular", what);
            return false;
        }
    }
    return true;
}

const Font* Font::Default() {
    // Runs once, on the first call. A null result is kept too, so a failed load is not tried
    // again.
    static const std::unique_ptr<Font> font = [] {
        const StartupTimeline::Span span("font atlas");
        std::string error;
        if (auto baked =
                LoadBaked(ZEDAVAVO_BAKED_FONT_DIR "/font.png", ZEDAVAVO_BAKED_FONT_DIR "/font.json", error))
            return baked;
        Log::Warning("Font: {0}; rendering the atlas from the faces", error);
        return Load(ZEDAVAVO_FONT_DIR "/DejaVuSans.ttf", ZEDAVAVO_FONT_DIR "/DejaVuSans-Bold.ttf");
    }();
    return font.get();
}

const Glyph& Font::GetGlyph(char32_t codepoint, bool bold) const {
    // A character that only the regular face has becomes the bold question mark in bold text. The
    // dereference relies on FindFallbacks having succeeded.
    const auto it = glyphs_.find(Key(codepoint, bold));
    return it != glyphs_.end() ? it->second : *fallback_[bold ? 1 : 0];
}

float Font::Kerning(char32_t left, char32_t right, bool bold, float size) const {
    const auto it = kerning_.find(PairKey(left, right, bold));
    return it != kerning_.end() ? it->second * size : 0.0f;
}

}  // namespace engine
