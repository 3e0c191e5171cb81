// Vector drawing for the sample art. Shapes add to a path, which `fill` or `stroke` then uses up:
//
//     canvas.roundedBox(0, 0, 80, 30, 6).fillAndStroke(kLeaf, kInk, 2);
//     canvas.text("Play", 40, 15, {Typeface::kRounded, 18}).fill(kPaper);
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "samples/toolkit/raster.h"
#include "samples/toolkit/typeface.h"

namespace samples {

inline constexpr double kPi = 3.14159265358979323846;

struct Point {
    double x = 0;
    double y = 0;
};

/// Components run from 0 to 1.
struct Color {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
    constexpr Color mixed(Color other, double share) const {
        return {r + (other.r - r) * share, g + (other.g - g) * share, b + (other.b - b) * share, a};
    }
    constexpr Color lighter(double share) const { return mixed({1, 1, 1}, share); }
    constexpr Color darker(double share) const { return mixed({0, 0, 0}, share); }
};

/// From 0xRRGGBB.
constexpr Color rgb(uint32_t value) {
    return {(value >> 16 & 0xFF) / 255.0, (value >> 8 & 0xFF) / 255.0, (value & 0xFF) / 255.0};
}

/// A colour or a gradient.
class Paint {
public:
    Paint(Color color);
    static Paint linear(Point from, Color first, Point to, Color last);
    static Paint radial(Point centre, Color inner, double radius, Color outer);

    cairo_pattern_t* pattern() const { return m_pattern.get(); }

private:
    explicit Paint(cairo_pattern_t* pattern);
    Paint& withStops(Color first, Color last);

    std::shared_ptr<cairo_pattern_t> m_pattern;
};

enum class TextAlign { kLeft, kCentre, kRight };

struct TextStyle {
    Typeface typeface = Typeface::kBold;
    double size = 12;
    TextAlign align = TextAlign::kCentre;
    double widest = 0;  ///< A wider text is squeezed to this; 0 for no limit.
};

class Canvas {
public:
    /// The size is in drawing units, each `scale` pixels.
    Canvas(double width, double height, double scale = 1);

    double width() const { return m_width; }
    double height() const { return m_height; }

    Canvas& box(double x, double y, double width, double height);
    Canvas& roundedBox(double x, double y, double width, double height, double radius);
    Canvas& circle(double x, double y, double radius);
    Canvas& ellipse(double x, double y, double radiusX, double radiusY);
    /// Degrees, clockwise from the right.
    Canvas& arc(double x, double y, double radius, double from, double to);
    Canvas& line(const std::vector<Point>& points);
    Canvas& polygon(const std::vector<Point>& corners);
    /// With a tip pointing up.
    Canvas& star(double x, double y, double outerRadius, double innerRadius, int tips = 5);
    /// The absolute commands M, L, Q, C and Z of an SVG path, with blanks between all words.
    Canvas& path(const std::string& commands);
    /// UTF-8. `y` is the middle of the capital letters.
    Canvas& text(const std::string& words, double x, double y, const TextStyle& style);
    double textWidth(const std::string& words, const TextStyle& style);

    Canvas& fill(const Paint& paint);
    /// With round ends and corners.
    Canvas& stroke(const Paint& paint, double lineWidth);
    Canvas& fillAndStroke(const Paint& inside, const Paint& edge, double lineWidth);
    /// Like `fillAndStroke`, but the edge lies wholly outside the shape, as lettering needs.
    Canvas& fillOutlined(const Paint& inside, const Paint& edge, double edgeWidth);
    Canvas& erase();

    /// These last until the end of the enclosing `isolated`.
    Canvas& clip();
    Canvas& translate(double x, double y);
    Canvas& rotate(double degrees);
    Canvas& scale(double x, double y);
    Canvas& smoothEdges(bool smooth);

    template <class Drawing>
    Canvas& isolated(Drawing drawing) {
        cairo_save(cairo());
        drawing();
        cairo_restore(cairo());
        return *this;
    }

    Raster raster() const;
    cairo_t* cairo() const { return m_cairo.get(); }

private:
    void selectFont(const TextStyle& style);
    void strokeKeepingPath(const Paint& paint, double lineWidth);

    double m_width;
    double m_height;
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> m_cairo;
};

}  // namespace samples
