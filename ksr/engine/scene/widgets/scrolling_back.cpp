/*
 * Covers the view with copies of one tile, cut off at the view's edges. Setting up reserves room
 * for a fixed number of quads, `updateWithCameraPosandWorldPos` rebuilds them for a camera
 * position, and `draw` submits as many as were built. The update therefore has to run again after
 * each camera move, before drawing.
 */
#include "ksr/engine/scene/widgets/scrolling_back.h"

#include <algorithm>

#include "ksr/engine/foundation/math/intersection.h"
#include "ksr/engine/foundation/math/scalar_math.h"
#include "ksr/engine/foundation/math/screen_metrics.h"

namespace {

/// With one more at each end, where the view cuts a tile.
int tilesFor(int viewSize, int tileSize, int most) {
    // A view of 480 with tiles of 64 needs 480 / 65 + 2 = 9. The added 1 also keeps a tile without
    // size from dividing by zero.
    const int needed = viewSize / (tileSize + 1) + 2;
    return most == ScrollingBack::kAsManyAsNeeded ? needed : std::min(needed, most);
}

/// Never beyond the camera: left of or above the origin the remainder would be negative, and the
/// view would begin with a gap.
float firstTileAt(float camera, int tileSize) {
    // A camera at -10 with tiles of 64 has a remainder of -10, which becomes 54, so the first tile
    // starts at -64. The tile size must not be 0.
    int intoTile = truncateToInt(camera) % tileSize;
    if (intoTile < 0) {
        intoTile += tileSize;
    }
    return camera - static_cast<float>(intoTile);
}

/// The part of `b` inside `a`, measured from the corner of `a`.
Rectangle overlapIn(Rectangle a, Rectangle b) {
    return rectInRectIntersection(a.x, a.y, a.w, a.h, b.x, b.y, b.w, b.h);
}

}  // namespace

ScrollingBack* ScrollingBack::initWithImageRowsColumnsmaxCameraWidthHeight(
    Texture2D* tile, int mostAcross, int mostDown, int maxCameraWidth, int maxCameraHeight) {
    const Rectangle tileBox = sourceRectOf(tile, kWholeTexture);
    m_viewSize = {SCREEN_WIDTH, SCREEN_HEIGHT};
    m_tileWidth = truncateToInt(tileBox.w);
    m_tileHeight = truncateToInt(tileBox.h);
    const int across = tilesFor(maxCameraWidth, m_tileWidth, mostAcross);
    const int down = tilesFor(maxCameraHeight, m_tileHeight, mostDown);
    if (initWithImageandCapacity(Image_create(tile), across * down) == nullptr) {
        return nullptr;
    }
    width = across * m_tileWidth;
    height = down * m_tileHeight;
    numberOfQuadsToDraw = 0;
    return this;
}

void ScrollingBack::updateWithCameraPosandWorldPos(Vector camera, Vector world) {
    // Set before any tile is added, since `addTile` offsets its quads by `x` and `y`.
    x = world.x;
    y = world.y;
    numberOfQuadsToDraw = 0;
    // A tile without size would divide by zero in `firstTileAt`, and the loops below would not
    // advance.
    if (m_tileWidth == 0 || m_tileHeight == 0) {
        return;
    }
    const Vector first{firstTileAt(camera.x, m_tileWidth), firstTileAt(camera.y, m_tileHeight)};
    const Vector end = camera + m_viewSize;
    for (float top = first.y; top < end.y; top += m_tileHeight) {
        for (float left = first.x; left < end.x; left += m_tileWidth) {
            // Tiles are laid row by row from the top, so when the room runs out it is the lower
            // part of the view that stays empty.
            if (numberOfQuadsToDraw == totalQuads) {
                return;
            }
            addTile({left, top}, camera);
        }
    }
}

// The same overlap is measured twice: from the tile's corner to choose the part of the texture,
// and from the view's corner to place it. With the camera at 10, a tile at 0 that is 64 wide gives
// texture from 10 on, 54 wide, shown at 0.
void ScrollingBack::addTile(Vector corner, Vector camera) {
    const Rectangle tile{corner.x, corner.y, static_cast<float>(m_tileWidth),
                         static_cast<float>(m_tileHeight)};
    const Rectangle view{camera.x, camera.y, m_viewSize.x, m_viewSize.y};
    const Rectangle source = overlapIn(tile, view);
    const Rectangle shown = overlapIn(view, tile);
    const Quad2D textureQuad =
        getTextureCoordinates(image->texture, source.x, source.y, source.w, source.h);
    const Quad3D vertexQuad = makeQuad3D({shown.x + x, shown.y + y, shown.w, shown.h});
    setTextureQuadatVertexQuadatIndex(&textureQuad, &vertexQuad, numberOfQuadsToDraw++);
}

void ScrollingBack::draw() {
    preDraw();
    drawNumberOfQuads(numberOfQuadsToDraw);
    postDraw();
}
