/*
 * On each camera update, finds the cells in view, clips their tiles to the view and stores the
 * pieces as quads in one drawer for each texture; `draw` then submits those drawers. Tiles have to
 * be added before an update, because they give the map its tile size and `updateVars` derives the
 * map's size and the drawers' capacity from it. A drawer's `numberOfQuadsToDraw` is both the next
 * free slot while filling and the count that is drawn.
 */
#include "ksr/engine/scene/image/tile_map.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ksr/engine/foundation/containers/dynamic_array.h"
#include "ksr/engine/foundation/math/intersection.h"
#include "ksr/engine/foundation/math/random.h"
#include "ksr/engine/foundation/math/scalar_math.h"
#include "ksr/engine/foundation/math/screen_metrics.h"
#include "ksr/engine/scene/image/image_multi_drawer.h"

namespace {

// `VisibleCells::cellAt` multiplies a sine by the seed before taking a remainder; a large factor
// sends neighbouring positions to unrelated cells.
constexpr int kLowestSeed = 1000;
constexpr int kHighestSeed = 2000;

/// The map along one direction: its columns or its rows.
struct Axis {
    int cells;
    int tileSize;
    int viewSize;
    TileRepeat repeat;
    bool random;
    int seed;

    int mapSize() const { return cells * tileSize; }

    int mostCellsInView() const {
        // A view of 480 and tiles of 32 give 480 / 33 + 2 = 16. Adding 1 to the divisor also keeps
        // the division defined while no tile has set a size, as when a repeat mode is chosen
        // first.
        const int most = viewSize / (tileSize + 1) + 2;
        return repeat == TILE_REPEAT_NONE ? std::min(most, cells) : most;
    }
};

Axis columnsOf(const TileMap& map) {
    return {map.columns,          map.tileWidth, map.cameraViewWidth, map.repeatedHorizontally,
            map.horizontalRandom, map.randomSeed};
}

Axis rowsOf(const TileMap& map) {
    return {map.rows,           map.tileHeight, map.cameraViewHeight, map.repeatedVertically,
            map.verticalRandom, map.randomSeed};
}

/// The run of cells that the camera sees along an axis whose map is not empty.
class VisibleCells {
public:
    VisibleCells(Axis axis, float mapStart, float viewStart)
        : m_axis(axis), m_mapStart(mapStart), m_viewStart(viewStart) {
        if (axis.repeat != TILE_REPEAT_NONE) {
            // The copy that is drawn starts at the view's edge or before it.
            const float distance = mapStart - viewStart;
            // The remainder has the sign of the distance, so a distance that is not negative needs
            // one map length taken off. For a map 100 long, a start of 0 and a view at 250 give
            // -50 and a copy at 200; a start of 130 and a view at 0 give 30 and a copy at -70.
            const int remainder = truncateToInt(distance) % axis.mapSize();
            m_mapStart = viewStart + remainder - (distance < 0 ? 0 : axis.mapSize());
        }
        // A view that begins before the map starts at cell 0. One that begins past the end of a
        // map without repeats gets a first cell of at least `cells`, and `has` then refuses step
        // 0.
        m_first = std::max(truncateToInt(viewStart - m_mapStart), 0) / axis.tileSize;
    }

    /// `step` counts from the first cell in view.
    bool has(int step) const {
        const bool inMap = m_axis.repeat != TILE_REPEAT_NONE || step < m_axis.cells - m_first;
        // The cap on cells is also what sizes the drawers, so it keeps one update from outgrowing
        // them.
        return inMap && step < m_axis.mostCellsInView() &&
               positionAt(step) < m_viewStart + m_axis.viewSize;
    }

    float positionAt(int step) const {
        return m_mapStart + static_cast<float>(m_first + step) * m_axis.tileSize;
    }

    int cellAt(int step) const {
        const float position = positionAt(step);
        if (m_axis.random) {
            // The cell depends on the position and the seed alone, so a tile keeps its picture
            // while the camera moves. A sine of -0.5 and a seed of 1500 give -750, whose remainder
            // by 8 cells is -6, and `abs` brings that back into range as 6.
            return std::abs(truncateToInt(fmSin(position) * m_axis.seed) % m_axis.cells);
        }
        if (m_axis.repeat == TILE_REPEAT_EDGES && position >= m_mapStart + m_axis.mapSize()) {
            return m_axis.cells - 1;
        }
        // With 10 cells, first cell 7 and step 4 read cell 1. Without repeats `has` keeps the sum
        // below `cells`, so the remainder changes nothing.
        return (m_first + step) % m_axis.cells;
    }

private:
    Axis m_axis;
    float m_mapStart;
    float m_viewStart;
    int m_first = 0;
};

}  // namespace

TileMap* TileMap::initWithRowsColumns(int rowCount, int columnCount) {
    BaseElement::init();
    rows = rowCount;
    columns = columnCount;
    // The outer index is the column, so cells are read as `matrix[column][row]`.
    matrix.assign(columns, std::vector<int>(rows, kEmptyCell));
    drawers = (new DynamicArray)->init();
    tiles = (new DynamicArray)->init();
    cameraViewWidth = truncateToInt(SCREEN_WIDTH);
    cameraViewHeight = truncateToInt(SCREEN_HEIGHT);
    randomSeed = randomInRange(kLowestSeed, kHighestSeed);
    return this;
}

void TileMap::dealloc() {
    releaseAndClear(drawers);
    releaseAndClear(tiles);
    BaseElement::dealloc();
}

// Has to run after a change to the tile size, the view size, the grid or a repeat mode, since
// drawer capacities and the empty-map test use these derived values.
void TileMap::updateVars() {
    maxColsOnScreen = columnsOf(*this).mostCellsInView();
    maxRowsOnScreen = rowsOf(*this).mostCellsInView();
    tileMapWidth = columnsOf(*this).mapSize();
    tileMapHeight = rowsOf(*this).mapSize();
    width = tileMapWidth;
    height = tileMapHeight;
}

int TileMap::drawerIndexFor(Texture2D* texture) {
    for (int index = drawers->count() - 1; index >= 0; --index) {
        if (drawers->at<ImageMultiDrawer>(index)->image->texture == texture) {
            return index;
        }
    }
    Image* image = Image_create(texture);
    // Read only when a texture gets its drawer, so a later change affects only textures not yet
    // added.
    if (restoreTileTransparency) {
        image->doRestoreCutTransparency();
    }
    ImageMultiDrawer* drawer = autoreleased(new ImageMultiDrawer);
    drawer->initWithImageandCapacity(image, maxRowsOnScreen * maxColsOnScreen);
    return drawers->addObject(drawer);
}

void TileMap::addTileQuadwithID(Texture2D* texture, int quad, int id) {
    if (texture == nullptr) {
        return;
    }
    const Rectangle source = sourceRectOf(texture, quad);
    tileWidth = std::max(truncateToInt(source.w), 0);
    tileHeight = std::max(truncateToInt(source.h), 0);
    // Comes before `drawerIndexFor`, which sizes a new drawer by the counts computed here.
    updateVars();

    TileEntry* entry = autoreleased(new TileEntry);
    entry->drawerIndex = drawerIndexFor(texture);
    entry->quad = quad;
    tiles->setObjectAt(entry, id);
}

void TileMap::fillStartAtRowColumnRowsColumnswithTile(int row, int column, int rowCount,
                                                      int columnCount, int tile) {
    // The block is clipped to the grid: 5 columns from column 8 of a 10-column map fill columns 8
    // and 9.
    for (int c = std::max(column, 0); c < std::min(column + columnCount, columns); ++c) {
        for (int r = std::max(row, 0); r < std::min(row + rowCount, rows); ++r) {
            matrix[c][r] = tile;
        }
    }
}

void TileMap::setParallaxRatio(float ratio) {
    parallaxRatio = ratio;
}

void TileMap::setRepeatHorizontally(TileRepeat repeat) {
    repeatedHorizontally = repeat;
    updateVars();
}

void TileMap::setRepeatVertically(TileRepeat repeat) {
    repeatedVertically = repeat;
    updateVars();
}

// A drawer that had to grow while being filled would lose the tiles placed so far.
void TileMap::emptyDrawers() {
    for (ImageMultiDrawer* drawer : drawers->each<ImageMultiDrawer>()) {
        // The capacity is not lowered here, so a drawer that is already large enough is not
        // reallocated.
        drawer->resizeCapacity(std::max(drawer->totalQuads, maxRowsOnScreen * maxColsOnScreen));
        drawer->numberOfQuadsToDraw = 0;
    }
}

void TileMap::updateWithCameraPos(Vector pos) {
    emptyDrawers();
    // Leaves the drawers empty, and keeps `VisibleCells` from dividing by a zero size.
    if (tileMapWidth == 0 || tileMapHeight == 0) {
        return;
    }
    // A ratio of 2 moves the view 50 for every 100 of the camera. A ratio of 0 would divide by
    // zero and leaves the position unscaled.
    const Vector scaled = parallaxRatio != 0 ? pos * (1 / parallaxRatio) : pos;
    const Vector viewCorner{std::round(scaled.x), std::round(scaled.y)};
    const VisibleCells across(columnsOf(*this), x, viewCorner.x);
    const VisibleCells down(rowsOf(*this), y, viewCorner.y);
    for (int column = 0; across.has(column); ++column) {
        for (int row = 0; down.has(row); ++row) {
            placeTile(matrix[across.cellAt(column)][down.cellAt(row)],
                      {across.positionAt(column), down.positionAt(row)}, viewCorner, pos);
        }
    }
}

// The view is where the parallax puts it, but the vertices lie around the camera itself.
void TileMap::placeTile(int id, Vector tileCorner, Vector viewCorner, Vector cameraPosition) {
    // A cell whose id has no entry stays undrawn.
    const TileEntry* entry = tiles->at<TileEntry>(id);
    if (entry == nullptr) {
        return;
    }
    const Rectangle seen =
        rectInRectIntersection(viewCorner.x, viewCorner.y, cameraViewWidth, cameraViewHeight,
                               tileCorner.x, tileCorner.y, tileWidth, tileHeight);
    auto* drawer = drawers->at<ImageMultiDrawer>(entry->drawerIndex);
    const Texture2D* texture = drawer->image->texture;
    const Rectangle source = sourceRectOf(texture, entry->quad);
    // `seen` is measured from the view's corner, so this is how much of the tile lies before the
    // view. With the view at 100 and a tile 32 wide at 90, `seen` starts at 0 and is 22 wide, and
    // the texels start 10 into the quad.
    const Vector hidden = viewCorner + Vector{seen.x, seen.y} - tileCorner;
    const Quad2D texels =
        getTextureCoordinates(texture, hidden.x + source.x, hidden.y + source.y, seen.w, seen.h);
    const Quad3D vertices =
        makeQuad3D({cameraPosition.x + seen.x, cameraPosition.y + seen.y, seen.w, seen.h});
    drawer->setTextureQuadatVertexQuadatIndex(&texels, &vertices, drawer->numberOfQuadsToDraw++);
}

void TileMap::draw() {
    for (ImageMultiDrawer* drawer : drawers->each<ImageMultiDrawer>()) {
        drawer->draw();
    }
}
