#include "engine/ui/Font.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include <stb_truetype.h>

#include "engine/core/Log.h"
#include "engine/core/StartupTimeline.h"

namespace engine {

struct Font::Face {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    float scale = 0.0f;  // font units to pixels at kBaseSize
};

namespace {

constexpr int kAtlasWidth = 1024;
constexpr unsigned char kOnEdge = 128;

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

struct Bitmap {
    char32_t codepoint;
    bool bold;
    int width, height, xoff, yoff;
    float advance;
    unsigned char* pixels;  // from stb, freed with stbtt_FreeSDF
};

}  // namespace

Font::Font() = default;
Font::~Font() = default;

std::unique_ptr<Font> Font::Load(const std::string& regularPath, const std::string& boldPath) {
    std::unique_ptr<Font> font(new Font());
    const std::string paths[2] = {regularPath, boldPath};
    for (int f = 0; f < 2; ++f) {
        auto face = std::make_unique<Face>();
        if (!ReadFile(paths[f], face->data)) {
            Log::Error("Font: cannot read '{0}'", paths[f]);
            return nullptr;
        }
        const int offset = stbtt_GetFontOffsetForIndex(face->data.data(), 0);
        if (offset < 0 || !stbtt_InitFont(&face->info, face->data.data(), offset)) {
            Log::Error("Font: '{0}' is not a TrueType font", paths[f]);
            return nullptr;
        }
        face->scale = stbtt_ScaleForMappingEmToPixels(&face->info, kBaseSize);
        font->faces_[f] = std::move(face);
    }
    {
        const Face& regular = *font->faces_[0];
        int ascent = 0, descent = 0, gap = 0;
        stbtt_GetFontVMetrics(&regular.info, &ascent, &descent, &gap);
        const float perPixel = regular.scale / kBaseSize;
        font->ascent_ = static_cast<float>(ascent) * perPixel;
        font->descent_ = static_cast<float>(descent) * perPixel;
        font->lineHeight_ = static_cast<float>(ascent - descent + gap) * perPixel;
    }

    // Render every glyph's distance field, then pack the cells into shelves of one atlas.
    std::vector<Bitmap> bitmaps;
    const std::vector<char32_t> charset = Charset();
    for (int f = 0; f < 2; ++f) {
        const Face& face = *font->faces_[f];
        for (char32_t cp : charset) {
            const int index = stbtt_FindGlyphIndex(&face.info, static_cast<int>(cp));
            if (index == 0 && cp != U' ') continue;
            int advance = 0, bearing = 0;
            stbtt_GetGlyphHMetrics(&face.info, index, &advance, &bearing);
            Bitmap b{cp, f == 1, 0, 0, 0, 0, static_cast<float>(advance) * face.scale, nullptr};
            b.pixels = stbtt_GetGlyphSDF(&face.info, face.scale, index, static_cast<int>(kSpread), kOnEdge,
                                         static_cast<float>(kOnEdge) / kSpread, &b.width, &b.height, &b.xoff,
                                         &b.yoff);
            bitmaps.push_back(b);
        }
    }
    std::vector<std::size_t> order(bitmaps.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return bitmaps[a].height > bitmaps[b].height; });
    struct Place {
        int x, y;
    };
    std::vector<Place> places(bitmaps.size());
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
    }
    int height = 64;
    while (height < y + shelf + 1) height *= 2;

    font->atlas_ = std::make_unique<UiTexture>(kAtlasWidth, height, UiTexture::Format::Sdf8);
    std::vector<std::uint8_t>& pixels = font->atlas_->pixels();
    for (std::size_t i = 0; i < bitmaps.size(); ++i) {
        const Bitmap& b = bitmaps[i];
        const Place p = places[i];
        for (int row = 0; row < b.height; ++row) {
            std::memcpy(&pixels[(static_cast<std::size_t>(p.y) + row) * kAtlasWidth + p.x],
                        b.pixels + static_cast<std::ptrdiff_t>(row) * b.width,
                        static_cast<std::size_t>(b.width));
        }
        Glyph g;
        g.advance = b.advance;
        g.box = {static_cast<float>(b.xoff), static_cast<float>(-(b.yoff + b.height)),
                 static_cast<float>(b.width), static_cast<float>(b.height)};
        g.uv = {static_cast<float>(p.x) / kAtlasWidth, static_cast<float>(p.y) / static_cast<float>(height),
                static_cast<float>(b.width) / kAtlasWidth,
                static_cast<float>(b.height) / static_cast<float>(height)};
        font->glyphs_[Key(b.codepoint, b.bold)] = g;
        if (b.pixels) stbtt_FreeSDF(b.pixels, nullptr);
    }
    for (int f = 0; f < 2; ++f) {
        const auto it = font->glyphs_.find(Key(U'?', f == 1));
        font->fallback_[f] = it != font->glyphs_.end() ? &it->second : nullptr;
        if (!font->fallback_[f]) {
            Log::Error("Font: '{0}' has no question mark", paths[f]);
            return nullptr;
        }
    }
    return font;
}

const Font* Font::Default() {
    static const std::unique_ptr<Font> font = [] {
        const StartupTimeline::Span span("font atlas");
        return Load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    }();
    return font.get();
}

const Glyph& Font::GetGlyph(char32_t codepoint, bool bold) const {
    const auto it = glyphs_.find(Key(codepoint, bold));
    return it != glyphs_.end() ? it->second : *fallback_[bold ? 1 : 0];
}

float Font::Kerning(char32_t left, char32_t right, bool bold, float size) const {
    const Face& face = *faces_[bold ? 1 : 0];
    const int kern =
        stbtt_GetCodepointKernAdvance(&face.info, static_cast<int>(left), static_cast<int>(right));
    return static_cast<float>(kern) * face.scale * size / kBaseSize;
}

}  // namespace engine
