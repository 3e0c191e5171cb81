/*
 * Checks which tiles a map places for a given camera, and how they are cut, repeated, shifted by
 * parallax or picked at random. The fixture fills two cells from one sheet, so both tiles share a
 * single drawer. The tests update the map with a camera position and read the placed strips back
 * from that drawer's vertices and texture coordinates.
 */
#include "ksr/engine/scene/image/tile_map.h"

#include <gmock/gmock.h>

#include "ksr/engine/foundation/containers/dynamic_array.h"
#include "ksr/engine/scene/image/image_multi_drawer.h"
#include "tests/support/ksr/scene_stage.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A placed tile: its left edge and width, and the x at which its part of the picture begins.
using Strip = std::array<float, 3>;

class TileMapTest : public testing::Test, protected support::SceneStage {
protected:
    /// One row of two cells, 50 x 40 each, seen through a view 120 wide.
    TileMapTest() {
        Texture2D* sheet = makeSheet({{{0, 0, 50, 40}}, {{64, 8, 50, 40}}});
        map->cameraViewWidth = 120;
        for (const int id : {0, 1}) {
            map->addTileQuadwithID(sheet, id, id);
            map->fillStartAtRowColumnRowsColumnswithTile(0, id, 1, 1, id);
        }
        // Can only be fetched once a tile has been added, since a map without tiles has no
        // drawers.
        drawer = map->drawers->at<ImageMultiDrawer>(0);
    }

    std::vector<Strip> stripsSeenFrom(Vector camera) {
        map->updateWithCameraPos(camera);
        std::vector<Strip> strips;
        for (int i = 0; i < drawer->numberOfQuadsToDraw; ++i) {
            const Quad3D& quad = drawer->vertices[i];
            // Texture coordinates are fractions of the sheet; multiplying by its width gives
            // pixels again, so tile 0 begins at 0 and tile 1 at 64.
            strips.push_back(
                {quad.tlX, quad.trX - quad.tlX, drawer->texCoordinates[i].tlX * kSheetWidth});
        }
        return strips;
    }

    TileMap* map = autoreleased(new TileMap)->initWithRowsColumns(1, 2);
    ImageMultiDrawer* drawer = nullptr;
};

// From x = 20 the first tile loses 20 on its left, in width as well as in the picture. The
// camera's y of 15 likewise leaves 40 - 15 = 25 of the height.
TEST_F(TileMapTest, TilesAreCutAtTheViewAndVanishOutsideIt) {
    EXPECT_EQ(map->drawers->count(), 1);
    EXPECT_THAT(stripsSeenFrom({20, 15}), ElementsAre(Strip{20, 30, 20}, Strip{50, 50, 64}));
    EXPECT_EQ(drawer->vertices[1].blY - drawer->vertices[1].tlY, 25);
    EXPECT_EQ(drawer->texCoordinates[1].tlY * kSheetHeight, 8 + 15);
    EXPECT_THAT(stripsSeenFrom({-100, 0}), ElementsAre(Strip{0, 20, 0}));
    for (const Vector away : {Vector{101, 0}, {-121, 0}, {0, 41}, {0, -481}}) {
        EXPECT_THAT(stripsSeenFrom(away), IsEmpty());
    }
}

// The pattern repeats after 100. At 275 the view opens halfway through a copy of tile 1, hence 64
// + 25 = 89, and ends at 395, which cuts the last strip to 45. Repeating by edges fills the space
// beyond the map with the last column instead.
TEST_F(TileMapTest, RepeatsWholeOrByItsEdge) {
    map->setRepeatHorizontally(TILE_REPEAT_ALL);
    EXPECT_EQ(map->maxColsOnScreen, 120 / 51 + 2);
    EXPECT_THAT(stripsSeenFrom({275, 0}),
                ElementsAre(Strip{275, 25, 89}, Strip{300, 50, 0}, Strip{350, 45, 64}));
    EXPECT_THAT(stripsSeenFrom({-25, 0}),
                ElementsAre(Strip{-25, 25, 89}, Strip{0, 50, 0}, Strip{50, 45, 64}));
    map->setRepeatHorizontally(TILE_REPEAT_EDGES);
    EXPECT_THAT(stripsSeenFrom({275, 0}),
                ElementsAre(Strip{275, 25, 89}, Strip{300, 50, 64}, Strip{350, 45, 64}));
}

// 121 / 2 = 60.5 becomes 61, which is 11 into tile 1 and leaves 39 of it. A ratio of 0 leaves the
// camera undivided, so 61 gives the same cut.
TEST_F(TileMapTest, ParallaxRoundsHalvesAwayFromZero) {
    map->setParallaxRatio(2);
    EXPECT_THAT(stripsSeenFrom({121, 0}), ElementsAre(Strip{121, 39, 64 + 11}));
    map->setParallaxRatio(0);
    EXPECT_THAT(stripsSeenFrom({61, 0}), ElementsAre(Strip{61, 39, 64 + 11}));
}

TEST_F(TileMapTest, RandomColumnsComeFromTheSineOfThePosition) {
    map->horizontalRandom = true;
    map->randomSeed = 1004;
    // Entry 980 of the table is -0.26671, and 267 is odd.
    map->x = 50;
    // The view ends at 70 and the map begins at 50, which leaves a strip of 20. It shows tile 1
    // although column 0 holds tile 0, because the odd number picks the second of the two columns.
    EXPECT_THAT(stripsSeenFrom({-50, 0}), ElementsAre(Strip{50, 20, 64}));
}

TEST_F(TileMapTest, EmptyCellsAndAMapWithoutTilesPlaceNothing) {
    // The range starts before the grid and ends beyond it, yet only the two real cells are there
    // to be emptied.
    map->fillStartAtRowColumnRowsColumnswithTile(-1, -1, 9, 9, TileMap::kEmptyCell);
    EXPECT_THAT(stripsSeenFrom({0, 0}), IsEmpty());

    TileMap* bare = autoreleased(new TileMap)->initWithRowsColumns(1, 1);
    bare->setRepeatVertically(TILE_REPEAT_ALL);
    bare->updateWithCameraPos({5, 5});
    EXPECT_EQ(bare->drawers->count(), 0);
}

}  // namespace
