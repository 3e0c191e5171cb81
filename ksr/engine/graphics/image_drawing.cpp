/*
 * Draws whole textures, quads and cut-out parts, and builds tiled areas, circles and outlines from
 * them. The lookups at the top answer with empty values for a missing texture or quad, which lets
 * the tiling code run without checks of its own. Tiling splits the area into cells and hands each
 * to the simpler draw calls, while the line and circle functions build vertices and matching
 * texels for the texture to draw.
 */
#include "ksr/engine/graphics/image_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "ksr/engine/foundation/math/screen_metrics.h"
#include "ksr/engine/graphics/curves.h"
#include "ksr/engine/graphics/shapes.h"
#include "ksr/engine/graphics/texture_2d.h"

namespace {

/// On a small screen tiles overlap by this much, or seams would show between them.
constexpr float kSmallScreenOverlap = 0.5f;

/// Calls `drawCell` with each cell of the area, from the area's corner and cut at its far edges.
template <class DrawCell>
void forEachCell(Vector area, Vector cell, float overlap, DrawCell drawCell) {
    // The step must be positive or the loops would not end. This also stops the empty rectangle of
    // a missing quad.
    if (cell.x <= overlap || cell.y <= overlap) {
        return;
    }
    for (float top = 0; top < area.y; top += cell.y - overlap) {
        for (float left = 0; left < area.x; left += cell.x - overlap) {
            // An area 25 wide with cells of 10 and no overlap gets widths 10, 10 and 5. With an
            // overlap of 0.5 the cells start at 0, 9.5 and 19, and the last is 6 wide.
            drawCell(Rectangle{left, top, std::min(area.x - left, cell.x),
                               std::min(area.y - top, cell.y)});
        }
    }
}

}  // namespace

Rectangle quadRectOf(const Texture2D* texture, int quad) {
    return texture != nullptr && texture->hasQuad(quad) ? texture->quadRects[quad] : Rectangle{};
}

Rectangle sourceRectOf(const Texture2D* texture, int quad) {
    if (texture != nullptr && quad == kWholeTexture) {
        return {0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)};
    }
    return quadRectOf(texture, quad);
}

Vector quadOffsetOf(const Texture2D* texture, int quad) {
    return texture != nullptr && texture->hasQuad(quad) ? texture->quadOffsets[quad] : vectZero;
}

Quad2D quadCoordinatesOf(const Texture2D* texture, int quad) {
    return texture != nullptr && texture->hasQuad(quad) ? texture->quads[quad] : Quad2D{};
}

// Scales a box in texels to texture coordinates: with a texelScaleX of 1/64, x = 16 and w = 16
// give 0.25 and 0.5. The texture must not be null here.
Quad2D getTextureCoordinates(const Texture2D* texture, float x, float y, float w, float h) {
    return makeQuad2D(x * texture->texelScaleX, y * texture->texelScaleY,
                      (x + w) * texture->texelScaleX, (y + h) * texture->texelScaleY);
}

void drawImage(Texture2D* texture, float x, float y) {
    if (texture != nullptr) {
        drawAtPoint(texture, {x, y});
    }
}

void drawImageQuad(Texture2D* texture, int quad, float x, float y) {
    if (quad == kWholeTexture) {
        drawImage(texture, x, y);
    } else if (texture != nullptr) {
        drawQuadAtPoint(texture, quad, {x, y});
    }
}

void drawImagePart(Texture2D* texture, Rectangle part, float x, float y) {
    if (texture != nullptr) {
        drawRectAtPoint(texture, part, {x, y});
    }
}

void drawImageColored(Texture2D* texture, float x, float y, RGBAColor color) {
    // The colour is set even when the texture is null and nothing is drawn.
    setGLColor(color);
    drawImage(texture, x, y);
}

void drawImageTiledCool(Texture2D* texture, int quad, float x, float y, float width, float height) {
    const Rectangle tile = sourceRectOf(texture, quad);
    const float overlap = IS_QVGA ? kSmallScreenOverlap : 0;
    forEachCell({width, height}, {tile.w, tile.h}, overlap, [&](Rectangle cell) {
        drawImagePart(texture, {tile.x, tile.y, cell.w, cell.h}, x + cell.x, y + cell.y);
    });
}

void drawImageTiled(Texture2D* texture, int quad, float x, float y, float width, float height) {
    if (IS_WVGA) {
        drawImageTiledCool(texture, quad, x, y, width, height);
        return;
    }
    const Rectangle tile = sourceRectOf(texture, quad);
    // An area of exactly one tile is drawn at its position as given, without truncation.
    if (width == tile.w && height == tile.h) {
        drawImageQuad(texture, quad, x, y);
        return;
    }
    // Whole steps keep the tiles on whole offsets from each other. A tile side below 1 becomes 0,
    // and then nothing is drawn.
    const Vector wholeTile{std::trunc(tile.w), std::trunc(tile.h)};
    forEachCell({std::trunc(width), std::trunc(height)}, wholeTile, 0, [&](Rectangle cell) {
        const Vector at{std::trunc(x) + cell.x, std::trunc(y) + cell.y};
        // Uncut cells are drawn by quad number; only those shortened at the right or bottom edge
        // need a source rectangle of their own.
        if (Vector{cell.w, cell.h} == wholeTile) {
            drawImageQuad(texture, quad, at.x, at.y);
        } else {
            drawImagePart(texture, {tile.x, tile.y, cell.w, cell.h}, at.x, at.y);
        }
    });
}

void drawTexturedPolygon(const Vector* vertices, const Vector* texels, int count, int mode,
                         Texture2D* texture) {
    // The count is checked because the first elements are dereferenced to pass both arrays as
    // plain floats.
    if (texture != nullptr && count > 0) {
        texture->drawPolygonTexelsCountMode(&vertices->x, &texels->x, count, mode);
    }
}

void drawTexturedCircle(float cx, float cy, float radius, const Vector* texels, int segments,
                        Texture2D* texture) {
    // The caller must supply one texel position per segment, in the order in which calcCircle
    // places the points.
    PointBuffer points(segments);
    calcCircle(cx, cy, radius, segments, points.data());
    drawTexturedPolygon(points.data(), texels, segments, GL_TRIANGLE_FAN, texture);
}

void drawTexturedLine(float x1, float y1, float x2, float y2, float width, Texture2D* texture) {
    if (texture == nullptr) {
        return;
    }
    const Vector from{x1, y1};
    const Vector to{x2, y2};
    const Vector side = segmentNormal(from, to) * width;
    // The corner order matches Quad2D and the triangle strip. A line from (0, 0) to (10, 0) with
    // width 2 gives (0, -2), (10, -2), (0, 2), (10, 2).
    const std::array band{from - side, to - side, from + side, to + side};
    // One texel covers one unit of the line, so the texture is not stretched to its length. The
    // same line uses a box of 10 by 4 texels.
    const Quad2D texels = getTextureCoordinates(texture, 0, 0, vectDistance(from, to), 2 * width);
    texture->drawPolygonTexelsCountMode(&band.front().x, &texels.tlX, band.size(),
                                        GL_TRIANGLE_STRIP);
}

void drawTexturedPolygonShape(const Vector* vertices, int count, float width, Texture2D* texture) {
    for (int i = 0; i < count; ++i) {
        // The remainder joins the last vertex back to the first.
        const Vector to = vertices[(i + 1) % count];
        drawTexturedLine(vertices[i].x, vertices[i].y, to.x, to.y, width, texture);
    }
}
