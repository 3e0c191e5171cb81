// A texture's geometry in logical units: its size, its quads, and drawing them.
#include <algorithm>

#include "ksr/engine/foundation/math/scalar_math.h"
#include "ksr/engine/graphics/texture_2d.h"

namespace {

constexpr int kQuadCorners = 4;

// Expects the texture to be bound. GL is given pointers to client memory, here a local and the
// caller's quad, and reads them during glDrawArrays, so the draw has to happen before this
// returns.
void drawBoundQuad(Rectangle area, const Quad2D& texels) {
    const Quad3D vertices = makeQuad3D(area);
    glVertexPointer(3, GL_FLOAT, 0, &vertices);
    glTexCoordPointer(2, GL_FLOAT, 0, &texels);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, kQuadCorners);
}

Quad2D wholePictureOf(const Texture2D& texture) {
    return makeQuad2D(0, 0, texture.contentS, texture.contentT);
}

}  // namespace

// Quads that are already set keep texture coordinates worked out with the old scale, so the scale
// belongs before setQuadAt.
void Texture2D::setScale(float sx, float sy) {
    scaleX = sx;
    scaleY = sy;
    calculateForQuickDrawing();
}

// With 128 texels, contentS 0.78125 and scaleX 2, width is 50 and texelScaleX is 0.015625.
// Multiplying the two gives contentS again. Both sides must be nonzero.
void Texture2D::calculateForQuickDrawing() {
    width = truncateToInt(textureWidthF * contentS / scaleX);
    height = truncateToInt(textureHeightF * contentT / scaleY);
    texelScaleX = (1 / textureWidthF) * scaleX;
    texelScaleY = (1 / textureHeightF) * scaleY;
}

// Discards all earlier quads, even when the count is unchanged. A negative count leaves none.
void Texture2D::setQuadsCapacity(int count) {
    quadsCount = std::max(count, 0);
    quads.assign(quadsCount, {});
    quadOffsets.assign(quadsCount, {});
    quadRects.assign(quadsCount, {});
}

void Texture2D::setQuadAt(const Rectangle* rect, int index) {
    if (!hasQuad(index)) {
        return;
    }
    // With texelScaleX 0.015625, a rectangle at x 10 and 20 wide spans the coordinates 0.15625 to
    // 0.46875.
    const float left = rect->x * texelScaleX;
    const float top = rect->y * texelScaleY;
    quads[index] = makeQuad2D(left, top, left + rect->w * texelScaleX, top + rect->h * texelScaleY);
    quadRects[index] = *rect;
    // Any earlier shift is lost here, so addToQuadOffsetsXY takes effect only after the quads are
    // set.
    quadOffsets[index] = vectZero;
}

void Texture2D::addToQuadOffsetsXY(float dx, float dy) {
    for (Vector& offset : quadOffsets) {
        offset += {dx, dy};
    }
}

// Both arrays hold count x, y pairs. The first pass finds the smallest x and y, the second
// measures from there: x values 30 and 80 become 0 and 50 times texelScaleX.
void Texture2D::setTexelsFromVerticesCount(float* texels, const float* vertices, int count) {
    Vector corner{0x1p31f, 0x1p31f};
    for (int i = 0; i < count; ++i) {
        corner = {std::min(corner.x, vertices[2 * i]), std::min(corner.y, vertices[2 * i + 1])};
    }
    for (int i = 0; i < count; ++i) {
        texels[2 * i] = (vertices[2 * i] - corner.x) * texelScaleX;
        texels[2 * i + 1] = (vertices[2 * i + 1] - corner.y) * texelScaleY;
    }
}

void Texture2D::drawAtPoint(CGPoint point) {
    bind();
    drawWOBindAtXY(point.x, point.y);
}

// Draws with whatever texture is bound, which lets a caller bind once for several draws.
void Texture2D::drawWOBindAtXY(float x, float y) {
    drawBoundQuad({x, y, static_cast<float>(width), static_cast<float>(height)},
                  wholePictureOf(*this));
}

void Texture2D::drawInRect(Rectangle rect) {
    bind();
    drawBoundQuad(rect, wholePictureOf(*this));
}

// The rectangle selects the part of the picture and also gives the drawn size, so the part is not
// stretched.
void Texture2D::drawRectAt(Rectangle rect, CGPoint point) {
    bind();
    drawBoundQuad({point.x, point.y, rect.w, rect.h},
                  makeQuad2D(rect.x * texelScaleX, rect.y * texelScaleY,
                             (rect.x + rect.w) * texelScaleX, (rect.y + rect.h) * texelScaleY));
}

void Texture2D::drawPolygonTexelsCountMode(const float* vertices, const float* texels, int count,
                                           int mode) {
    bind();
    glVertexPointer(2, GL_FLOAT, 0, vertices);
    glTexCoordPointer(2, GL_FLOAT, 0, texels);
    glDrawArrays(mode, 0, count);
}

void drawAtPoint(Texture2D* texture, Vector point) {
    texture->drawAtPoint(point);
}

void drawRectAtPoint(Texture2D* texture, Rectangle rect, Vector point) {
    texture->drawRectAt(rect, point);
}

// Uses the coordinates that setQuadAt stored. The quad's offset is not added to the point.
void drawQuadAtPoint(Texture2D* texture, int quad, Vector point) {
    if (!texture->hasQuad(quad)) {
        return;
    }
    const Rectangle& rect = texture->quadRects[quad];
    texture->bind();
    drawBoundQuad({point.x, point.y, rect.w, rect.h}, texture->quads[quad]);
}
