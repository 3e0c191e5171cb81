// Untextured shapes in logical screen coordinates. The caller turns texturing off; each shape
// leaves its colour set.
#pragma once

#include "ksr/engine/foundation/math/rgba_color.h"
#include "ksr/engine/foundation/math/vector.h"

/// One end of a band. Its normal points to the left.
struct BandEdge {
    Vector left;
    Vector right;
};

void setGLColor(RGBAColor color);
/// In the colour that is set. `mode` is a GL primitive.
void drawVertices(unsigned mode, const Vector* vertices, int count);

void drawPoint(float x, float y, float size, RGBAColor color);
void drawSegment(float x1, float y1, float x2, float y2, RGBAColor color);
/// Twice `width` wide, fading out over the outermost unit on each side.
void drawAntialiasedLine(float x1, float y1, float x2, float y2, float width, RGBAColor color);
/// The band between two ends, fading out over one `normal` on each side.
void drawFeatheredBand(BandEdge start, BandEdge end, Vector normal, RGBAColor color);
void drawBezierPath(const Vector* controlPoints, int count, int samplesPerPoint, RGBAColor color);

void drawPolygon(const Vector* vertices, int count, RGBAColor color);
void drawSolidPolygonWOBorder(const Vector* vertices, int count, RGBAColor fill);
void drawSolidPolygon(const Vector* vertices, int count, RGBAColor border, RGBAColor fill);

void drawRect(float x, float y, float w, float h, RGBAColor color);
void drawSolidRectWOBorder(float x, float y, float w, float h, RGBAColor fill);
void drawSolidRect(float x, float y, float w, float h, RGBAColor border, RGBAColor fill);

void drawCircle(float cx, float cy, float radius, int segments, RGBAColor color);
void drawSolidCircleWOBorder(float cx, float cy, float radius, int segments, RGBAColor fill);
void drawSolidCircle(float cx, float cy, float radius, int segments, RGBAColor border,
                     RGBAColor fill);

/// Takes a logical rectangle. The caller switches the scissor test on and off.
void setScissorRectangle(float x, float y, float w, float h);
