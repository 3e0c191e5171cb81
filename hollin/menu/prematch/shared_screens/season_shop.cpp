// The look of the season's money shop and G point shop.
#include <utility>

#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/input/touch_manager.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/menu/layout/season_shop_layout.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_toolkit.h"

namespace {

using namespace SeasonShopArt;
using Toolkit = CScMenuUtility;

// Fills the grid row by row from the entry's index: the first kItemGridColumns entries make the
// top row, and the next one starts a row SHOP_STEP_Y lower. Goods the season's director already
// owns are drawn grey.
void drawGoods(const MenuLayout& layout, const SeasonShopList& shop, int selected) {
    const SlotList<10>& owned = CScSaveMgr::instance().m_season.director.items;
    for (int index = 0; index < kItemGridCells; ++index) {
        const ShopEntry& entry = shop.entries[index];
        const TGXRECT cell =
            movedBy(layout.box(BOX_FIRST_CELL), index % kItemGridColumns * SHOP_STEP_X,
                    index / kItemGridColumns * SHOP_STEP_Y);
        if (entry.present) {
            Toolkit::DrawBoundFrame(cell, entry.id, RES_PZX_MYL_ITEM,
                                    owned.holds(entry.id) ? DRAWOP_GRAY : DRAWOP_COPY);
        }
        // Drawn after the goods so that the cursor lies on top, and outside the test above because
        // an empty cell can be selected too.
        if (index == selected) {
            Toolkit::DrawBoundLeftUpFrame(
                Toolkit::instance().shaken(cell),
                blinkFrame(FRAME_CELL_CURSOR, CScProtocol::instance().m_selectionAnimation),
                RES_PZX_MYL_MAIN);
        }
    }
}

void drawDetails(const MenuLayout& layout, const ShopEntry& entry, ShopKind kind) {
    constexpr int kDescriptionPeriod = 70;
    Toolkit::DrawWordCenter(entry.name.c_str(), layout.box(BOX_ITEM_NAME), kPixelWhite);
    Toolkit::DrawMovingWord(entry.description.c_str(), layout.box(BOX_ITEM_DESCRIPTION),
                            kPixelWhite, kDescriptionPeriod);
    // An empty cell has no price to show; its name and description are still drawn from the entry
    // as they stand.
    if (!entry.present) {
        return;
    }
    // G point prices are numbers that get their unit here, while money prices come as finished
    // text.
    if (kind == SHOP_KIND_G_POINTS) {
        Toolkit::DrawWordCenter(entry.price, layout.box(BOX_ITEM_PRICE), kPixelWhite, "G");
    } else {
        Toolkit::DrawWordCenter(entry.priceText.c_str(), layout.box(BOX_ITEM_PRICE), kPixelWhite);
    }
}

void drawBalance(TGXRECT place, ShopKind kind) {
    constexpr Pixel16 kGold = MC_grpGetPixelFromRGB(255, 232, 14);
    const CScSaveMgr& saves = CScSaveMgr::instance();
    // The two currencies live in different blocks: G points in the options, money in the season.
    const std::string balance = kind == SHOP_KIND_G_POINTS
                                    ? Toolkit::itoa2(saves.m_option.gPoints) + 'G'
                                    : Toolkit::MakePriceWord(saves.m_season.director.money);
    Toolkit::DrawBoldWordRight(balance.c_str(), place, kGold);
}

}  // namespace

void CScCommonUI::INIT_HANDLE_SEASON_SHOP() {
    CScProtocol& protocol = CScProtocol::instance();
    // The grid has the same cells as the shop's list, so its item can serve as an index into the
    // entries.
    m_mainGrid.MountKey(kItemGridColumns, kItemGridRows, KEYPAD_DIRECTIONS,
                        KEYMAP_WRAP_COLUMNS | KEYMAP_WRAP_ROWS);
    protocol.restartAnimations();
    protocol.showSoftKeys(true, true);
    protocol.m_nSoftKeyScreen = CSStatic::MENU_STATE_;
}

void CScCommonUI::DRAW_HANDLE_SEASON_SHOP() {
    // Kept between drawings, and between visits, to notice when the selection moves.
    static int last_nSel = 0;
    CScProtocol& protocol = CScProtocol::instance();
    const SeasonShopList& shop = protocol.m_seasonShop;
    const int selected = m_mainGrid.item();
    // The exchange stores the new selection while comparing the old one. The restart comes before
    // the goods are drawn, so the cursor's blink begins afresh in the same drawing.
    if (std::exchange(last_nSel, selected) != selected) {
        protocol.m_selectionAnimation = 0;
    }

    const MenuLayout layout(RES_PZX_MYL_MAIN, FRAME_SEASON_SHOP);
    DrawBackGround(BACKGROUND_TILED);
    Toolkit::DrawMyBox(layout.box(BOX_GOODS_PANEL), BOX_STYLE_SCREEN);
    Toolkit::DrawMyBox(layout.box(BOX_DETAILS_PANEL), BOX_STYLE_SCREEN);
    layout.draw();
    MenuSprites(RES_PZX_MYL_MAIN)
        .draw(shop.kind == SHOP_KIND_G_POINTS ? FRAME_G_POINT_SHOP_TITLE : FRAME_MONEY_SHOP_TITLE);
    drawGoods(layout, shop, selected);
    // The selected item indexes the entries unchecked, so the list must cover every cell of the
    // grid, present or not.
    drawDetails(layout, shop.entries[selected], shop.kind);
    drawBalance(layout.box(BOX_BALANCE), shop.kind);

    // The areas are registered again at each drawing, so the old ones go first or they would pile
    // up. Each cell is added under its grid index, for a touch to reach the same item as the keys.
    CBBGTouchMgr::instance().ClearAllTouchRect();
    CBBGTouchMgr::instance().m_keymap = &m_mainGrid;
    for (int cell = 0; cell < kItemGridCells; ++cell) {
        layout.addItemTouch(cell);
    }
}
