/*
 * Paints the game's own UI pictures with Cairo and gathers them, with the engine's sprites, into
 * atlases. Each painter takes a context and a width and height, and places its shapes mostly as
 * fractions of that size; the table in All() ties a sprite name to its painter. Atlas() builds the
 * shared atlas once from those painters, or loads a baked one when Cairo is compiled out, and
 * ScreenAtlas() extends it with the board pictures. The functions at the end turn game values into
 * sprite names, so those strings have to agree with the names in the atlas.
 */
#include "content/ui/GameSprites.h"

#include "content/rider/BoardPictures.h"

#include <memory>

#if ZEDAVAVO_UI_CAIRO
#include <cairo.h>
#include <stb_truetype.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#endif

namespace content {

#if ZEDAVAVO_UI_CAIRO

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Rgb {
    double r, g, b;
};

void Source(cairo_t* cr, Rgb c, double a = 1.0) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, a);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Starts a fresh sub-path so that no line runs in from an earlier shape; the hand and the
    // prize put two of these rectangles into one path. The four arcs go clockwise on screen from
    // the top right corner, and Cairo draws the straight sides between them by itself. Keep r at
    // no more than half the shorter side, or the corners overlap.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
    // Walks twice as many corners as the star has points, outer and inner radius in turn, starting
    // straight up. With 5 points the step is 36 degrees, so the outer tips are 72 degrees apart.
    for (int i = 0; i < points * 2; ++i) {
        const double a = -kPi / 2 + i * kPi / points;
        const double r = i % 2 ? inner : outer;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void VerticalGradient(cairo_t* cr, double h, Rgb top, Rgb bottom) {
    // The gradient spans y from 0 to h of the picture, not of the shape being filled, so a small
    // shape shows just its slice of the colours. This sets the source and leaves the path alone,
    // which lets it serve as the fill step of Outlined.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    // Cairo's context holds its own reference to the pattern, so this one can be released at once.
    cairo_pattern_destroy(p);
}

// The house outline: the current path filled as it is set up by the caller, then a white rim and a soft
// shadow under it. The caller builds the path with `build` so that it can be drawn three times.
template <typename Build, typename Fill>
void Outlined(cairo_t* cr, double rim, Build build, Fill fill) {
    cairo_save(cr);
    // The shadow is the same silhouette moved down by 0.9 of the rim, 6.3 pixels for a rim of 7.
    // The path has to be built after the move, because Cairo fixes points in place as they are
    // added.
    cairo_translate(cr, 0, rim * 0.9);
    build();
    cairo_set_source_rgba(cr, 0.02, 0.02, 0.10, 0.35);
    cairo_set_line_width(cr, rim * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    // The shadow's fill used up the path, so it is built again, now without the offset.
    build();
    cairo_set_source_rgb(cr, 1, 1, 1);
    // A stroke is centred on the path, so twice the rim leaves one rim's width outside the shape.
    // The fill that follows covers the inner half, which is why the stroke comes first.
    cairo_set_line_width(cr, rim * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    // The callback must set the source and nothing more; the path still has to be there for the
    // fill after it.
    fill();
    cairo_fill(cr);
}

// DejaVu Sans Bold, the face of the UI's own text, read once for the lettering's glyph outlines. The outlines
// come from the font file itself, so the pictures do not depend on the machine's font configuration.
const stbtt_fontinfo* BoldFace() {
    // The font info points into these bytes instead of copying them, so they must live as long as
    // the face does.
    static std::vector<unsigned char> data;
    static stbtt_fontinfo face{};
    // Runs once, at the first call, and remembers the outcome: a missing font gives one warning,
    // and every later call returns null without trying the file again.
    static const bool loaded = [] {
        std::ifstream in("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", std::ios::binary);
        data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // An empty buffer, which is what a file that failed to open leaves, skips the offset
        // lookup and counts as a failed load.
        const int offset = data.empty() ? -1 : stbtt_GetFontOffsetForIndex(data.data(), 0);
        if (offset >= 0 && stbtt_InitFont(&face, data.data(), offset) != 0) return true;
        engine::Log::Warning("DejaVu Sans Bold is missing: the stickers and badges lose their lettering");
        return false;
    }();
    return loaded ? &face : nullptr;
}

// The outlines of `text` at the pen position (x, baseline), `scale` pixels per font unit, y down.
void GlyphPath(cairo_t* cr, const stbtt_fontinfo& face, const char* text, double x, double baseline,
               double scale) {
    // Each byte is taken as one code point, so the text has to be plain ASCII. A character with no
    // outline, such as a space, adds no path and just moves the pen.
    for (const char* c = text; *c; ++c) {
        stbtt_vertex* v = nullptr;
        const int count = stbtt_GetCodepointShape(&face, *c, &v);
        const auto at = [&](double fx, double fy) {
            return std::pair{x + fx * scale, baseline - fy * scale};
        };
        for (int i = 0; i < count; ++i) {
            const auto [px, py] = at(v[i].x, v[i].y);
            if (v[i].type == STBTT_vmove) {
                // A move begins the next contour of the glyph, such as the hole of an O, so the
                // previous one is closed first. The last contour has no move after it and is
                // closed below the loop.
                if (i > 0) cairo_close_path(cr);
                cairo_move_to(cr, px, py);
            } else if (v[i].type == STBTT_vline) {
                cairo_line_to(cr, px, py);
            } else if (v[i].type == STBTT_vcurve) {
                // A quadratic segment as the cubic that traces it.
                double sx = 0, sy = 0;
                cairo_get_current_point(cr, &sx, &sy);
                const auto [qx, qy] = at(v[i].cx, v[i].cy);
                // Each control point lies two thirds of the way from an end to the quadratic's
                // control point. On one axis, a start of 0, control of 3 and end of 6 give 2 and
                // 4.
                cairo_curve_to(cr, sx + 2.0 / 3.0 * (qx - sx), sy + 2.0 / 3.0 * (qy - sy),
                               px + 2.0 / 3.0 * (qx - px), py + 2.0 / 3.0 * (qy - py), px, py);
            } else {
                const auto [ax, ay] = at(v[i].cx, v[i].cy);
                const auto [bx, by] = at(v[i].cx1, v[i].cy1);
                cairo_curve_to(cr, ax, ay, bx, by, px, py);
            }
        }
        if (count > 0) cairo_close_path(cr);
        stbtt_FreeShape(&face, v);
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&face, *c, &advance, &bearing);
        // The advance and the kerning against the next character are both in font units, so they
        // are scaled together. The last character has no successor and takes no kerning.
        x += (advance + (c[1] ? stbtt_GetCodepointKernAdvance(&face, c[0], c[1]) : 0)) * scale;
    }
}

// Bold centred text with a dark outline, the stickers' and badges' lettering; `size` is the em size in
// pixels.
void Lettering(cairo_t* cr, const char* text, double cx, double cy, double size, Rgb fill, double outline) {
    const stbtt_fontinfo* face = BoldFace();
    // Without the font the lettering is left out and the rest of the picture is still drawn.
    if (!face) return;
    // Laid out at the origin first, to be measured and then centred. The context's path must be
    // empty here, since anything left in it would count towards the extents.
    GlyphPath(cr, *face, text, 0, 0, stbtt_ScaleForMappingEmToPixels(face, static_cast<float>(size)));
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    // Points already in a path do not follow a later translation, so the path is copied, cleared
    // and appended again under the shift.
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_new_path(cr);
    cairo_save(cr);
    // Centres the visible ink, not the advance widths or the baseline. Ink from x 4 to 104 with cx
    // 160 is shifted by 106 and ends up from 110 to 210.
    cairo_translate(cr, cx - (x1 + x2) / 2, cy - (y1 + y2) / 2);
    cairo_append_path(cr, path);
    cairo_restore(cr);
    cairo_path_destroy(path);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, outline);
    cairo_set_source_rgb(cr, 0.10, 0.06, 0.25);
    // Half of the outline's width falls inside the letters and is covered by the fill, so an
    // outline of 10 shows as 5 pixels.
    cairo_stroke_preserve(cr);
    Source(cr, fill);
    cairo_fill(cr);
}

// ---- worlds: a rounded emblem each, sky over ground, with its landmark ----

void WorldFrame(cairo_t* cr, double w, double h, Rgb top, Rgb bottom) {
    // The insets leave room for the rim and the shadow. At 256 by 256 the emblem ends at y 240,
    // its rim at 247 and the shadow's rim at about 253, still within the picture.
    Outlined(
        cr, 7, [&] { RoundedRect(cr, 10, 8, w - 20, h - 24, 40); },
        [&] { VerticalGradient(cr, h, top, bottom); });
}

void WorldFirst(cairo_t* cr, double w, double h) {
    // Neon city: skyline in front of a magenta sun.
    WorldFrame(cr, w, h, {0.20, 0.08, 0.45}, {0.55, 0.10, 0.60});
    cairo_save(cr);
    // Clips to the same rectangle as WorldFrame, so the scenery cannot paint over the white rim.
    // The two sets of numbers have to change together, here and in the other worlds.
    RoundedRect(cr, 10, 8, w - 20, h - 24, 40);
    cairo_clip(cr);
    cairo_arc(cr, w / 2, h * 0.52, w * 0.24, 0, 2 * kPi);
    VerticalGradient(cr, h, {1.0, 0.85, 0.30}, {1.0, 0.25, 0.55});
    cairo_fill(cr);
    const double base = h * 0.74;
    // Each pair is a tower's left edge as a share of the width and its height above the base line
    // as a share of the height.
    const double towers[][2] = {{0.10, 0.22}, {0.22, 0.34}, {0.36, 0.18}, {0.47, 0.40},
                                {0.60, 0.26}, {0.72, 0.36}, {0.84, 0.20}};
    for (const auto& t : towers) {
        // The extra h carries the tower far below the base line, so the ground is solid under it;
        // the clip cuts off the rest.
        cairo_rectangle(cr, w * t[0], base - h * t[1], w * 0.11, h * t[1] + h);
    }
    cairo_set_source_rgb(cr, 0.08, 0.04, 0.20);
    cairo_fill(cr);
    for (const auto& t : towers) {  // lit windows
        // Rows start 10 pixels below the roof and stop above the base line. At 256 pixels the
        // first tower is about 56 high and gets three rows, at y 143, 159 and 175. Both columns
        // stand 7 pixels in from their wall.
        for (double y = base - h * t[1] + 10; y < base - 6; y += 16) {
            cairo_rectangle(cr, w * t[0] + 7, y, 6, 6);
            cairo_rectangle(cr, w * t[0] + w * 0.11 - 13, y, 6, 6);
        }
    }
    cairo_set_source_rgb(cr, 0.30, 0.95, 1.0);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, base, w, 5);
    cairo_set_source_rgb(cr, 0.30, 0.95, 1.0);
    cairo_fill(cr);
    cairo_restore(cr);
}

void WorldSecond(cairo_t* cr, double w, double h) {
    // Ice: snowy peaks under a cold sky with a star.
    WorldFrame(cr, w, h, {0.35, 0.75, 1.0}, {0.10, 0.35, 0.80});
    cairo_save(cr);
    RoundedRect(cr, 10, 8, w - 20, h - 24, 40);
    cairo_clip(cr);
    StarPath(cr, w * 0.74, h * 0.24, w * 0.08, w * 0.035, 4);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    // Draws one mountain and its snow cap. The cap's outer corners are 32 percent of the way down
    // and 32 percent of the half width out, which puts them exactly on the slopes; the two points
    // between them make the ragged lower edge.
    auto peak = [&](double x, double top, double half, Rgb body) {
        cairo_move_to(cr, x - half, h);
        cairo_line_to(cr, x, top);
        cairo_line_to(cr, x + half, h);
        cairo_close_path(cr);
        Source(cr, body);
        cairo_fill(cr);
        cairo_move_to(cr, x - half * 0.32, top + (h - top) * 0.32);
        cairo_line_to(cr, x, top);
        cairo_line_to(cr, x + half * 0.32, top + (h - top) * 0.32);
        cairo_line_to(cr, x + half * 0.1, top + (h - top) * 0.24);
        cairo_line_to(cr, x - half * 0.1, top + (h - top) * 0.36);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
    };
    peak(w * 0.30, h * 0.30, w * 0.36, {0.20, 0.45, 0.85});
    // Painted second, so this nearer peak covers the foot of the first.
    peak(w * 0.68, h * 0.42, w * 0.34, {0.12, 0.32, 0.70});
    cairo_restore(cr);
}

void WorldThird(cairo_t* cr, double w, double h) {
    // Lava: a volcano with a glowing crater and embers.
    WorldFrame(cr, w, h, {0.35, 0.05, 0.10}, {0.95, 0.35, 0.05});
    cairo_save(cr);
    RoundedRect(cr, 10, 8, w - 20, h - 24, 40);
    cairo_clip(cr);
    cairo_move_to(cr, w * 0.02, h);
    cairo_line_to(cr, w * 0.38, h * 0.40);
    cairo_line_to(cr, w * 0.62, h * 0.40);
    cairo_line_to(cr, w * 0.98, h);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.22, 0.06, 0.08);
    cairo_fill(cr);
    // Starts and ends on the two corners of the crater used above, so the lava fills the whole
    // mouth before it narrows down the slope.
    cairo_move_to(cr, w * 0.38, h * 0.40);  // the lava flow
    cairo_curve_to(cr, w * 0.45, h * 0.55, w * 0.36, h * 0.70, w * 0.42, h);
    cairo_line_to(cr, w * 0.54, h);
    cairo_curve_to(cr, w * 0.50, h * 0.70, w * 0.60, h * 0.55, w * 0.62, h * 0.40);
    cairo_close_path(cr);
    VerticalGradient(cr, h, {1.0, 0.90, 0.30}, {1.0, 0.35, 0.05});
    cairo_fill(cr);
    const double embers[][3] = {{0.50, 0.28, 12}, {0.36, 0.18, 8}, {0.62, 0.14, 10}, {0.70, 0.30, 6}};
    for (const auto& e : embers) cairo_arc(cr, w * e[0], h * e[1], e[2], 0, 2 * kPi);
    cairo_set_source_rgb(cr, 1.0, 0.75, 0.20);
    cairo_fill(cr);
    cairo_restore(cr);
}

// ---- reactions: a comic burst with a word ----

void Sticker(cairo_t* cr, double w, double h, const char* word, Rgb burst, Rgb letters) {
    Outlined(
        cr, 6,
        [&] {
            // The star is built round and squeezed to the picture's proportions: at 320 by 240 its
            // tips reach 147 pixels sideways and 110 up and down. The scale is undone before
            // Outlined strokes the path, so the rim keeps an even width all round.
            cairo_save(cr);
            cairo_translate(cr, w / 2, h / 2);
            cairo_scale(cr, 1.0, h / w);
            StarPath(cr, 0, 0, w * 0.46, w * 0.36, 14);
            cairo_restore(cr);
        },
        [&] { Source(cr, burst); });
    Lettering(cr, word, w / 2, h / 2, h * 0.30, letters, 10);
}

void ReactionWow(cairo_t* cr, double w, double h) {
    Sticker(cr, w, h, "WOW!", {1.0, 0.80, 0.15}, {1.0, 0.30, 0.50});
}
void ReactionCool(cairo_t* cr, double w, double h) {
    Sticker(cr, w, h, "COOL!", {0.30, 0.90, 1.0}, {1, 1, 1});
}
void ReactionBoom(cairo_t* cr, double w, double h) {
    Sticker(cr, w, h, "BOOM!", {1.0, 0.40, 0.15}, {1.0, 0.95, 0.40});
}
void ReactionSuper(cairo_t* cr, double w, double h) {
    Sticker(cr, w, h, "SUPER!", {0.70, 0.40, 1.0}, {1, 1, 1});
}

// ---- the tutorial hand: a pointing hand in skin colour, outlined like the other art ----

void TutorialHand(cairo_t* cr, double w, double h) {
    // The index finger rises from the left edge of the fist; the thumb folds across the front, so it reads
    // as pointing.
    const Rgb skin{1.0, 0.86, 0.74};
    // A sleeve cuff under the wrist, so the shape reads as a hand at a glance.
    Outlined(
        cr, 6, [&] { RoundedRect(cr, w * 0.28, h * 0.80, w * 0.48, h * 0.17, w * 0.05); },
        [&] {
            VerticalGradient(cr, h, {0.25, 0.55, 1.0}, {0.12, 0.32, 0.85});
        });
    // Comes after the cuff, because the fist reaches 84 percent of the height and the cuff begins
    // at 80: the fist has to cover the cuff's upper edge. Finger and fist share one path, so the
    // fill hides the rim lines where they overlap and one silhouette remains.
    Outlined(
        cr, 6,
        [&] {
            RoundedRect(cr, w * 0.24, h * 0.04, w * 0.20, h * 0.58, w * 0.10);
            RoundedRect(cr, w * 0.24, h * 0.40, w * 0.56, h * 0.44, w * 0.16);
        },
        [&] {
            VerticalGradient(cr, h, {1.0, 0.90, 0.80}, {0.96, 0.74, 0.60});
        });
    // The curled fingers' knuckles on the right, and the thumb over the palm.
    cairo_set_source_rgba(cr, 0.72, 0.46, 0.36, 0.9);
    // Outlined leaves its own wide stroke set, so the width is chosen again here; the thumb's
    // contour below uses it too.
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const double y : {0.52, 0.64}) {
        cairo_move_to(cr, w * 0.56, h * y);
        cairo_line_to(cr, w * 0.76, h * y);
    }
    cairo_stroke(cr);
    RoundedRect(cr, w * 0.20, h * 0.62, w * 0.40, h * 0.14, h * 0.07);
    Source(cr, skin);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.72, 0.46, 0.36, 0.9);
    cairo_stroke(cr);
}

// ---- the prize: a gift box with a ribbon ----

void Prize(cairo_t* cr, double w, double h) {
    Outlined(
        cr, 6,
        [&] {
            // The box starts at 42 percent and the lid ends at 46, an overlap that joins the two
            // into one outlined shape.
            RoundedRect(cr, w * 0.16, h * 0.42, w * 0.68, h * 0.48, 12);
            RoundedRect(cr, w * 0.10, h * 0.28, w * 0.80, h * 0.18, 10);
        },
        [&] {
            VerticalGradient(cr, h, {1.0, 0.35, 0.55}, {0.80, 0.10, 0.40});
        });
    cairo_rectangle(cr, w * 0.44, h * 0.28, w * 0.12, h * 0.62);
    cairo_set_source_rgb(cr, 1.0, 0.85, 0.25);
    cairo_fill(cr);
    cairo_set_line_width(cr, 9);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const double side : {-1.0, 1.0}) {  // the bow
        // Each loop leaves the knot and comes back to it, with side mirroring the control points.
        // The move starts a new sub-path, so a single stroke draws both loops.
        cairo_move_to(cr, w / 2, h * 0.27);
        cairo_curve_to(cr, w / 2 + side * w * 0.30, h * 0.02, w / 2 + side * w * 0.34, h * 0.30, w / 2,
                       h * 0.27);
    }
    cairo_stroke(cr);
}

// ---- results ----

void ResultWin(cairo_t* cr, double w, double h) {
    // A golden cup under a star.
    Outlined(
        cr, 7,
        [&] {
            // Traced clockwise from the left end of the rim. Every x on the right has a partner at
            // 1 minus x on the left, for example 0.76 and 0.24, so change them in pairs to keep
            // the cup symmetrical.
            cairo_move_to(cr, w * 0.24, h * 0.22);
            cairo_line_to(cr, w * 0.76, h * 0.22);
            cairo_curve_to(cr, w * 0.76, h * 0.55, w * 0.62, h * 0.62, w * 0.56, h * 0.64);
            cairo_line_to(cr, w * 0.56, h * 0.76);
            cairo_line_to(cr, w * 0.70, h * 0.80);
            cairo_line_to(cr, w * 0.70, h * 0.88);
            cairo_line_to(cr, w * 0.30, h * 0.88);
            cairo_line_to(cr, w * 0.30, h * 0.80);
            cairo_line_to(cr, w * 0.44, h * 0.76);
            cairo_line_to(cr, w * 0.44, h * 0.64);
            cairo_curve_to(cr, w * 0.38, h * 0.62, w * 0.24, h * 0.55, w * 0.24, h * 0.22);
            cairo_close_path(cr);
        },
        [&] {
            VerticalGradient(cr, h, {1.0, 0.92, 0.45}, {0.95, 0.60, 0.08});
        });
    cairo_set_line_width(cr, 12);
    cairo_set_source_rgb(cr, 0.95, 0.62, 0.08);
    for (const double side : {-1.0, 1.0}) {  // the handles
        cairo_arc(cr, w / 2 + side * w * 0.28, h * 0.34, w * 0.09, 0, 2 * kPi);
        // Stroked inside the loop because Cairo links an arc to the current point with a line; the
        // stroke empties the path before the second handle.
        cairo_stroke(cr);
    }
    StarPath(cr, w / 2, h * 0.38, w * 0.11, w * 0.05, 5);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
}

void ResultLose(cairo_t* cr, double w, double h) {
    // A cracked red shield with a cross.
    Outlined(
        cr, 7,
        [&] {
            // Begins at the top middle and goes clockwise, the left half repeating the right with
            // x mirrored about 0.50.
            cairo_move_to(cr, w * 0.50, h * 0.10);
            cairo_curve_to(cr, w * 0.66, h * 0.18, w * 0.80, h * 0.18, w * 0.84, h * 0.18);
            cairo_curve_to(cr, w * 0.84, h * 0.58, w * 0.70, h * 0.78, w * 0.50, h * 0.90);
            cairo_curve_to(cr, w * 0.30, h * 0.78, w * 0.16, h * 0.58, w * 0.16, h * 0.18);
            cairo_curve_to(cr, w * 0.20, h * 0.18, w * 0.34, h * 0.18, w * 0.50, h * 0.10);
            cairo_close_path(cr);
        },
        [&] {
            VerticalGradient(cr, h, {1.0, 0.40, 0.40}, {0.70, 0.08, 0.15});
        });
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, w * 0.09);
    cairo_move_to(cr, w * 0.36, h * 0.34);
    cairo_line_to(cr, w * 0.64, h * 0.62);
    cairo_move_to(cr, w * 0.64, h * 0.34);
    cairo_line_to(cr, w * 0.36, h * 0.62);
    cairo_stroke(cr);
}

// ---- badges and icons (white, tinted by the image) ----

void BadgeNew(cairo_t* cr, double w, double h) {
    Outlined(
        cr, 5, [&] { StarPath(cr, w / 2, h / 2, w * 0.44, w * 0.36, 12); },
        [&] { cairo_set_source_rgb(cr, 0.95, 0.18, 0.30); });
    Lettering(cr, "NEW", w / 2, h / 2, h * 0.26, {1, 1, 1}, 4);
}

void MusicIcon(cairo_t* cr, double w, double h) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_arc(cr, w * 0.30, h * 0.74, w * 0.13, 0, 2 * kPi);
    cairo_arc(cr, w * 0.72, h * 0.64, w * 0.13, 0, 2 * kPi);
    cairo_fill(cr);
    // An open line up one stem, along the top and down the other. The filled shape after it
    // thickens the top into a beam that hangs 14 percent of the height below both ends.
    cairo_move_to(cr, w * 0.36, h * 0.74);
    cairo_line_to(cr, w * 0.36, h * 0.24);
    cairo_line_to(cr, w * 0.84, h * 0.14);
    cairo_line_to(cr, w * 0.84, h * 0.64);
    cairo_set_line_width(cr, w * 0.08);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_move_to(cr, w * 0.36, h * 0.24);
    cairo_line_to(cr, w * 0.84, h * 0.14);
    cairo_line_to(cr, w * 0.84, h * 0.28);
    cairo_line_to(cr, w * 0.36, h * 0.38);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void SoundIcon(cairo_t* cr, double w, double h) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_move_to(cr, w * 0.12, h * 0.38);
    cairo_line_to(cr, w * 0.30, h * 0.38);
    cairo_line_to(cr, w * 0.52, h * 0.18);
    cairo_line_to(cr, w * 0.52, h * 0.82);
    cairo_line_to(cr, w * 0.30, h * 0.62);
    cairo_line_to(cr, w * 0.12, h * 0.62);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_set_line_width(cr, w * 0.07);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Two sound waves centred on the speaker's mouth, each reaching 0.8 radians, about 46 degrees,
    // above and below the horizontal. They are stroked one at a time so that no line joins them.
    for (const double r : {0.16, 0.30}) {
        cairo_arc(cr, w * 0.52, h * 0.5, w * r, -0.8, 0.8);
        cairo_stroke(cr);
    }
}

void VibrationIcon(cairo_t* cr, double w, double h) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, w * 0.07);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    RoundedRect(cr, w * 0.34, h * 0.14, w * 0.32, h * 0.72, w * 0.07);
    cairo_stroke(cr);
    cairo_arc(cr, w * 0.5, h * 0.74, w * 0.04, 0, 2 * kPi);
    cairo_fill(cr);
    for (const double side : {-1.0, 1.0}) {  // the buzz
        // The zigzags start 30 percent of the width from the middle, clear of the phone's edge at
        // 16 percent, and side turns their kinks outwards on both sides.
        const double x = w / 2 + side * w * 0.30;
        cairo_move_to(cr, x, h * 0.32);
        cairo_line_to(cr, x + side * w * 0.06, h * 0.42);
        cairo_line_to(cr, x, h * 0.52);
        cairo_line_to(cr, x + side * w * 0.06, h * 0.62);
    }
    cairo_stroke(cr);
}

void CloseIcon(cairo_t* cr, double w, double h) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, w * 0.15);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, w * 0.26, h * 0.26);
    cairo_line_to(cr, w * 0.74, h * 0.74);
    cairo_move_to(cr, w * 0.74, h * 0.26);
    cairo_line_to(cr, w * 0.26, h * 0.74);
    cairo_stroke(cr);
}

// A soft round glow (the result panel's rays behind its picture, the selected cell's halo).
void Glow(cairo_t* cr, double w, double h) {
    // The radius is half the width, so the glow is a full circle on a square picture. Paint covers
    // the whole surface, and the last stop's zero alpha carries on past the radius, which leaves
    // the corners transparent.
    cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, w / 2);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

void Rays(cairo_t* cr, double w, double h) {
    cairo_translate(cr, w / 2, h / 2);
    for (int i = 0; i < 12; ++i) {
        // Twelve wedges, 30 degrees apart and 0.22 radians or about 13 degrees wide, so the gaps
        // are a little wider than the rays.
        const double a = i * kPi / 6;
        cairo_move_to(cr, 0, 0);
        cairo_arc(cr, 0, 0, w / 2, a - 0.11, a + 0.11);
        cairo_close_path(cr);
    }
    // Fades to nothing at the same radius where the wedges end, so their outer arcs leave no hard
    // edge.
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, w / 2);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.8);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

}  // namespace

const std::vector<engine::VectorSprite>& GameSprites::All() {
    // The name is the key by which the rest of the UI asks for a picture. A renamed row must also
    // be renamed in WorldSprite, Reactions or the panel code that spells it out.
    static const std::vector<engine::VectorSprite> sprites = {
        {"world_first", 256, 256, {0, 0, 0, 0}, WorldFirst},
        {"world_second", 256, 256, {0, 0, 0, 0}, WorldSecond},
        {"world_third", 256, 256, {0, 0, 0, 0}, WorldThird},
        {"reaction_wow", 320, 240, {0, 0, 0, 0}, ReactionWow},
        {"reaction_cool", 320, 240, {0, 0, 0, 0}, ReactionCool},
        {"reaction_boom", 320, 240, {0, 0, 0, 0}, ReactionBoom},
        {"reaction_super", 320, 240, {0, 0, 0, 0}, ReactionSuper},
        {"tutorial_hand", 192, 192, {0, 0, 0, 0}, TutorialHand},
        {"prize", 160, 160, {0, 0, 0, 0}, Prize},
        {"result_win", 256, 256, {0, 0, 0, 0}, ResultWin},
        {"result_lose", 256, 256, {0, 0, 0, 0}, ResultLose},
        {"badge_new", 112, 112, {0, 0, 0, 0}, BadgeNew},
        {"music", 128, 128, {0, 0, 0, 0}, MusicIcon},
        {"sound", 128, 128, {0, 0, 0, 0}, SoundIcon},
        {"vibration", 128, 128, {0, 0, 0, 0}, VibrationIcon},
        {"close", 96, 96, {0, 0, 0, 0}, CloseIcon},
        {"glow", 128, 128, {0, 0, 0, 0}, Glow},
        {"rays", 256, 256, {0, 0, 0, 0}, Rays},
    };
    return sprites;
}

#endif

std::unique_ptr<engine::SpriteAtlas> GameSprites::ScreenAtlas(engine::RenderDevice& device) {
    // Each call renders the board pictures again and hands the caller an atlas of its own; the
    // shared one is passed in as the base and stays in use.
    return engine::SpriteAtlas::Extend(Atlas(), RenderBoardPictures(device));
}

const engine::SpriteAtlas& GameSprites::Atlas() {
#if ZEDAVAVO_UI_CAIRO
    // Built at the first call and kept until the program ends, so the returned reference can be
    // held. The engine's sprites go in first and the game's after them.
    static const std::unique_ptr<engine::SpriteAtlas> atlas = [] {
        std::vector<engine::VectorSprite> art = engine::VectorSprites::All();
        art.insert(art.end(), All().begin(), All().end());
        return engine::SpriteAtlas::Build(art, 1024);
    }();
#else
    static const std::unique_ptr<engine::SpriteAtlas> atlas = engine::SpriteAtlas::LoadBaked("game");
#endif
    return *atlas;
}

std::string GameSprites::WorldSprite(game::World world) {
    switch (world) {
        case game::World::Second:
            return "world_second";
        case game::World::Third:
            return "world_third";
        // The first world and any value without a case of its own share this picture.
        default:
            return "world_first";
    }
}

std::string GameSprites::BoardSprite(game::BoardType board) {
    static const char* const names[] = {"board_first", "board_second", "board_third", "board_fourth",
                                        "board_fifth"};
    // The enum's value is the index, so it must lie between 0 and 4 and the names must stay in the
    // enum's order.
    return names[static_cast<int>(board)];
}

const std::array<std::string, 4>& GameSprites::Reactions() {
    // The order matters to the game panel, which fills its reaction list from this array and shows
    // the first entry to begin with.
    static const std::array<std::string, 4> names = {"reaction_wow", "reaction_cool", "reaction_boom",
                                                     "reaction_super"};
    return names;
}

}  // namespace content
