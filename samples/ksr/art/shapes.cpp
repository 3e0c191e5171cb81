/*
 * Builds the shared drawings out of canvas paths, in coordinates whose origin is the middle of the
 * shape or a point that matters, such as a fingertip. The helpers at, bothSides and around change
 * the coordinates for one drawing and then restore them, while a path traced inside stays on the
 * canvas for the caller to fill. Most shapes are finished through inked or inkedStroke, which give
 * them the common ink edge.
 */
#include "samples/ksr/art/shapes.h"

#include <algorithm>
#include <cmath>

namespace samples::art {
namespace {

// The inner radius of a star as a share of its outer one.
constexpr double kStarWaist = 0.52;

}  // namespace

double wave(double turns) {
    return std::sin(2 * kPi * turns);
}

// Half a moment gives 1. Beyond 1 the result turns negative, so it should not be used there as a
// radius.
double swell(double moment) {
    return std::sin(kPi * moment);
}

void at(Canvas& canvas, Point place, double scale, const Drawing& draw) {
    // Moving before scaling keeps the place in the caller's units. Lines stroked inside the
    // drawing are scaled with it.
    canvas.isolated([&] { draw(canvas.translate(place.x, place.y).scale(scale, scale)); });
}

void bothSides(Canvas& canvas, const Drawing& draw) {
    // The mirrored copy comes second and lies on top where the two overlap.
    for (const double side : {1, -1}) {
        canvas.isolated([&] { draw(canvas.scale(side, 1)); });
    }
}

void around(Canvas& canvas, int count, const Drawing& draw) {
    for (int i = 0; i < count; ++i) {
        canvas.isolated([&] { draw(canvas.rotate(360.0 * i / count)); });
    }
}

void inked(Canvas& canvas, Color color) {
    canvas.fillAndStroke(color, kInk, kLine);
}

void inkedStroke(Canvas& canvas, Color color, double width) {
    // Stroking uses up the path, so a copy is kept for the second stroke and freed once it is
    // appended. With a width of 4 the ink is 7 wide, which leaves 1.5 showing on each side.
    cairo_path_t* path = cairo_copy_path(canvas.cairo());
    canvas.stroke(kInk, width + 1.5 * kLine);
    cairo_append_path(canvas.cairo(), path);
    cairo_path_destroy(path);
    canvas.stroke(color, width);
}

void flood(Canvas& canvas, Color color) {
    // Twice the screen in each direction, so any frame up to that size is covered from its middle.
    canvas.box(-kScreen.width, -kScreen.height, 2 * kScreen.width, 2 * kScreen.height).fill(color);
}

void drawStar(Canvas& canvas, double radius, Color color) {
    canvas.star(0, 0, radius, radius * kStarWaist)
        .fillOutlined(color, kInk, std::clamp(radius / 9, 1.2, 2.5));
    canvas.star(0, 0, radius * 0.55, radius * 0.55 * kStarWaist).fill(color.lighter(0.55));
}

void drawStarSocket(Canvas& canvas, double radius) {
    canvas.star(0, 0, radius, radius * kStarWaist)
        .fillAndStroke(kInk.withAlpha(0.35), kInk.withAlpha(0.7), std::min(radius / 8, kLine));
}

void drawTwinkle(Canvas& canvas, Point place, double radius, Color color) {
    canvas.star(place.x, place.y, radius, radius * 0.3, 4).fill(color);
}

void drawGlow(Canvas& canvas, double radius, Color color) {
    // Fades to the same colour without alpha, so the rim does not darken on its way out.
    canvas.circle(0, 0, radius).fill(Paint::radial({}, color, radius, color.withAlpha(0)));
}

void drawPlate(Canvas& canvas, Size size, Color color, bool pressed) {
    // An inset of 1, half the ink line, keeps the outline inside the given size.
    const double left = 1 - size.width / 2;
    const double top = 1 - size.height / 2;
    const double width = size.width - 2;
    const double height = size.height - 2;
    const double radius = std::min(height / 3, 16.0);
    canvas.roundedBox(left, top, width, height, radius).fill(color.darker(0.25));
    if (!pressed) {
        // The darker key shows below the shorter face as a lip, about 5 high on a button of 48. A
        // pressed key has no face and stays dark all over.
        canvas.roundedBox(left, top, width, height - std::min(height / 9, 6.0), radius).fill(color);
    }
    canvas.roundedBox(left, top, width, height, radius).stroke(kInk, kLine);
}

void drawLabel(Canvas& canvas, const std::string& words, Point place, double size, double widest) {
    canvas.text(words, place.x, place.y, {Typeface::kHeavy, size, TextAlign::kCentre, widest})
        .fillOutlined(kWhite, kInk, size / 9);
}

void drawArrow(Canvas& canvas, double length, Color color) {
    const double tip = length / 2;
    // Shaft and head share one path, so no ink line parts them. The head stays 9 long whatever the
    // length.
    canvas.line({{-tip, 0}, {tip, 0}}).line({{tip - 9, -9}, {tip, 0}, {tip - 9, 9}});
    inkedStroke(canvas, color, 4);
}

void drawTurningArrow(Canvas& canvas, double radius, Color color) {
    const double barb = radius * 0.45;
    // The arc runs clockwise from just above the right-hand side to the top, and the head points
    // on into the gap that is left.
    canvas.arc(0, 0, radius, -10, 270);
    canvas.polygon({{0, -radius - barb}, {barb * 1.2, -radius}, {0, -radius + barb}});
    inkedStroke(canvas, color, std::min(radius * 0.4, 5.0));
}

void drawHand(Canvas& canvas) {
    inked(canvas.path("M -5 5 Q 0 -4 5 5 L 5 17 Q 11 13 13 20 Q 19 17 21 24 Q 27 22 27 30 "
                      "Q 27 42 21 48 L 0 48 Q -8 40 -14 30 Q -12 22 -5 30 Z"),
          kCream);
    inked(canvas.roundedBox(-3, 46, 27, 8, 3), kTeal);
}

void drawPadlock(Canvas& canvas) {
    // The shackle's ends at 0 are hidden by the body, which starts at -4 and is drawn afterwards.
    inkedStroke(canvas.path("M -7 0 L -7 -7 C -7 -17 7 -17 7 -7 L 7 0"), kSteel, 3.5);
    inked(canvas.roundedBox(-12, -4, 24, 19, 4), kHoney);
    canvas.circle(0, 3, 2.8).box(-1.2, 3, 2.4, 7).fill(kInk);
}

void drawMakerMark(Canvas& canvas) {
    inked(canvas.polygon({{-13, -8}, {0, -33}, {13, -8}}), kCream);
    inked(canvas.polygon({{-28, -17}, {0, -10}, {28, -17}, {16, 4}, {-16, 4}}), kTeal);
    canvas.text("morvanta", 0, 22, {Typeface::kRounded, 24}).fillAndStroke(kInk, kInk, 0.6);
}

}  // namespace samples::art
