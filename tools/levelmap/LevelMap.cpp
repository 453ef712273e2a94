/*
 * Draws a level's tube unrolled onto an in-memory Cairo image and saves it as PNG. Write sizes the
 * picture from the finish depth, then paints from back to front: tube colours, scales, level
 * contents, the safe line and last the ridden path, so later layers cover earlier ones. Painter
 * turns depth and angle into pixels and draws on Write's context. Colour is state kept in that
 * context, so it must be set before the shape it is meant for.
 */
#include "tools/levelmap/LevelMap.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/levelgen/LevelWriter.h"
#include "tools/levelgen/ObstacleArcs.h"

namespace levelmap {

namespace {

constexpr double kHeader = 40.0;  // the title and the angle scale above the columns
constexpr double kGutter = 44.0;  // between columns, holding the depth labels
// At the present scales a column is 360 pixels wide and 900 tall; with its gutter, the next one
// starts 404 pixels further right.
constexpr double kColumnWidth = 360.0 * LevelMap::kPixelsPerDegree;
constexpr double kColumnHeight = LevelMap::kColumnDepth * LevelMap::kPixelsPerUnit;
// Things thinner than this along the tube are drawn this thick, so they show.
constexpr double kMinThickness = 4.0;

struct Rgb {
    double r, g, b;
};

// Every shape finds its place through Column, X and Y, so the layout is changed there. The column
// count must be the one the picture was sized for, and at least 1, or the clamp in Column has no
// valid range.
class Painter {
  public:
    Painter(cairo_t* cr, int columns) : cr_(cr), columns_(columns) {}

    // Where a depth and angle land: which column, and the point in the picture.
    double X(int column, float angle) const {
        // The half turn puts angle 0 in mid-column: in column 0 it lands at 44 + 180 = 224, and
        // -180 at the left edge, 44.
        return kGutter + column * (kColumnWidth + kGutter) +
               levelgen::Wrap(angle + 180.0f) * LevelMap::kPixelsPerDegree;
    }
    int Column(float depth) const {
        // Depth 310 falls in column 1. The clamp keeps a depth at the very end in the last column:
        // with two columns, 600 gives 1, not 2.
        return std::clamp(static_cast<int>(depth / LevelMap::kColumnDepth), 0, columns_ - 1);
    }
    double Y(float depth) const {
        // Measured from the top of the depth's own column: 310 is 10 units into column 1, so 40 +
        // 10 * 3 = 70.
        return kHeader + (depth - Column(depth) * LevelMap::kColumnDepth) * LevelMap::kPixelsPerUnit;
    }

    void Colour(Rgb c, double alpha = 1.0) { cairo_set_source_rgba(cr_, c.r, c.g, c.b, alpha); }

    // A band across `width` degrees from `from`, `thickness` units deep around `depth`, split where it
    // wraps past the column's edge.
    void Band(float depth, float from, float width, float thickness) {
        const int column = Column(depth);
        // A wall's 0.5 units would be 1.5 pixels, so it is drawn 4 thick, still centred on its
        // depth.
        const double h = std::max(kMinThickness, static_cast<double>(thickness * LevelMap::kPixelsPerUnit));
        const double y = Y(depth) - h * 0.5;
        float start = levelgen::Wrap(from + 180.0f);
        // Capped at a full turn, so a wider band does not run over itself.
        float left = std::min(width, 360.0f);
        while (left > 0.0f) {
            // From 170, 40 degrees wide: start is 350, the first piece takes the 10 degrees up to
            // the right edge, and the second takes the other 30 from the left edge.
            const float piece = std::min(left, 360.0f - start);
            cairo_rectangle(cr_, X(column, start - 180.0f), y, piece * LevelMap::kPixelsPerDegree, h);
            left -= piece;
            start = 0.0f;
        }
        // Both pieces are filled as one path.
        cairo_fill(cr_);
    }

    void Dot(float depth, float angle, double radius) {
        cairo_arc(cr_, X(Column(depth), angle), Y(depth), radius, 0.0, 2.0 * M_PI);
        cairo_fill(cr_);
    }

    void Across(float depth, double width) {
        const int column = Column(depth);
        cairo_set_line_width(cr_, width);
        cairo_move_to(cr_, X(column, -180.0f), Y(depth));
        // The right edge is the left edge plus the width, because 180 is the same angle as -180
        // and would wrap back to the left.
        cairo_line_to(cr_, X(column, -180.0f) + kColumnWidth, Y(depth));
        cairo_stroke(cr_);
    }

    void Text(double x, double y, const std::string& text, double size) {
        cairo_set_font_size(cr_, size);
        cairo_move_to(cr_, x, y);
        cairo_show_text(cr_, text.c_str());
    }

    // A polyline of (depth, angle), broken where it wraps round the column's edge or changes column.
    void Path(const std::vector<levelgen::SafeLine::Point>& points, double width) {
        cairo_set_line_width(cr_, width);
        bool drawing = false;
        double lastX = 0.0;
        int lastColumn = -1;
        for (const auto& p : points) {
            const int column = Column(p.depth);
            const double x = X(column, p.angle), y = Y(p.depth);
            // Going from 179 to -179 degrees is a small turn but a jump of 358 pixels. Anything
            // over half a column is taken as such a wrap, and the line starts afresh instead of
            // crossing the column.
            if (drawing && (column != lastColumn || std::fabs(x - lastX) > kColumnWidth * 0.5)) {
                cairo_stroke(cr_);
                drawing = false;
            }
            if (drawing)
                cairo_line_to(cr_, x, y);
            else
                cairo_move_to(cr_, x, y);
            drawing = true;
            lastX = x;
            lastColumn = column;
        }
        if (drawing) cairo_stroke(cr_);
    }

    cairo_t* cr() const { return cr_; }

  private:
    cairo_t* cr_;
    int columns_;
};

std::string Number(float value) {
    char text[32];
    // Rounds to a tenth, and %g drops trailing zeros: 12.34 gives "12.3" and 50 gives "50".
    std::snprintf(text, sizeof text, "%g", std::round(value * 10.0f) / 10.0f);
    return text;
}

// The safe line sampled every unit, so it can be drawn like a path ridden.
std::vector<levelgen::SafeLine::Point> Sampled(const levelgen::SafeLine& line, float end) {
    std::vector<levelgen::SafeLine::Point> points;
    // Starts at 0 and stops at the last whole unit: an end of 250.5 gives 251 points, the last at
    // 250.
    for (float depth = 0.0f; depth <= end; depth += 1.0f) points.push_back({depth, line.AngleAt(depth)});
    return points;
}

}  // namespace

bool LevelMap::Write(const std::string& file, const std::vector<levelgen::SafeLine::Point>& ridden,
                     std::string& error) const {
    // Down to a little past the finish: the run-out after it holds nothing to ride past.
    const float end = std::min(level_.TubeLength(), level_.finish.depth + level_.finish.length + 30.0f);
    // An end of 620 needs three columns, the last partly empty; even a level with no depth gets
    // one.
    const int columns = std::max(1, static_cast<int>(std::ceil(end / kColumnDepth)));
    const int width = static_cast<int>(kGutter + columns * (kColumnWidth + kGutter));
    const int height = static_cast<int>(kHeader + kColumnHeight + 10.0);
    // Cairo keeps an error in the surface and context and ignores further drawing, so nothing is
    // checked until the PNG is written, where a failed creation shows up too.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    Painter paint(cr, columns);

    paint.Colour({0.06, 0.06, 0.09});
    cairo_paint(cr);
    paint.Colour({0.9, 0.9, 0.95});
    paint.Text(kGutter, 16.0,
               level_.name + "  " + level_.title + "   finish at " + Number(level_.finish.depth) +
                   "   safe line green, path ridden white",
               13.0);

    // Columns: the tube's colour by segment, the angle scale, depth labels every 50 units.
    for (const content::TubeSegmentData& s : level_.tube) {
        // Painted in rows one unit deep, each placed by its own depth, so a segment that crosses a
        // column's end carries on at the top of the next. The extra half pixel closes seams
        // between rows.
        for (float d = s.depth; d < std::min(end, s.depth + s.length); d += 1.0f) {
            // Needs at least one colour in the palette.
            const engine::Color c = s.palette.front();
            paint.Colour({c.r * 0.18, c.g * 0.18, c.b * 0.18});
            const int column = paint.Column(d);
            cairo_rectangle(cr, paint.X(column, -180.0f), paint.Y(d), kColumnWidth, kPixelsPerUnit + 0.5);
            cairo_fill(cr);
        }
    }
    for (int column = 0; column < columns; ++column) {
        for (float angle : {-90.0f, 0.0f, 90.0f}) {
            paint.Colour({0.35, 0.35, 0.45}, 0.6);
            cairo_set_line_width(cr, angle == 0.0f ? 1.0 : 0.5);
            cairo_move_to(cr, paint.X(column, angle), kHeader);
            cairo_line_to(cr, paint.X(column, angle), kHeader + kColumnHeight);
            cairo_stroke(cr);
            paint.Colour({0.7, 0.7, 0.8});
            paint.Text(paint.X(column, angle) - 8.0, kHeader - 6.0, Number(angle), 10.0);
        }
        // Stops short of the next column's start, so 300 is labelled at the top of the second
        // column and not at the foot of the first.
        for (float d = column * kColumnDepth; d < std::min(end, (column + 1) * kColumnDepth); d += 50.0f) {
            paint.Colour({0.7, 0.7, 0.8});
            paint.Text(paint.X(column, -180.0f) - kGutter + 4.0, paint.Y(d) + 4.0, Number(d), 10.0);
        }
    }

    for (const content::ReactionData& r : level_.reactions) {
        paint.Colour({1.0, 0.4, 0.9}, 0.5);
        paint.Across(r.depth, 1.0);
    }
    paint.Colour({1.0, 1.0, 1.0});
    paint.Across(level_.finish.depth, 3.0);
    for (const content::NeonStripData& n : level_.neons) {
        paint.Colour({n.colorEnable.r, n.colorEnable.g, n.colorEnable.b}, 0.8);
        // The strip's depth is its first lamp. With depth 100, spacing 2 and 5 lamps the middle is
        // 104 and the band 10 deep, from 99 to 109: half a spacing beyond the lamps at either end.
        paint.Band(n.depth + n.spacing * (n.lamps - 1) * 0.5f, n.angle - 2.0f, 4.0f, n.spacing * n.lamps);
    }
    for (const content::WallData& w : level_.walls) {
        const float radius = level_.RadiusAt(w.depth);
        // Half the angle the wall spans from the tube's axis, taken at half its height. With
        // radius 5, height 2 and width 4 it is atan(2 / 4), about 26.6 degrees, so the band is 53
        // wide.
        const float half =
            std::atan(w.width * 0.5f / (radius - w.height * 0.5f)) * 180.0f / static_cast<float>(M_PI);
        paint.Colour({0.3, 0.6, 1.0}, 0.75);
        paint.Band(w.depth, w.angle - half, 2.0f * half, 0.5f);
    }
    for (const content::ObstacleData& o : level_.obstacles) {
        // Seconds since the level was built when the rider gets here: the wait before moving plus
        // the ride from the spawn point. The obstacle's turn by then is added to its own angle.
        const float arrive = levelSeconds_ + timeline_.SecondsTo(o.depth - level_.spawn.depth);
        const float phase = o.angle + levelgen::TurnIn(o, arrive);
        paint.Colour({1.0, 0.25, 0.2}, 0.85);
        for (const levelgen::Arc& arc : levelgen::BlockedArcs(o, level_.RadiusAt(o.depth), phase, 0.0f))
            paint.Band(o.depth, arc.from, arc.width, o.thickness);
        paint.Colour({1.0, 0.6, 0.5});
        paint.Text(paint.X(paint.Column(o.depth), -180.0f) + kColumnWidth - 62.0, paint.Y(o.depth) + 3.0,
                   std::string(levelgen::ShapeName(o.shape)) + " " + Number(o.speedRotate), 9.0);
    }
    for (const content::CoinPlacement& c : level_.CoinPlacements()) {
        paint.Colour({1.0, 0.85, 0.1});
        paint.Dot(c.depth, c.angle, 2.2);
    }
    paint.Colour({0.2, 1.0, 0.4}, 0.8);
    // Given the same timeline and wait as the obstacles above, so the line and the arcs agree on
    // arrival times.
    const levelgen::SafeLine line(level_, timeline_, levelSeconds_);
    paint.Path(Sampled(line, level_.finish.depth), 1.5);
    if (!ridden.empty()) {
        paint.Colour({1.0, 1.0, 1.0}, 0.9);
        paint.Path(ridden, 1.2);
    }

    // The surface holds its own reference and outlives the context; it is released only after
    // writing, before either return.
    cairo_destroy(cr);
    const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        error = file + ": " + cairo_status_to_string(status);
        return false;
    }
    return true;
}

}  // namespace levelmap
