/*
 * Draws with cairo in logical units and hands out the pixels as a `Raster`. Shape methods only add
 * to the current path; filling, stroking, erasing or clipping then uses it up, so shapes added in
 * a row are painted together. Changes to the transform affect what is added later, not the path so
 * far. Cairo remembers a failure, which is reported when the raster is taken.
 */
#include "samples/toolkit/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>
#include <stdexcept>

namespace samples {
namespace {

double radians(double degrees) {
    return degrees * kPi / 180;
}

cairo_t* createContext(double width, double height) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(std::lround(width)),
                                   static_cast<int>(std::lround(height)));
    cairo_t* context = cairo_create(surface);
    // The context holds its own reference to the surface, so giving up this one leaves the context
    // as the owner.
    cairo_surface_destroy(surface);
    return context;
}

// Cairo stores colours multiplied by alpha. Dividing restores them, rounded to the nearest: 64 at
// an alpha of 128 becomes 128. At an alpha of 0 no colour is left to restore, and the division has
// to be avoided.
Rgba unpremultiply(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    const auto channel = [&](int shift) {
        return static_cast<uint8_t>(
            alpha == 0 ? 0 : ((argb >> shift & 0xFF) * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

void addQuadratic(cairo_t* cairo, Point control, Point end) {
    Point start;
    cairo_get_current_point(cairo, &start.x, &start.y);
    // Cairo has only cubic curves. The same curve has its two control points two thirds of the way
    // from either end to `control`: for 0, 30 and 60 they are 20 and 40.
    cairo_curve_to(cairo, (start.x + 2 * control.x) / 3, (start.y + 2 * control.y) / 3,
                   (end.x + 2 * control.x) / 3, (end.y + 2 * control.y) / 3, end.x, end.y);
}

std::istream& operator>>(std::istream& words, Point& point) {
    return words >> point.x >> point.y;
}

}  // namespace

// Takes over the pattern, which `cairo_pattern_destroy` releases later.
Paint::Paint(cairo_pattern_t* pattern) : m_pattern(pattern, cairo_pattern_destroy) {}

Paint::Paint(Color color) : Paint(cairo_pattern_create_rgba(color.r, color.g, color.b, color.a)) {}

Paint Paint::linear(Point from, Color first, Point to, Color last) {
    return Paint(cairo_pattern_create_linear(from.x, from.y, to.x, to.y)).withStops(first, last);
}

Paint Paint::radial(Point centre, Color inner, double radius, Color outer) {
    // The first circle has no radius, so the inner colour lies at the centre and the outer one at
    // `radius`.
    return Paint(cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius))
        .withStops(inner, outer);
}

Paint& Paint::withStops(Color first, Color last) {
    cairo_pattern_add_color_stop_rgba(pattern(), 0, first.r, first.g, first.b, first.a);
    cairo_pattern_add_color_stop_rgba(pattern(), 1, last.r, last.g, last.b, last.a);
    return *this;
}

Canvas::Canvas(double width, double height, double scale)
    : m_width(width),
      m_height(height),
      m_cairo(createContext(width * scale, height * scale), cairo_destroy) {
    // From here on coordinates are logical units, while the surface has `scale` pixels for each.
    cairo_scale(cairo(), scale, scale);
    cairo_set_line_cap(cairo(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cairo(), CAIRO_LINE_JOIN_ROUND);

    cairo_font_options_t* options = cairo_font_options_create();
    // Without hinting, glyphs are not fitted to the pixel grid, so a text keeps its proportions at
    // every scale.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cairo(), options);
    cairo_font_options_destroy(options);
}

Canvas& Canvas::box(double x, double y, double width, double height) {
    cairo_rectangle(cairo(), x, y, width, height);
    return *this;
}

Canvas& Canvas::roundedBox(double x, double y, double width, double height, double radius) {
    // Larger radii would make the corners overlap: a box of 40 by 10 with a radius of 8 gets 5.
    const double r = std::min({radius, width / 2, height / 2});
    // A new sub-path keeps cairo from drawing a line from the last point to the first arc. The
    // lines that it adds between the arcs are the box's sides.
    cairo_new_sub_path(cairo());
    cairo_arc(cairo(), x + width - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cairo(), x + width - r, y + height - r, r, 0, kPi / 2);
    cairo_arc(cairo(), x + r, y + height - r, r, kPi / 2, kPi);
    cairo_arc(cairo(), x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cairo());
    return *this;
}

Canvas& Canvas::circle(double x, double y, double radius) {
    arc(x, y, radius, 0, 360);
    cairo_close_path(cairo());
    return *this;
}

Canvas& Canvas::ellipse(double x, double y, double radiusX, double radiusY) {
    // Scaling by 0 would put the context into an error state that blocks all later drawing.
    if (radiusX <= 0 || radiusY <= 0) {
        return *this;
    }
    // A unit circle is stretched into the ellipse. The scaling must not outlast the path, or a
    // later stroke would be stretched as well.
    return isolated([&] { translate(x, y).scale(radiusX, radiusY).circle(0, 0, 1); });
}

Canvas& Canvas::arc(double x, double y, double radius, double from, double to) {
    // Angles are in degrees from the right and grow clockwise, as y points down.
    cairo_new_sub_path(cairo());
    cairo_arc(cairo(), x, y, radius, radians(from), radians(to));
    return *this;
}

Canvas& Canvas::line(const std::vector<Point>& points) {
    cairo_new_sub_path(cairo());
    for (const Point& point : points) {
        // With no current point the first call acts as a move.
        cairo_line_to(cairo(), point.x, point.y);
    }
    return *this;
}

Canvas& Canvas::polygon(const std::vector<Point>& corners) {
    line(corners);
    cairo_close_path(cairo());
    return *this;
}

Canvas& Canvas::star(double x, double y, double outerRadius, double innerRadius, int tips) {
    std::vector<Point> corners;
    for (int i = 0; i < 2 * tips; ++i) {
        const double radius = i % 2 == 0 ? outerRadius : innerRadius;
        // Corners alternate between the two radii, starting with a tip straight up. Five tips give
        // ten corners, 36 degrees apart.
        const double angle = kPi * i / tips;
        corners.push_back({x + radius * std::sin(angle), y - radius * std::cos(angle)});
    }
    return polygon(corners);
}

Canvas& Canvas::path(const std::string& commands) {
    std::istringstream words(commands);
    Point a;
    Point b;
    Point c;
    // Reading a `char` skips blanks, so "M10 20" and "M 10 20" are alike. Coordinates are
    // absolute, and every group needs its own letter: a number where a letter should be, a comma
    // or a missing number ends in the exception.
    for (char command = 0; words >> command;) {
        if (command == 'M' && words >> a) {
            cairo_move_to(cairo(), a.x, a.y);
        } else if (command == 'L' && words >> a) {
            cairo_line_to(cairo(), a.x, a.y);
        } else if (command == 'Q' && words >> a >> b) {
            addQuadratic(cairo(), a, b);
        } else if (command == 'C' && words >> a >> b >> c) {
            cairo_curve_to(cairo(), a.x, a.y, b.x, b.y, c.x, c.y);
        } else if (command == 'Z') {
            cairo_close_path(cairo());
        } else {
            throw std::runtime_error("malformed path: " + commands);
        }
    }
    return *this;
}

Canvas& Canvas::text(const std::string& words, double x, double y, const TextStyle& style) {
    // Measuring also selects the font, which the "H" and the text path below depend on.
    const double natural = textWidth(words, style);
    // A text 100 wide with a limit of 80 is narrowed to 0.8 of its width. A limit of 0 means none.
    const double squeeze = style.widest > 0 && natural > style.widest ? style.widest / natural : 1;
    const double shareLeftOfX = static_cast<int>(style.align) / 2.0;
    cairo_text_extents_t capital{};
    cairo_text_extents(cairo(), "H", &capital);
    return isolated([&] {
        translate(x, y).scale(squeeze, 1);
        // The offset uses the unsqueezed width because the scaling already applies. Half a
        // capital's height below y puts capitals in the middle, and measuring "H" rather than the
        // words gives all texts of a style the same baseline.
        cairo_move_to(cairo(), -natural * shareLeftOfX, capital.height / 2);
        cairo_text_path(cairo(), words.c_str());
    });
}

double Canvas::textWidth(const std::string& words, const TextStyle& style) {
    selectFont(style);
    cairo_text_extents_t extents{};
    cairo_text_extents(cairo(), words.c_str(), &extents);
    // The advance counts spaces at the ends, which the inked width would leave out.
    return extents.x_advance;
}

Canvas& Canvas::fill(const Paint& paint) {
    cairo_set_source(cairo(), paint.pattern());
    cairo_fill(cairo());
    return *this;
}

Canvas& Canvas::stroke(const Paint& paint, double lineWidth) {
    strokeKeepingPath(paint, lineWidth);
    cairo_new_path(cairo());
    return *this;
}

Canvas& Canvas::fillAndStroke(const Paint& inside, const Paint& edge, double lineWidth) {
    cairo_set_source(cairo(), inside.pattern());
    cairo_fill_preserve(cairo());
    return stroke(edge, lineWidth);
}

Canvas& Canvas::fillOutlined(const Paint& inside, const Paint& edge, double edgeWidth) {
    // Half of a stroke lies inside the shape, where the fill then covers it. An edge of 3 is drawn
    // 6 wide, and with an opaque fill the outer 3 remain visible.
    strokeKeepingPath(edge, 2 * edgeWidth);
    return fill(inside);
}

Canvas& Canvas::erase() {
    return isolated([&] {
        // This operator makes the pixels under the path transparent. It must not stay set, or
        // later drawing would erase too.
        cairo_set_operator(cairo(), CAIRO_OPERATOR_CLEAR);
        cairo_fill(cairo());
    });
}

Canvas& Canvas::clip() {
    // A clip can only narrow the one before it.
    cairo_clip(cairo());
    return *this;
}

Canvas& Canvas::translate(double x, double y) {
    cairo_translate(cairo(), x, y);
    return *this;
}

Canvas& Canvas::rotate(double degrees) {
    cairo_rotate(cairo(), radians(degrees));
    return *this;
}

Canvas& Canvas::scale(double x, double y) {
    cairo_scale(cairo(), x, y);
    return *this;
}

Canvas& Canvas::smoothEdges(bool smooth) {
    cairo_set_antialias(cairo(), smooth ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
    return *this;
}

Raster Canvas::raster() const {
    // After a failure cairo ignores further calls and keeps the status, so one check covers all
    // the drawing.
    if (const cairo_status_t status = cairo_status(cairo())) {
        throw std::runtime_error(std::string("drawing failed: ") + cairo_status_to_string(status));
    }
    cairo_surface_t* surface = cairo_get_target(cairo());
    // Pending drawing has to reach the memory before it is read directly.
    cairo_surface_flush(surface);
    Raster result(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    const uint8_t* row = cairo_image_surface_get_data(surface);
    // Rows are a stride apart, which may be more than the width needs.
    for (int y = 0; y < result.height; ++y, row += cairo_image_surface_get_stride(surface)) {
        for (int x = 0; x < result.width; ++x) {
            uint32_t argb = 0;
            // Each pixel is a whole 32-bit number in the machine's byte order, so it is copied as
            // one before being split by shifts.
            std::memcpy(&argb, row + sizeof argb * x, sizeof argb);
            result.at(x, y) = unpremultiply(argb);
        }
    }
    return result;
}

void Canvas::selectFont(const TextStyle& style) {
    cairo_set_font_face(cairo(), fontFace(style.typeface));
    cairo_set_font_size(cairo(), style.size);
}

// The path stays for a fill that follows. The line width is measured in the transform that holds
// now, not in the one under which the path was made.
void Canvas::strokeKeepingPath(const Paint& paint, double lineWidth) {
    cairo_set_source(cairo(), paint.pattern());
    cairo_set_line_width(cairo(), lineWidth);
    cairo_stroke_preserve(cairo());
}

}  // namespace samples
