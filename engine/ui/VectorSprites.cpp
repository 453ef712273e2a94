/*
 * Draws the UI shapes as Cairo paths and lists them in one table that pairs a name, a size and
 * nine-slice borders with a draw function. A caller picks an entry from the table and runs its
 * function on a Cairo context with the width and height to fill. RoundedRect and StarPath only add
 * a path, and the shape that calls them chooses the colour and fills or strokes it. Shapes that
 * move the origin do so between cairo_save and cairo_restore, while Hand, Lock and Check leave
 * their line settings or fill rule set on the context.
 */
#include "engine/ui/VectorSprites.h"

#include <cairo.h>

#include <cmath>

namespace engine {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Adds the four corner arcs clockwise from the top right, and Cairo joins each arc to the next
// with a straight edge. The new sub-path keeps the first arc from being joined to an earlier
// current point. The radius must be no more than half the shorter side, or the arcs overlap.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

// A five-pointed star around the origin, point up.
void StarPath(cairo_t* cr, double outer, double inner) {
    for (int i = 0; i < 10; ++i) {
        // Cairo's y axis points down, so -90° is the top. Each step is 36°: point 0 is an outer
        // tip at -90°, point 1 an inner notch at -54°, point 2 the next tip at -18°.
        const double a = -kPi / 2 + i * kPi / 5;
        const double r = i % 2 ? inner : outer;
        if (i == 0)
            cairo_move_to(cr, r * std::cos(a), r * std::sin(a));
        else
            cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
    }
    cairo_close_path(cr);
}

void Panel(cairo_t* cr, double w, double h) {
    // At 64 pixels the rectangle runs from 1 to 63 and its corners end at 1 + 22 = 23, inside the
    // 24-pixel border, so nine-slice stretching touches straight edges and not the curves.
    RoundedRect(cr, 1, 1, w - 2, h - 2, 22);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_fill(cr);
}

void PanelFrame(cairo_t* cr, double w, double h) {
    // The stroke is centred on the path, so a 6-pixel line on an inset of 4 covers pixels 1 to 7
    // and stays within the image. The corners end at 24, inside the 26-pixel border.
    RoundedRect(cr, 4, 4, w - 8, h - 8, 20);
    cairo_set_line_width(cr, 6);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_stroke(cr);
}

// A raised button: a darker lip under a lighter face, so a tint keeps the depth.
void Button(cairo_t* cr, double w, double h) {
    // At 96 pixels the lip spans y 6 to 94 and the face y 2 to 86, which leaves 8 pixels of lip
    // showing below. The bottom border is larger than the others because the face's lower corners
    // start 34 pixels above the image's bottom edge.
    RoundedRect(cr, 2, 6, w - 4, h - 8, 24);
    cairo_set_source_rgba(cr, 0.62, 0.62, 0.62, 1);
    cairo_fill(cr);
    RoundedRect(cr, 2, 2, w - 4, h - 12, 24);
    cairo_pattern_t* face = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgba(face, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(face, 1, 0.86, 0.86, 0.86, 1);
    cairo_set_source(cr, face);
    cairo_fill(cr);
    // The context holds its own reference to the pattern once it is the source, so this releases
    // just the one made here.
    cairo_pattern_destroy(face);
}

void Bar(cairo_t* cr, double w, double h) {
    // The radius is half the bar's height, which makes the ends semicircles. At 64×32 it is 15, so
    // the ends stop at x = 16, exactly the side border.
    RoundedRect(cr, 1, 1, w - 2, h - 2, (h - 2) / 2);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_fill(cr);
}

void Circle(cairo_t* cr, double w, double h) {
    cairo_arc(cr, w / 2, h / 2, w / 2 - 2, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_fill(cr);
}

void Coin(cairo_t* cr, double w, double) {
    // The height is ignored, so the coin needs a square image. At 128 pixels the centre is 64 and
    // the radius 60.
    const double c = w / 2, r = w / 2 - 4;
    cairo_arc(cr, c, c, r, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 0.80, 0.52, 0.05);
    cairo_fill(cr);
    // The face is smaller and lifted by 3 pixels over the darker disc. With a radius of 60 the rim
    // shows 3 pixels at the top and 9 at the bottom, which reads as thickness.
    cairo_arc(cr, c, c - 3, r - 6, 0, 2 * kPi);
    // The light centre sits up and to the left of the middle by a third of the radius, giving a
    // highlight on that side.
    cairo_pattern_t* face = cairo_pattern_create_radial(c - r / 3, c - r / 3, 2, c, c, r);
    cairo_pattern_add_color_stop_rgb(face, 0, 1.0, 0.93, 0.55);
    cairo_pattern_add_color_stop_rgb(face, 1, 0.98, 0.72, 0.12);
    cairo_set_source(cr, face);
    cairo_fill(cr);
    cairo_pattern_destroy(face);
    // An embossed star in the middle.
    cairo_save(cr);
    // StarPath draws around the origin, so the origin moves to the centre of the lifted face and
    // not to that of the disc.
    cairo_translate(cr, c, c - 3);
    StarPath(cr, r * 0.5, r * 0.22);
    cairo_set_source_rgb(cr, 0.85, 0.55, 0.05);
    cairo_fill(cr);
    cairo_restore(cr);
}

void Gear(cairo_t* cr, double w, double) {
    const double c = w / 2;
    const int teeth = 8;
    cairo_save(cr);
    cairo_translate(cr, c, c);
    // Four points make one tooth: two on the outer radius, then two on the inner one. With 8 teeth
    // that is 32 points, 11.25° apart.
    for (int i = 0; i < teeth * 4; ++i) {
        const double a = i * 2 * kPi / (teeth * 4);
        const double r = (i % 4 < 2) ? w * 0.46 : w * 0.36;
        if (i == 0)
            cairo_move_to(cr, r * std::cos(a), r * std::sin(a));
        else
            cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
    }
    cairo_close_path(cr);
    // Without a new sub-path a line would join the outline to the start of the hole's arc.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 0, 0, w * 0.15, 2 * kPi, 0);  // the hole
    // A point in the hole lies inside both outlines, an even count, so this rule leaves it
    // transparent.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The finger, fist and thumb overlap in the same opaque white, so they merge into one silhouette
// without seams.
void Hand(cairo_t* cr, double w, double h) {
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The index finger pointing up, the fist below it.
    cairo_set_line_width(cr, w * 0.16);
    cairo_move_to(cr, w * 0.42, h * 0.14);
    cairo_line_to(cr, w * 0.42, h * 0.55);
    cairo_stroke(cr);
    RoundedRect(cr, w * 0.30, h * 0.45, w * 0.50, h * 0.44, w * 0.14);
    cairo_fill(cr);
    cairo_set_line_width(cr, w * 0.12);
    cairo_move_to(cr, w * 0.30, h * 0.62);
    cairo_line_to(cr, w * 0.18, h * 0.50);  // the thumb
    cairo_stroke(cr);
}

void Lock(cairo_t* cr, double w, double h) {
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_set_line_width(cr, w * 0.11);
    // With y pointing down, the angles from 180° to 360° pass over the top. The arc ends on the
    // right, where the next line continues it as a leg; the left leg is a separate line. Both legs
    // reach 0.48 of the height, just below the body's top at 0.46, so no gap shows.
    cairo_arc(cr, w / 2, h * 0.40, w * 0.22, kPi, 2 * kPi);  // the shackle
    cairo_line_to(cr, w * 0.72, h * 0.48);
    cairo_move_to(cr, w * 0.28, h * 0.40);
    cairo_line_to(cr, w * 0.28, h * 0.48);
    cairo_stroke(cr);
    RoundedRect(cr, w * 0.16, h * 0.46, w * 0.68, h * 0.44, w * 0.08);
    cairo_arc(cr, w / 2, h * 0.64, w * 0.07, 0, 2 * kPi);  // the keyhole, cut out
    // Both outlines run clockwise, so Cairo's default winding rule would fill the keyhole;
    // even-odd leaves it open.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cr);
}

void Check(cairo_t* cr, double w, double h) {
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_set_line_width(cr, w * 0.16);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, w * 0.18, h * 0.52);
    cairo_line_to(cr, w * 0.42, h * 0.76);
    // Both strokes of the mark belong to one path, so the elbow gets a round join.
    cairo_line_to(cr, w * 0.84, h * 0.26);
    cairo_stroke(cr);
}

void Star(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    // A star's lower tips reach down only about 0.81 of its outer radius, so the centre sits below
    // the middle to balance the margins: about 0.07 of the height above and 0.10 below, before the
    // outline.
    cairo_translate(cr, w / 2, h * 0.53);
    StarPath(cr, w * 0.46, w * 0.19);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, w * 0.05);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    // Filling normally clears the path; preserving it lets the stroke follow the same outline and
    // round the tips.
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// An arrow pointing right, turned by `quarterTurns` × 90° clockwise.
void Arrow(cairo_t* cr, double w, double h, int quarterTurns) {
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, quarterTurns * kPi / 2);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_set_line_width(cr, w * 0.14);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, -w * 0.32, 0);
    // The shaft stops short of the tip at 0.32, so its round cap stays beneath the arrow head.
    cairo_line_to(cr, w * 0.30, 0);
    cairo_move_to(cr, w * 0.06, -h * 0.26);
    cairo_line_to(cr, w * 0.32, 0);
    cairo_line_to(cr, w * 0.06, h * 0.26);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace

// The table is built on the first call and kept until the program ends, so the returned reference
// stays valid. The draw pointer has no room for a turn count, so each arrow entry is a lambda
// without captures that fixes it: 0 is right, 1 down, 2 left and 3 up.
const std::vector<VectorSprite>& VectorSprites::All() {
    static const std::vector<VectorSprite> sprites = {
        {"panel", 64, 64, {24, 24, 24, 24}, Panel},
        {"panel_frame", 64, 64, {26, 26, 26, 26}, PanelFrame},
        {"button", 96, 96, {32, 36, 32, 32}, Button},
        {"bar", 64, 32, {16, 15, 16, 15}, Bar},
        {"circle", 128, 128, {0, 0, 0, 0}, Circle},
        {"coin", 128, 128, {0, 0, 0, 0}, Coin},
        {"gear", 128, 128, {0, 0, 0, 0}, Gear},
        {"hand", 128, 128, {0, 0, 0, 0}, Hand},
        {"lock", 128, 128, {0, 0, 0, 0}, Lock},
        {"check", 128, 128, {0, 0, 0, 0}, Check},
        {"star", 128, 128, {0, 0, 0, 0}, Star},
        {"arrow_right", 128, 128, {0, 0, 0, 0}, [](cairo_t* cr, double w, double h) { Arrow(cr, w, h, 0); }},
        {"arrow_down", 128, 128, {0, 0, 0, 0}, [](cairo_t* cr, double w, double h) { Arrow(cr, w, h, 1); }},
        {"arrow_left", 128, 128, {0, 0, 0, 0}, [](cairo_t* cr, double w, double h) { Arrow(cr, w, h, 2); }},
        {"arrow_up", 128, 128, {0, 0, 0, 0}, [](cairo_t* cr, double w, double h) { Arrow(cr, w, h, 3); }},
    };
    return sprites;
}

}  // namespace engine
