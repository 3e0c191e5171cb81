// Small drawings that several pictures share. Each is drawn around the origin.
#pragma once

#include <string>

#include "samples/ksr/art/frames.h"
#include "samples/ksr/art/palette.h"

namespace samples::art {

/// From 0 up to 1, down to -1 and back to 0, once for each whole turn.
double wave(double turns);
/// From 0 up to 1 and back, as the moment goes from 0 to 1.
double swell(double moment);

/// Draws somewhere else, and larger or smaller.
void at(Canvas& canvas, Point place, double scale, const Drawing& draw);
/// Draws as is, and mirrored left to right.
void bothSides(Canvas& canvas, const Drawing& draw);
/// Draws several times, turned evenly about the origin.
void around(Canvas& canvas, int count, const Drawing& draw);

/// Fills the current path, and draws the ink line along it.
void inked(Canvas& canvas, Color color);
/// Strokes the current path, between two lines of ink.
void inkedStroke(Canvas& canvas, Color color, double width);

/// Covers the whole frame.
void flood(Canvas& canvas, Color color);
void drawStar(Canvas& canvas, double radius, Color color = kGold);
/// The place of a star not yet won.
void drawStarSocket(Canvas& canvas, double radius);
void drawTwinkle(Canvas& canvas, Point place, double radius, Color color = kWhite);
void drawGlow(Canvas& canvas, double radius, Color color);
/// A raised key of that size, or a pressed one.
void drawPlate(Canvas& canvas, Size size, Color color, bool pressed = false);
void drawLabel(Canvas& canvas, const std::string& words, Point place, double size,
               double widest = 0);
/// Pointing right.
void drawArrow(Canvas& canvas, double length, Color color);
/// Clockwise.
void drawTurningArrow(Canvas& canvas, double radius, Color color);
/// Its fingertip is the origin, and it points up.
void drawHand(Canvas& canvas);
void drawPadlock(Canvas& canvas);
/// The maker's paper boat and name, about 130 x 70.
void drawMakerMark(Canvas& canvas);

}  // namespace samples::art
