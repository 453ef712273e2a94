/*
 * Fills one RGBA texture with many sprites and hands them out by name. With Cairo, Build packs the
 * art, draws it and converts the pixels; without it, Load reads back the PNG and JSON pair that
 * Save writes. Both create the texture before the sprites, because each sprite takes a shared
 * pointer to it. Default picks one of the two routes and keeps the result for the process.
 */
#include "engine/ui/SpriteAtlas.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/StartupTimeline.h"
#include "engine/ui/JsonFile.h"
#include "engine/ui/VectorSprites.h"

#if ZEDAVAVO_UI_CAIRO
#include <cairo.h>
#endif

namespace engine {

#if ZEDAVAVO_UI_CAIRO
namespace {
constexpr int kPadding = 2;  // transparent pixels between sprites, so that filtering never bleeds
}  // namespace

std::unique_ptr<SpriteAtlas> SpriteAtlas::BuildVectorSprites() {
    return Build(VectorSprites::All());
}

// Placement runs before any drawing, because the surface needs its final height when it is
// created. places[i] belongs to art[i] in every later loop, so the order of `art` must not change
// in between. A sprite fits only if it is at most width - 2 * kPadding pixels wide. An empty list
// gives a texture 64 pixels high without sprites.
std::unique_ptr<SpriteAtlas> SpriteAtlas::Build(const std::vector<VectorSprite>& art, int width) {
    const int kAtlasWidth = width;
    // Shelf packing in the order given.
    struct Place {
        int x, y;
    };
    std::vector<Place> places;
    int x = kPadding, y = kPadding, shelf = 0;
    for (const VectorSprite& s : art) {
        // With a width of 512, a sprite 300 wide and 40 high lands at (2, 2) and moves x to 304. A
        // second one 250 wide would need 304 + 250 + 2 = 556, so it starts a new shelf at x = 2, y
        // = 2 + 40 + 2 = 44.
        if (x + s.width + kPadding > kAtlasWidth) {
            x = kPadding;
            y += shelf + kPadding;
            shelf = 0;
        }
        places.push_back({x, y});
        x += s.width + kPadding;
        shelf = std::max(shelf, s.height);
    }
    // The height is a power of two: if the last shelf starts at 44 and is 40 high, 86 rows are
    // needed and 64 doubles to 128.
    int height = 64;
    while (height < y + shelf + kPadding) height *= 2;

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kAtlasWidth, height);
    cairo_t* cr = cairo_create(surface);
    for (std::size_t i = 0; i < art.size(); ++i) {
        // Save and restore keep one sprite's clip and translation from adding to the next one's.
        // The clip is set before the translation, so its rectangle is in atlas pixels, while
        // draw() works from its own (0, 0) and cannot paint over a neighbour.
        cairo_save(cr);
        cairo_rectangle(cr, places[i].x, places[i].y, art[i].width, art[i].height);
        cairo_clip(cr);
        cairo_translate(cr, places[i].x, places[i].y);
        art[i].draw(cr, art[i].width, art[i].height);
        cairo_restore(cr);
    }
    // Cairo may still hold pending drawing; the flush must come before the pixels are read
    // directly.
    cairo_surface_flush(surface);

    auto atlas = std::unique_ptr<SpriteAtlas>(new SpriteAtlas());
    atlas->texture_ = std::make_shared<Texture>(kAtlasWidth, height, Texture::Format::Rgba8, "sprites");
    // Cairo keeps premultiplied native-endian ARGB words; the UI wants straight RGBA bytes.
    const unsigned char* src = cairo_image_surface_get_data(surface);
    // Cairo chooses the row stride, which may be more than four bytes per pixel, so source rows
    // are addressed by it while the destination is tightly packed.
    const int stride = cairo_image_surface_get_stride(surface);
    std::vector<std::uint8_t>& dst = atlas->texture_->pixels();
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < kAtlasWidth; ++col) {
            std::uint32_t argb;
            std::memcpy(
                &argb, src + static_cast<std::ptrdiff_t>(row) * stride + static_cast<std::ptrdiff_t>(col) * 4,
                4);
            const std::uint32_t a = argb >> 24;
            // Rounds to nearest: a stored 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128. Alpha
            // 0 yields 0 instead of dividing by zero, and the cap keeps the result within a byte.
            auto unpremultiply = [a](std::uint32_t c) {
                return static_cast<std::uint8_t>(a ? std::min<std::uint32_t>(255, (c * 255 + a / 2) / a) : 0);
            };
            std::uint8_t* out = &dst[(static_cast<std::size_t>(row) * kAtlasWidth + col) * 4];
            out[0] = unpremultiply((argb >> 16) & 0xFF);
            out[1] = unpremultiply((argb >> 8) & 0xFF);
            out[2] = unpremultiply(argb & 0xFF);
            out[3] = static_cast<std::uint8_t>(a);
        }
    }
    // `src` points into the surface's own memory, so the surface may go only after the copy above.
    cairo_destroy(cr);
    cairo_surface_destroy(surface);

    const float w = static_cast<float>(kAtlasWidth), h = static_cast<float>(height);
    for (std::size_t i = 0; i < art.size(); ++i) {
        Sprite sprite;
        sprite.name = art[i].name;
        sprite.texture = atlas->texture_;
        // A 64 x 64 sprite at (2, 2) in a 512 x 128 texture gets x = 0.0039, y = 0.0156, width
        // 0.125 and height 0.5. The padding stays outside the rectangle.
        sprite.uv = {static_cast<float>(places[i].x) / w, static_cast<float>(places[i].y) / h,
                     static_cast<float>(art[i].width) / w, static_cast<float>(art[i].height) / h};
        sprite.size = {static_cast<float>(art[i].width), static_cast<float>(art[i].height)};
        sprite.border = art[i].border;
        atlas->sprites_.push_back(sprite);
    }
    return atlas;
}

#endif

// The static is initialised once, on the first call, which therefore bears the whole cost. Neither
// branch returns null, so the dereference below holds.
const SpriteAtlas& SpriteAtlas::Default() {
    static const std::unique_ptr<SpriteAtlas> atlas = [] {
        const StartupTimeline::Span span("vector sprites");
#if ZEDAVAVO_UI_CAIRO
        return BuildVectorSprites();
#else
        return LoadBaked("ui");
#endif
    }();
    return *atlas;
}

// The copied sprites share ownership of the base's texture, so the result may outlive `base`.
// texture() gives only the base's texture; an extra sprite has to be drawn with its own `texture`
// member. Find() returns the first match, so a base sprite hides an extra one of the same name.
std::unique_ptr<SpriteAtlas> SpriteAtlas::Extend(const SpriteAtlas& base, std::vector<Sprite> extra) {
    auto atlas = std::unique_ptr<SpriteAtlas>(new SpriteAtlas());
    atlas->texture_ = base.texture_;
    atlas->sprites_ = base.sprites_;
    for (Sprite& sprite : extra) atlas->sprites_.push_back(std::move(sprite));
    return atlas;
}

#if !ZEDAVAVO_UI_CAIRO
std::unique_ptr<SpriteAtlas> SpriteAtlas::LoadBaked(const std::string& stem) {
    const std::string dir = ZEDAVAVO_BAKED_SPRITE_DIR;
    std::string error;
    auto atlas = Load(dir + "/" + stem + ".png", dir + "/" + stem + ".json", error);
    if (!atlas) {
        Log::Error("SpriteAtlas: {0}", error);
        atlas = std::unique_ptr<SpriteAtlas>(new SpriteAtlas());
        // A one-pixel texture keeps texture() valid, since it dereferences the pointer without a
        // check.
        atlas->texture_ = std::make_shared<Texture>(1, 1, Texture::Format::Rgba8, stem);
    }
    return atlas;
}
#endif

// The PNG goes first, so a failure while writing the JSON leaves the new PNG on disk.
bool SpriteAtlas::Save(const std::string& pngPath, const std::string& jsonPath, std::string& error) const {
    const Texture& t = *texture_;
    if (stbi_write_png(pngPath.c_str(), t.width(), t.height(), 4, t.pixels().data(), t.width() * 4) == 0) {
        error = "cannot write '" + pngPath + "'";
        return false;
    }
    nlohmann::json sprites = nlohmann::json::array();
    for (const Sprite& s : sprites_) {
        sprites.push_back({{"name", s.name},
                           {"uv", {s.uv.x, s.uv.y, s.uv.width, s.uv.height}},
                           {"size", {s.size.x, s.size.y}},
                           {"border", {s.border.x, s.border.y, s.border.z, s.border.w}}});
    }
    // Load() takes the size from the PNG itself and does not read width and height back.
    const nlohmann::json doc = {{"width", t.width()}, {"height", t.height()}, {"sprites", sprites}};
    return WriteJsonFile(jsonPath, doc, 1, error);
}

std::unique_ptr<SpriteAtlas> SpriteAtlas::Load(const std::string& pngPath, const std::string& jsonPath,
                                               std::string& error) {
    nlohmann::json doc;
    // The description is checked before the image is decoded, so these early returns have no pixel
    // buffer to free.
    if (!ReadJsonFile(jsonPath, doc, error)) return nullptr;
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_array()) {
        error = "'" + jsonPath + "' is not an atlas description";
        return nullptr;
    }
    int w = 0, h = 0, channels = 0;
    // The final 4 asks for RGBA whatever the file holds, so the buffer is w * h * 4 bytes;
    // `channels` only receives the file's own count.
    unsigned char* pixels = stbi_load(pngPath.c_str(), &w, &h, &channels, 4);
    if (!pixels) {
        error = "cannot decode '" + pngPath + "': " + stbi_failure_reason();
        return nullptr;
    }
    auto atlas = std::unique_ptr<SpriteAtlas>(new SpriteAtlas());
    atlas->texture_ = std::make_shared<Texture>(w, h, Texture::Format::Rgba8, pngPath);
    std::memcpy(atlas->texture_->pixels().data(), pixels, static_cast<std::size_t>(w) * h * 4);
    stbi_image_free(pixels);
    // Accepts only an array of exactly n numbers. `out` may be partly written on failure, so its
    // contents count only when this returns true.
    const auto numbers = [](const nlohmann::json& j, std::size_t n, float* out) {
        if (!j.is_array() || j.size() != n) return false;
        for (std::size_t i = 0; i < n; ++i) {
            if (!j[i].is_number()) return false;
            out[i] = j[i].get<float>();
        }
        return true;
    };
    for (const nlohmann::json& entry : doc["sprites"]) {
        Sprite sprite;
        float uv[4], size[2], border[4];
        // The order of the tests matters: contains() guards each lookup, because operator[] on a
        // const object requires the key to exist.
        const bool ok = entry.is_object() && entry.contains("name") && entry["name"].is_string() &&
                        entry.contains("uv") && numbers(entry["uv"], 4, uv) && entry.contains("size") &&
                        numbers(entry["size"], 2, size) && entry.contains("border") &&
                        numbers(entry["border"], 4, border);
        // One bad entry rejects the whole atlas, including the sprites already read.
        if (!ok) {
            error = "'" + jsonPath + "' has a sprite without a name, uv, size and border";
            return nullptr;
        }
        sprite.name = entry["name"].get<std::string>();
        // The small excess over 1 allows for float rounding when a sprite touches the right or
        // bottom edge.
        if (uv[0] < 0 || uv[1] < 0 || uv[2] < 0 || uv[3] < 0 || uv[0] + uv[2] > 1.0001f ||
            uv[1] + uv[3] > 1.0001f) {
            error = "'" + jsonPath + "': sprite '" + sprite.name + "' lies outside the texture";
            return nullptr;
        }
        sprite.texture = atlas->texture_;
        sprite.uv = {uv[0], uv[1], uv[2], uv[3]};
        sprite.size = {size[0], size[1]};
        sprite.border = {border[0], border[1], border[2], border[3]};
        atlas->sprites_.push_back(sprite);
    }
    return atlas;
}

const Sprite* SpriteAtlas::Find(std::string_view name) const {
    for (const Sprite& s : sprites_) {
        if (s.name == name) return &s;
    }
    Log::Error("SpriteAtlas: no sprite named '{0}'", std::string(name));
    return nullptr;
}

}  // namespace engine
