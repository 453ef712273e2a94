#include "engine/ui/SpriteAtlas.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/StartupTimeline.h"
#include "engine/ui/VectorSprites.h"

namespace engine {

namespace {
constexpr int kPadding = 2;  // transparent pixels between sprites, so that filtering never bleeds
}  // namespace

std::unique_ptr<SpriteAtlas> SpriteAtlas::BuildVectorSprites() {
    return Build(VectorSprites::All());
}

std::unique_ptr<SpriteAtlas> SpriteAtlas::Build(const std::vector<VectorSprite>& art, int width) {
    const int kAtlasWidth = width;
    // Shelf packing in the order given.
    struct Place {
        int x, y;
    };
    std::vector<Place> places;
    int x = kPadding, y = kPadding, shelf = 0;
    for (const VectorSprite& s : art) {
        if (x + s.width + kPadding > kAtlasWidth) {
            x = kPadding;
            y += shelf + kPadding;
            shelf = 0;
        }
        places.push_back({x, y});
        x += s.width + kPadding;
        shelf = std::max(shelf, s.height);
    }
    int height = 64;
    while (height < y + shelf + kPadding) height *= 2;

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kAtlasWidth, height);
    cairo_t* cr = cairo_create(surface);
    for (std::size_t i = 0; i < art.size(); ++i) {
        cairo_save(cr);
        cairo_rectangle(cr, places[i].x, places[i].y, art[i].width, art[i].height);
        cairo_clip(cr);
        cairo_translate(cr, places[i].x, places[i].y);
        art[i].draw(cr, art[i].width, art[i].height);
        cairo_restore(cr);
    }
    cairo_surface_flush(surface);

    auto atlas = std::unique_ptr<SpriteAtlas>(new SpriteAtlas());
    atlas->texture_ = std::make_unique<UiTexture>(kAtlasWidth, height, UiTexture::Format::Rgba8);
    // Cairo keeps premultiplied native-endian ARGB words; the UI wants straight RGBA bytes.
    const unsigned char* src = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::vector<std::uint8_t>& dst = atlas->texture_->pixels();
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < kAtlasWidth; ++col) {
            std::uint32_t argb;
            std::memcpy(
                &argb, src + static_cast<std::ptrdiff_t>(row) * stride + static_cast<std::ptrdiff_t>(col) * 4,
                4);
            const std::uint32_t a = argb >> 24;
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
    cairo_destroy(cr);
    cairo_surface_destroy(surface);

    const float w = static_cast<float>(kAtlasWidth), h = static_cast<float>(height);
    for (std::size_t i = 0; i < art.size(); ++i) {
        Sprite sprite;
        sprite.name = art[i].name;
        sprite.texture = atlas->texture_.get();
        sprite.uv = {static_cast<float>(places[i].x) / w, static_cast<float>(places[i].y) / h,
                     static_cast<float>(art[i].width) / w, static_cast<float>(art[i].height) / h};
        sprite.size = {static_cast<float>(art[i].width), static_cast<float>(art[i].height)};
        sprite.border = art[i].border;
        atlas->sprites_.push_back(sprite);
    }
    return atlas;
}

const SpriteAtlas& SpriteAtlas::Default() {
    static const std::unique_ptr<SpriteAtlas> atlas = [] {
        const StartupTimeline::Span span("vector sprites");
        return BuildVectorSprites();
    }();
    return *atlas;
}

const Sprite* SpriteAtlas::Find(std::string_view name) const {
    for (const Sprite& s : sprites_) {
        if (s.name == name) return &s;
    }
    Log::Error("SpriteAtlas: no sprite named '{0}'", std::string(name));
    return nullptr;
}

}  // namespace engine
