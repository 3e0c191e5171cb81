// "mylmain.pzx": the season's two shops.
#pragma once

namespace SeasonShopArt {

enum Frame : int {
    FRAME_CELL_CURSOR = 32,  ///< Two frames, drawn at a cell's corner.
    FRAME_SEASON_SHOP = 66,
    FRAME_G_POINT_SHOP_TITLE = 197,
    FRAME_MONEY_SHOP_TITLE = 198,
};

/// The touch boxes are the ten cells.
enum Box : int {
    BOX_GOODS_PANEL = 0,
    BOX_DETAILS_PANEL = 1,
    BOX_FIRST_CELL = 2,
    BOX_ITEM_NAME = 3,
    BOX_ITEM_PRICE = 4,
    BOX_ITEM_DESCRIPTION = 5,
    BOX_BALANCE = 6,
};

enum CellStep : int {
    SHOP_STEP_X = 55,
    SHOP_STEP_Y = 45,
};

}  // namespace SeasonShopArt
