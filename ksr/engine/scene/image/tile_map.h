// A grid of equally sized tiles, of which only the parts in the camera's view are drawn, in one
// batch for each texture.
#pragma once

#include <vector>

#include "ksr/engine/foundation/math/vector.h"
#include "ksr/engine/graphics/image_drawing.h"
#include "ksr/engine/scene/base_element.h"

enum TileRepeat : int {
    TILE_REPEAT_NONE = 0,
    TILE_REPEAT_ALL = 1,
    TILE_REPEAT_EDGES = 2,  ///< Beyond the copy being drawn, its first or last cells go on.
};

class TileEntry : public NSObject {
public:
    int drawerIndex = 0;
    int quad = kWholeTexture;
};

class TileMap : public BaseElement {
public:
    static constexpr int kEmptyCell = -1;

    void dealloc() override;
    /// Draws the batches of the last update. The map's own transform and colour are not applied.
    void draw() override;

    virtual TileMap* initWithRowsColumns(int rowCount, int columnCount);
    /// The tile added last gives its size to all.
    virtual void addTileQuadwithID(Texture2D* texture, int quad, int id);
    virtual void fillStartAtRowColumnRowsColumnswithTile(int row, int column, int rowCount,
                                                         int columnCount, int tile);
    virtual void setParallaxRatio(float ratio);
    virtual void setRepeatHorizontally(TileRepeat repeat);
    virtual void setRepeatVertically(TileRepeat repeat);
    virtual void updateWithCameraPos(Vector pos);
    virtual void updateVars();

    std::vector<std::vector<int>> matrix;  ///< Tile ids, by column and then row.
    int rows = 0;
    int columns = 0;
    DynamicArray* drawers = nullptr;
    DynamicArray* tiles = nullptr;  ///< `TileEntry` by tile id.
    int cameraViewWidth = 0;
    int cameraViewHeight = 0;
    int tileMapWidth = 0;
    int tileMapHeight = 0;
    int maxRowsOnScreen = 0;
    int maxColsOnScreen = 0;
    int randomSeed = 0;
    TileRepeat repeatedVertically = TILE_REPEAT_NONE;
    TileRepeat repeatedHorizontally = TILE_REPEAT_NONE;
    float parallaxRatio = 1;  ///< The camera's position is divided by it.
    int tileWidth = 0;
    int tileHeight = 0;
    bool horizontalRandom = false;
    bool verticalRandom = false;
    bool restoreTileTransparency = true;

private:
    int drawerIndexFor(Texture2D* texture);
    void emptyDrawers();
    void placeTile(int id, Vector tileCorner, Vector viewCorner, Vector cameraPosition);
};
