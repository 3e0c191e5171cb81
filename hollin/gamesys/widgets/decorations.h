// Small drawings that pages and popups share.
#pragma once

#include "hollin/gamesys/draw/graphics.h"

/// The two halves of a selection's flash: a box with a glow, then one with marked corners.
void GsUIDrawSelectExpend(CGsGraphics& graphics, int x, int y, int w, int h, uint32_t color);
void GsUIDrawSelectReduce(CGsGraphics& graphics, int x, int y, int w, int h, uint32_t color);
/// Steps 0 to 5 of a box that opens from a line.
void GsUIDrawCreatePopup(CGsGraphics& graphics, int x, int y, int w, int h, uint32_t color,
                         int step);
/// A bar in an RGB565 colour. With a negative `percent` it is empty.
void GsUIDrawGraphGage(int x, int y, int w, int h, uint32_t color, int percent, bool cutCorners,
                       bool fromRight);

/// The size of a text on one line, at (0, 0).
TGXRECT measureText(const CGxBFont& font, const char* text);
