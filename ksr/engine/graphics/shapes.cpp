/*
 * Draws points, lines, polygons, circles and soft-edged bands with OpenGL ES, and sets the scissor
 * box. Shape functions build their vertices in short-lived buffers, and almost all of them pass
 * through a helper that sets the colour before drawing. The outline and fill functions are
 * layered, so rectangles and circles reuse the polygon calls. GL state is shared between calls:
 * the point size and the colour array are restored, but the current colour stays as last set.
 */
#include "ksr/engine/graphics/shapes.h"

#include <GLES/gl.h>

#include <array>

#include "ksr/engine/app/application.h"
#include "ksr/engine/app/application_settings.h"
#include "ksr/engine/foundation/math/scalar_math.h"
#include "ksr/engine/foundation/math/screen_metrics.h"
#include "ksr/engine/graphics/curves.h"

namespace {

constexpr int kRectCorners = 4;

void drawColored(GLenum mode, const Vector* vertices, int count, RGBAColor color) {
    setGLColor(color);
    drawVertices(mode, vertices, count);
}

std::array<Vector, kRectCorners> cornersOf(float x, float y, float w, float h) {
    // The corners run around the edge, which suits a line loop or a triangle fan; a triangle strip
    // would need another order.
    return {{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}};
}

PointBuffer circleOf(float cx, float cy, float radius, int segments) {
    PointBuffer points(segments);
    calcCircle(cx, cy, radius, segments, points.data());
    return points;
}

Rectangle scissorBox(float x, float y, float w, float h) {
    // The rotated cases map the box by hand, and landscape swaps its width and height. Upside
    // down, a screen width of 320 with x = 20 and w = 100 gives 320 - 20 - 100 = 200.
    switch (currentOrientation()) {
        case ORIENTATION_PORTRAIT_UPSIDE_DOWN:
            return {SCREEN_WIDTH - x - w, y, w, h};
        case ORIENTATION_LANDSCAPE_LEFT:
            return {y, x, h, w};
        case ORIENTATION_LANDSCAPE_RIGHT:
            return {SCREEN_HEIGHT - y - h, SCREEN_WIDTH - x - w, h, w};
        default:
            // GL counts rows from the bottom.
            return {transformToRealX(x),
                    REAL_SCREEN_HEIGHT - transformToRealH(h) - transformToRealY(y),
                    transformToRealW(w), transformToRealH(h)};
    }
}

}  // namespace

// The texture-coordinate array is on throughout a frame and still points at some earlier call's
// data, which GL may read even with texturing off. The vertices are a safe thing to read instead.
void drawVertices(unsigned mode, const Vector* vertices, int count) {
    // GL keeps only the pointer and reads the vertices during glDrawArrays, so they need to live
    // no longer than this call.
    glVertexPointer(2, GL_FLOAT, 0, vertices);
    glTexCoordPointer(2, GL_FLOAT, 0, vertices);
    glDrawArrays(mode, 0, count);
}

void setGLColor(RGBAColor color) {
    glColor4f(color.r, color.g, color.b, color.a);
}

void drawPoint(float x, float y, float size, RGBAColor color) {
    const Vector point{x, y};
    glPointSize(size);
    drawColored(GL_POINTS, &point, 1, color);
    // The point size is GL state, so it goes back to 1 for later points.
    glPointSize(1);
}

void drawSegment(float x1, float y1, float x2, float y2, RGBAColor color) {
    const std::array<Vector, 2> ends{{{x1, y1}, {x2, y2}}};
    drawColored(GL_LINES, ends.data(), ends.size(), color);
}

void drawAntialiasedLine(float x1, float y1, float x2, float y2, float width, RGBAColor color) {
    const Vector from{x1, y1};
    const Vector to{x2, y2};
    const Vector normal = segmentNormal(from, to);
    const Vector side = normal * width;
    // The band reaches the full width on either side of the line, and its soft edges lie within
    // that.
    drawFeatheredBand({from + side, from - side}, {to + side, to - side}, normal, color);
}

void drawFeatheredBand(BandEdge start, BandEdge end, Vector normal, RGBAColor color) {
    // Four pairs of vertices run across the band, and the colours fade over one normal's length at
    // either side. For a horizontal line at y = 0 with width 3, the rows lie at 3, 2, -2 and -3,
    // with the solid colour between 2 and -2.
    const std::array strip{
        start.left,           end.left,           start.left - normal, end.left - normal,
        start.right + normal, end.right + normal, start.right,         end.right};
    const std::array colors{transparentRGBA, transparentRGBA, color,           color,
                            color,           color,           transparentRGBA, transparentRGBA};
    glColorPointer(4, GL_FLOAT, 0, colors.data());
    glEnableClientState(GL_COLOR_ARRAY);
    drawVertices(GL_TRIANGLE_STRIP, strip.data(), strip.size());
    // The array must be off again before returning: the colours are local, and later draws would
    // read them instead of the colour from setGLColor.
    glDisableClientState(GL_COLOR_ARRAY);
}

void drawBezierPath(const Vector* controlPoints, int count, int samplesPerPoint, RGBAColor color) {
    if (count < 2 || samplesPerPoint < 1) {
        return;
    }
    // Four control points with 5 samples each give 15 pieces and 16 samples. Both ends are
    // included, since t runs from 0 to exactly 1.
    const int pieces = (count - 1) * samplesPerPoint;
    PointBuffer samples(pieces + 1);
    for (int i = 0; i <= pieces; ++i) {
        samples.data()[i] = calcPathBezier(controlPoints, count, static_cast<float>(i) / pieces);
    }
    drawColored(GL_LINE_STRIP, samples.data(), pieces + 1, color);
}

void drawPolygon(const Vector* vertices, int count, RGBAColor color) {
    drawColored(GL_LINE_LOOP, vertices, count, color);
}

void drawSolidPolygonWOBorder(const Vector* vertices, int count, RGBAColor fill) {
    drawColored(GL_TRIANGLE_FAN, vertices, count, fill);
}

void drawSolidPolygon(const Vector* vertices, int count, RGBAColor border, RGBAColor fill) {
    // The fill goes first, so that the border is drawn over its edge.
    drawSolidPolygonWOBorder(vertices, count, fill);
    drawPolygon(vertices, count, border);
}

void drawRect(float x, float y, float w, float h, RGBAColor color) {
    // The temporary array lives until the end of the whole statement, so its pointer stays valid
    // throughout the draw.
    drawPolygon(cornersOf(x, y, w, h).data(), kRectCorners, color);
}

void drawSolidRectWOBorder(float x, float y, float w, float h, RGBAColor fill) {
    drawSolidPolygonWOBorder(cornersOf(x, y, w, h).data(), kRectCorners, fill);
}

void drawSolidRect(float x, float y, float w, float h, RGBAColor border, RGBAColor fill) {
    drawSolidPolygon(cornersOf(x, y, w, h).data(), kRectCorners, border, fill);
}

void drawCircle(float cx, float cy, float radius, int segments, RGBAColor color) {
    // A line loop closes itself, so the circle's first point is not repeated at the end.
    drawPolygon(circleOf(cx, cy, radius, segments).data(), segments, color);
}

void drawSolidCircleWOBorder(float cx, float cy, float radius, int segments, RGBAColor fill) {
    drawSolidPolygonWOBorder(circleOf(cx, cy, radius, segments).data(), segments, fill);
}

void drawSolidCircle(float cx, float cy, float radius, int segments, RGBAColor border,
                     RGBAColor fill) {
    drawSolidPolygon(circleOf(cx, cy, radius, segments).data(), segments, border, fill);
}

void setScissorRectangle(float x, float y, float w, float h) {
    // The box is turned to the current orientation first, and only the result is cut to whole
    // pixels.
    const Rectangle box = scissorBox(x, y, w, h);
    glScissor(truncateToInt(box.x), truncateToInt(box.y), truncateToInt(box.w),
              truncateToInt(box.h));
}
