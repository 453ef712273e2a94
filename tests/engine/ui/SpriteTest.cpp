/*
 * Checks the built-in sprite atlas and the PNG loader. The atlas test reads RGBA pixels through
 * each sprite's uv rectangle to see that shapes are drawn, and compares the rectangles in pairs
 * for overlap. The loader tests pass in files and hand-built byte strings and expect either a
 * texture or null with a logged reason. Refusals show up in the log, so a LogCapture has to exist
 * before the call that is meant to fail.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <stb_image_write.h>

#include "engine/core/Log.h"
#include "engine/ui/ImageLoader.h"
#include "engine/ui/SpriteAtlas.h"

using engine::SpriteAtlas;

namespace {

// The straight RGBA pixel of a sprite at a fraction of its size (0,0 = top-left).
const std::uint8_t* PixelAt(const engine::Sprite& s, float fx, float fy) {
    const engine::Texture& t = *s.texture;
    // The uv rectangle is in fractions of the texture: with uv.x 0.25, uv.width 0.125, fx 0.5 and
    // a width of 1024, the column is 0.3125 * 1024 = 320. Keep fx and fy below 1, since 1 lands
    // just past the sprite.
    const int x = static_cast<int>((s.uv.x + s.uv.width * fx) * static_cast<float>(t.width()));
    const int y = static_cast<int>((s.uv.y + s.uv.height * fy) * static_cast<float>(t.height()));
    // Four bytes per pixel: column 3 of row 2 in a texture 10 wide starts at byte 92. The pointer
    // refers to the texture's own pixels and must not outlive them.
    return &t.pixels()[static_cast<std::size_t>((y * t.width() + x) * 4)];
}

}  // namespace

TEST(SpriteAtlas, DrawsEveryUiSpriteIntoOneTexture) {
    const SpriteAtlas& atlas = SpriteAtlas::Default();
    for (const char* name :
         {"panel", "panel_frame", "button", "bar", "circle", "coin", "gear", "hand", "lock", "check", "star",
          "arrow_left", "arrow_right", "arrow_up", "arrow_down"}) {
        const engine::Sprite* s = atlas.Find(name);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_EQ(s->texture.get(), &atlas.texture()) << name;
        // Something is drawn in the middle of every sprite but the frame and the rim of the coin.
        int opaque = 0;
        // Takes about 19 samples along the middle row and counts those with alpha above 200; at
        // least three must be that opaque.
        for (float f = 0.05f; f < 1.0f; f += 0.05f) opaque += PixelAt(*s, f, 0.5f)[3] > 200;
        EXPECT_GT(opaque, 2) << name;
    }
    // Panels are white, rounded (transparent corner) and sliceable; the coin has its own gold.
    const engine::Sprite& panel = *atlas.Find("panel");
    EXPECT_TRUE(panel.hasBorder());
    EXPECT_EQ(PixelAt(panel, 0.01f, 0.01f)[3], 0);
    const std::uint8_t* centre = PixelAt(panel, 0.5f, 0.5f);
    EXPECT_EQ(centre[0], 255);
    EXPECT_EQ(centre[3], 255);
    const std::uint8_t* gold = PixelAt(*atlas.Find("coin"), 0.5f, 0.2f);
    EXPECT_GT(gold[0], 200);
    EXPECT_LT(gold[2], 150);
    // Sprites do not overlap.
    const auto& all = atlas.sprites();
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            // Neighbours that merely share an edge meet in a width or height of 0, which passes.
            const engine::Rect o = all[i].uv.Intersect(all[j].uv);
            EXPECT_TRUE(o.width <= 0 || o.height <= 0) << all[i].name << " / " << all[j].name;
        }
    }
    engine::LogCapture log;
    EXPECT_EQ(atlas.Find("nothing"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "nothing"));
}

TEST(ImageLoader, ReadsPngFilesAndRefusesDamagedOnes) {
    const auto dir = std::filesystem::temp_directory_path() / "zedavavo-image-loader";
    std::filesystem::create_directories(dir);
    const std::string good = (dir / "two.png").string();
    // An opaque red pixel and a half-transparent blue one. Were colours multiplied by alpha on
    // loading, the blue 255 would drop to about 128 and the byte comparison below would fail.
    const std::uint8_t rgba[8] = {255, 0, 0, 255, 0, 0, 255, 128};
    ASSERT_NE(stbi_write_png(good.c_str(), 2, 1, 4, rgba, 8), 0);
    const auto texture = engine::ImageLoader::LoadFile(good);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 2);
    EXPECT_EQ(texture->height(), 1);
    EXPECT_EQ(texture->pixels(), std::vector<std::uint8_t>(rgba, rgba + 8));
    const engine::Sprite sprite = engine::ImageLoader::WholeSprite(texture, "two");
    EXPECT_EQ(sprite.size, engine::Vector2(2, 1));

    const std::string bad = (dir / "bad.png").string();
    // Begins with the first four bytes of the PNG signature and then goes wrong.
    std::ofstream(bad, std::ios::binary) << "\x89PNG not really";
    engine::LogCapture log;
    EXPECT_EQ(engine::ImageLoader::LoadFile(bad), nullptr);
    EXPECT_EQ(engine::ImageLoader::LoadFile((dir / "missing.png").string()), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "bad.png"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "missing.png"));
    std::filesystem::remove_all(dir);
}

TEST(ImageLoader, RefusesOtherFormatsEmptyImagesAndHugeHeadersBeforeDecoding) {
    // A PNG signature and IHDR chunk for the given size (CRC and pixel data left out: never reached).
    const auto pngHeader = [](std::uint32_t width, std::uint32_t height) {
        // The length of 16 is needed because the literal holds zero bytes, at which a plain C
        // string would end: 8 of signature, 4 of chunk length (13) and 4 of chunk type.
        std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
        for (std::uint32_t v : {width, height})
            for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>(v >> shift));
        bytes += std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0');
        return bytes;
    };
    // A 39-byte uncompressed TGA claiming 61,456 × 4,328 pixels.
    std::string tga(18, '\0');
    tga[2] = 2;
    // TGA sizes are little-endian: 10 F0 reads as 0xF010 = 61456, and E8 10 as 0x10E8 = 4328.
    tga[12] = static_cast<char>(0x10), tga[13] = static_cast<char>(0xF0);
    tga[14] = static_cast<char>(0xE8), tga[15] = static_cast<char>(0x10);
    tga[16] = 32;
    tga += std::string(21, '\x7f');
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"two bytes", "\xff\xd8", "is not a PNG file"},
        {"a JPEG", std::string("\xff\xd8\xff\xe0\0\x10JFIF\0", 11) + std::string(40, '\0'),
         "is not a PNG file"},
        {"a TGA", tga, "is not a PNG file"},
        {"no pixels", pngHeader(0, 16), "is 0 × 16 pixels"},
        {"too wide", pngHeader(61456, 4328), "is 61456 × 4328 pixels"},
        {"too tall", pngHeader(1, engine::ImageLoader::kMaxSide + 1), "must be 1 to 8192 pixels"},
        {"a header and nothing more", pngHeader(4, 4), "cannot decode"},
        {"a chunk longer than the file", pngHeader(4, 4) + std::string("\x7f\xff\xff\xf0IDATx", 9),
         "a chunk claims more bytes than the file holds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case, so a reason logged by an earlier one cannot count here.
        engine::LogCapture log;
        const auto* bytes = reinterpret_cast<const unsigned char*>(c.bytes.data());
        EXPECT_EQ(engine::ImageLoader::LoadMemory(bytes, c.bytes.size(), "image"), nullptr);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.reason));
    }
}
