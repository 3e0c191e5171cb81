/*
 * Keeps texture corners and vertices in two parallel arrays, one slot for each quad, and sends a
 * run of slots to GL as indexed triangles. Each slot uses the same corner pattern, so the indices
 * are written once for each capacity and not when a slot is filled. Resizing loses what the slots
 * held, so the capacity should be settled before filling starts. `draw` shifts the run by the
 * element's position, while the `drawNumberOfQuads` forms send the vertices as they stand.
 */
#include "ksr/engine/scene/image/image_multi_drawer.h"

#include <GLES/gl.h>

#include <algorithm>
#include <array>
#include <utility>

#include "ksr/engine/foundation/objects/try_allocate.h"
#include "ksr/engine/graphics/texture_2d.h"

namespace {

/// The corners of a quad's two triangles.
constexpr std::array kTriangleCorners{0, 1, 2, 3, 2, 1};
constexpr int kIndicesPerQuad = kTriangleCorners.size();

}  // namespace

ImageMultiDrawer* ImageMultiDrawer::initWithImageandCapacity(Image* source, int capacity) {
    BaseElement::init();
    image = retained(source);
    resizeCapacity(capacity);
    // `resizeCapacity` reports no failure, so the capacity it reached is compared with the one
    // asked for.
    return totalQuads == capacity ? this : nullptr;
}

void ImageMultiDrawer::dealloc() {
    freeWithCheck();
    releaseAndClear(image);
    BaseElement::dealloc();
}

void ImageMultiDrawer::freeWithCheck() {
    texCoordinates.reset();
    vertices.reset();
    indices.reset();
    totalQuads = 0;
}

void ImageMultiDrawer::resizeCapacity(int capacity) {
    if (capacity == totalQuads) {
        return;
    }
    auto newCoordinates = tryAllocate<Quad2D>(capacity);
    auto newVertices = tryAllocate<Quad3D>(capacity);
    // Widened before multiplying, so that a large capacity does not overflow `int`.
    auto newIndices = tryAllocate<uint16_t>(int64_t{capacity} * kIndicesPerQuad);
    // Nothing is replaced until all three allocations succeed, which keeps the old arrays and
    // `totalQuads` in agreement after a failure.
    if (newCoordinates && newVertices && newIndices) {
        texCoordinates = std::move(newCoordinates);
        vertices = std::move(newVertices);
        indices = std::move(newIndices);
        totalQuads = capacity;
        initIndices();
    }
}

void ImageMultiDrawer::initIndices() {
    uint16_t* index = indices.get();
    for (int quad = 0; quad < totalQuads; ++quad) {
        // With four corners to a quad, slot 2 gets the indices 8, 9, 10, 11, 10, 9.
        for (const int corner : kTriangleCorners) {
            *index++ = static_cast<uint16_t>(quad * kCornersPerQuad + corner);
        }
    }
}

void ImageMultiDrawer::clearQuads() {
    std::fill_n(texCoordinates.get(), totalQuads, Quad2D{});
    std::fill_n(vertices.get(), totalQuads, Quad3D{});
}

void ImageMultiDrawer::mapTextureQuadAtXYatIndex(int quad, float left, float top, int index) {
    const Vector offset = quadOffsetOf(image->texture, quad);
    const Rectangle rect = quadRectOf(image->texture, quad);
    const Quad2D textureQuad = quadCoordinatesOf(image->texture, quad);
    const Quad3D vertexQuad = makeQuad3D({left + offset.x, top + offset.y, rect.w, rect.h});
    setTextureQuadatVertexQuadatIndex(&textureQuad, &vertexQuad, index);
}

void ImageMultiDrawer::setTextureQuadatVertexQuadatIndex(const Quad2D* textureQuad,
                                                         const Quad3D* vertexQuad, int index) {
    if (index >= totalQuads) {
        resizeCapacity(index + 1);
    }
    // Tested again because growing may have failed and a negative index skips the growth; in both
    // cases the quad is dropped.
    if (index >= 0 && index < totalQuads) {
        texCoordinates[index] = *textureQuad;
        vertices[index] = *vertexQuad;
    }
}

void ImageMultiDrawer::draw() {
    preDraw();
    glTranslatef(drawX, drawY, 0);
    drawNumberOfQuads(numberOfQuadsToDraw == kAllQuads ? totalQuads : numberOfQuadsToDraw);
    glTranslatef(-drawX, -drawY, 0);
    postDraw();
}

void ImageMultiDrawer::drawNumberOfQuads(int count) {
    drawNumberOfQuadsStartingFrom(count, 0);
}

void ImageMultiDrawer::drawNumberOfQuadsStartingFrom(int count, int start) {
    if (count <= 0 || start < 0 || start >= totalQuads || image->texture == nullptr) {
        return;
    }
    image->texture->bind();
    // The pointers move to slot `start`, so the indices can still be read from their beginning.
    glVertexPointer(3, GL_FLOAT, 0, &vertices[start]);
    glTexCoordPointer(2, GL_FLOAT, 0, &texCoordinates[start]);
    // With 10 slots, a start of 8 and a count of 5, two quads remain and 12 indices are drawn.
    glDrawElements(GL_TRIANGLES, std::min(count, totalQuads - start) * kIndicesPerQuad,
                   GL_UNSIGNED_SHORT, indices.get());
}

void ImageMultiDrawer::drawAllQuads() {
    drawNumberOfQuads(totalQuads);
}
