/*
 * Builds a TrueType file in memory and returns its bytes. Each table is filled in its own buffer
 * through two big-endian writers; then a header and a table directory are written, followed by the
 * tables themselves. The tables depend on one another: the glyph count in maxp and the metric
 * count in hhea must agree with the entries in loca and hmtx, and loca is written after glyf
 * because it holds its size.
 */
#pragma once
// The smallest TrueType font the font reader takes: one glyph, '?', a rectangle `width` × `height` font
// units at `unitsPerEm` units per em (48 pixels per em in the atlas: at 1,000, 1,000 units are 48 pixels).

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

inline std::vector<unsigned char> TinyFont(int width, int height, int unitsPerEm = 1000) {
    using Bytes = std::vector<unsigned char>;
    // Keeps the low 16 bits, high byte first, so a negative value comes out in two's complement:
    // -200 becomes FF 38.
    const auto u16 = [](Bytes& b, int v) {
        b.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
        b.push_back(static_cast<unsigned char>(v & 0xFF));
    };
    const auto u32 = [&u16](Bytes& b, std::uint32_t v) {
        u16(b, static_cast<int>(v >> 16));
        u16(b, static_cast<int>(v & 0xFFFF));
    };
    Bytes head;
    u32(head, 0x00010000), u32(head, 0x00010000), u32(head, 0), u32(head, 0x5F0F3CF5);
    u16(head, 0), u16(head, unitsPerEm);       // flags, units per em
    for (int i = 0; i < 4; ++i) u32(head, 0);  // created, modified
    u16(head, 0), u16(head, 0), u16(head, width), u16(head, height);
    u16(head, 0), u16(head, 8), u16(head, 2), u16(head, 0), u16(head, 0);  // short offsets in loca
    Bytes hhea;
    u32(hhea, 0x00010000), u16(hhea, 800), u16(hhea, -200 & 0xFFFF), u16(hhea, 0), u16(hhea, width);
    u16(hhea, 0), u16(hhea, 0), u16(hhea, width), u16(hhea, 1), u16(hhea, 0), u16(hhea, 0);
    for (int i = 0; i < 5; ++i) u16(hhea, 0);
    u16(hhea, 2);  // horizontal metrics
    Bytes maxp;
    u32(maxp, 0x00010000), u16(maxp, 2), u16(maxp, 4), u16(maxp, 1);  // glyphs, points, contours
    u16(maxp, 0), u16(maxp, 0), u16(maxp, 2);                         // no composites, two zones
    for (int i = 0; i < 8; ++i) u16(maxp, 0);
    Bytes hmtx;
    u16(hmtx, 500), u16(hmtx, 0), u16(hmtx, width), u16(hmtx, 0);
    Bytes cmap;  // format 4: '?' to glyph 1
    u16(cmap, 0), u16(cmap, 1), u16(cmap, 3), u16(cmap, 1), u32(cmap, 12);
    u16(cmap, 4), u16(cmap, 32), u16(cmap, 0), u16(cmap, 4), u16(cmap, 4), u16(cmap, 1), u16(cmap, 0);
    u16(cmap, '?'), u16(cmap, 0xFFFF), u16(cmap, 0), u16(cmap, '?'), u16(cmap, 0xFFFF);
    // The delta is added modulo 65536: '?' is 63, and 63 + 65474 wraps to glyph 1. The closing
    // 0xFFFF segment wraps to glyph 0.
    u16(cmap, (1 - '?') & 0xFFFF), u16(cmap, 1), u16(cmap, 0), u16(cmap, 0);
    Bytes glyf;  // glyph 0 is empty; glyph 1 the rectangle, one contour of four on-curve points
    u16(glyf, 1), u16(glyf, 0), u16(glyf, 0), u16(glyf, width), u16(glyf, height);
    u16(glyf, 3), u16(glyf, 0);
    for (int i = 0; i < 4; ++i) glyf.push_back(0x01);
    // Each point is stored as a step from the one before, giving (0, 0), (width, 0), (width,
    // height), (0, height).
    for (int dx : {0, width, 0, -width}) u16(glyf, dx & 0xFFFF);
    for (int dy : {0, 0, height, 0}) u16(glyf, dy & 0xFFFF);
    Bytes loca;
    // Short offsets count in units of two bytes: glyph 0 runs from 0 to 0, hence empty, and glyph
    // 1 from 0 to 17, as glyf is 34 bytes.
    u16(loca, 0), u16(loca, 0), u16(loca, static_cast<int>(glyf.size() / 2));
    Bytes name;
    u16(name, 0), u16(name, 0), u16(name, 6);
    Bytes post;
    u32(post, 0x00030000);
    for (int i = 0; i < 7; ++i) u32(post, 0);

    const std::vector<std::pair<std::string, Bytes>> tables = {
        {"cmap", cmap}, {"glyf", glyf}, {"head", head}, {"hhea", hhea}, {"hmtx", hmtx},
        {"loca", loca}, {"maxp", maxp}, {"name", name}, {"post", post}};
    Bytes font;
    u32(font, 0x00010000), u16(font, static_cast<int>(tables.size())), u16(font, 128), u16(font, 3);
    u16(font, static_cast<int>(tables.size()) * 16 - 128);
    // The first table follows the 12-byte header and nine 16-byte entries, at 156. Each size is
    // rounded up to four, so glyf's 34 bytes take 36.
    std::uint32_t offset = 12 + 16 * static_cast<std::uint32_t>(tables.size());
    for (const auto& [tag, table] : tables) {
        font.insert(font.end(), tag.begin(), tag.end());
        u32(font, 0), u32(font, offset), u32(font, static_cast<std::uint32_t>(table.size()));
        offset += (static_cast<std::uint32_t>(table.size()) + 3) & ~3u;
    }
    // Same order and padding as above, or the offsets in the directory would point at the wrong
    // bytes.
    for (const auto& [tag, table] : tables) {
        font.insert(font.end(), table.begin(), table.end());
        while (font.size() % 4) font.push_back(0);
    }
    return font;
}

}  // namespace testing_support
