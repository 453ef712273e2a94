// The baked font atlas: the distance field as a one-channel PNG, and beside it in JSON the size and spread
// it was rendered at, the face metrics, each glyph as [codepoint, bold, advance, box x, y, w, h, uv x, y, w,
// h] and each kerned pair as [bold, left, right, kerning per pixel of size]. JSON keeps every float exact.

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>

#include "engine/ui/Font.h"
#include "engine/ui/JsonFile.h"

namespace engine {

namespace {

constexpr std::size_t kGlyphFields = 11;
constexpr std::size_t kPairFields = 4;

// Guards the typed reads in LoadBaked, which would throw on a string or a null.
bool AllNumbers(const nlohmann::json& row, std::size_t count) {
    if (!row.is_array() || row.size() != count) return false;
    for (const nlohmann::json& value : row) {
        if (!value.is_number()) return false;
    }
    return true;
}

bool InsideTexture(const Rect& uv) {
    // Float rounding may carry a sum just past 1. The slack is about a tenth of a texel across
    // 1024 columns, too little to let in a cell that is a whole texel outside.
    constexpr float kSlack = 1e-4f;
    return uv.x >= 0 && uv.y >= 0 && uv.width >= 0 && uv.height >= 0 && uv.x + uv.width <= 1 + kSlack &&
           uv.y + uv.height <= 1 + kSlack;
}

}  // namespace

bool Font::Save(const std::string& pngPath, const std::string& jsonPath, std::string& error) const {
    const Texture& t = *atlas_;
    if (stbi_write_png(pngPath.c_str(), t.width(), t.height(), 1, t.pixels().data(), t.width()) == 0) {
        error = "cannot write '" + pngPath + "'";
        return false;
    }
    nlohmann::json glyphs = nlohmann::json::array();
    for (const auto& [key, g] : glyphs_) {
        // Takes Key apart: the low 32 bits are the codepoint and the bit above them is bold, so a
        // bold 'A' starts with 65, 1. LoadBaked reads the fields by position, so both must change
        // together.
        glyphs.push_back({key & 0xFFFFFFFFu, key >> 32, g.advance, g.box.x, g.box.y, g.box.width,
                          g.box.height, g.uv.x, g.uv.y, g.uv.width, g.uv.height});
    }
    nlohmann::json pairs = nlohmann::json::array();
    for (const auto& [key, kerning] : kerning_) {
        // Takes PairKey apart at bits 42 and 21: bold 'A' before 'V' becomes 1, 65, 86.
        pairs.push_back({key >> 42, (key >> 21) & 0x1FFFFFu, key & 0x1FFFFFu, kerning});
    }
    const nlohmann::json doc = {{"baseSize", kBaseSize}, {"spread", kSpread},         {"ascent", ascent_},
                                {"descent", descent_},   {"lineHeight", lineHeight_}, {"glyphs", glyphs},
                                {"kerning", pairs}};
    return WriteJsonFile(jsonPath, doc, -1, error);
}

std::unique_ptr<Font> Font::LoadBaked(const std::string& pngPath, const std::string& jsonPath,
                                      std::string& error) {
    nlohmann::json doc;
    if (!ReadJsonFile(jsonPath, doc, error)) return nullptr;
    // contains goes first because operator[] on a non-const json object would add a missing key as
    // null.
    const auto number = [&doc](const char* name) { return doc.contains(name) && doc[name].is_number(); };
    if (doc.is_discarded() || !doc.is_object() || !number("baseSize") || !number("spread") ||
        !number("ascent") || !number("descent") || !number("lineHeight") || !doc.contains("glyphs") ||
        !doc["glyphs"].is_array() || !doc.contains("kerning") || !doc["kerning"].is_array()) {
        error = "'" + jsonPath + "' is not a font atlas description";
        return nullptr;
    }
    // Advances and boxes are in pixels at kBaseSize, and the field's distances are scaled by the
    // spread, so other values would not match what is drawn. Exact comparison works here, as 48
    // and 6 are exact floats.
    if (doc["baseSize"].get<float>() != kBaseSize || doc["spread"].get<float>() != kSpread) {
        error = "'" + jsonPath + "' was baked at another size or spread than this game draws";
        return nullptr;
    }
    int w = 0, h = 0, channels = 0;
    // The last argument asks for one channel whatever the PNG holds, so the result is w × h bytes
    // without padding and can be copied in one piece.
    unsigned char* pixels = stbi_load(pngPath.c_str(), &w, &h, &channels, 1);
    if (!pixels) {
        error = "cannot decode '" + pngPath + "': " + stbi_failure_reason();
        return nullptr;
    }
    std::unique_ptr<Font> font(new Font());
    font->atlas_ = std::make_shared<Texture>(w, h, Texture::Format::Distance8, "font");
    std::memcpy(font->atlas_->pixels().data(), pixels,
                static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    // Freed right after the copy, so the early returns below have no decoder memory to release.
    stbi_image_free(pixels);
    font->ascent_ = doc["ascent"].get<float>();
    font->descent_ = doc["descent"].get<float>();
    font->lineHeight_ = doc["lineHeight"].get<float>();
    for (const nlohmann::json& row : doc["glyphs"]) {
        if (!AllNumbers(row, kGlyphFields)) {
            error = "'" + jsonPath + "' has a glyph that is not " + std::to_string(kGlyphFields) + " numbers";
            return nullptr;
        }
        const auto at = [&row](std::size_t i) { return row[i].get<float>(); };
        Glyph g;
        g.advance = at(2);
        g.box = {at(3), at(4), at(5), at(6)};
        g.uv = {at(7), at(8), at(9), at(10)};
        // Read as an integer rather than through at(), since it becomes part of the map key.
        const auto codepoint = row[0].get<std::uint32_t>();
        if (!InsideTexture(g.uv)) {
            error = "'" + jsonPath + "': the glyph for " + std::to_string(codepoint) +
                    " lies outside the texture";
            return nullptr;
        }
        // When a codepoint and face occur twice, the later row wins.
        font->glyphs_[Key(codepoint, row[1].get<int>() != 0)] = g;
    }
    for (const nlohmann::json& row : doc["kerning"]) {
        if (!AllNumbers(row, kPairFields)) {
            error = "'" + jsonPath + "' has a kerning pair that is not " + std::to_string(kPairFields) +
                    " numbers";
            return nullptr;
        }
        // Cut to 21 bits, the width of a field in PairKey, so that a larger number cannot spill
        // into the neighbouring fields.
        const auto codepoint = [&row](std::size_t i) { return row[i].get<std::uint32_t>() & 0x1FFFFFu; };
        font->kerning_[PairKey(codepoint(1), codepoint(2), row[0].get<int>() != 0)] = row[3].get<float>();
    }
    // Comes after the glyph rows, which it searches. It logs a line itself; error carries the
    // reason to the caller as well.
    if (!font->FindFallbacks("'" + jsonPath + "'")) {
        error = "'" + jsonPath + "' has no question mark to draw unknown characters with";
        return nullptr;
    }
    return font;
}

}  // namespace engine
