// The pictures of the three shops.

#include "hollin/career/my_league/my_league_layout.h"
#include "hollin/career/my_league/my_league_menu.h"
#include "hollin/career/my_league/stored_career.h"
#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/input/touch_manager.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_content.h"
#include "hollin/menu/ui/menu_toolkit.h"
#include "hollin/platform/mc/key_codes.h"

namespace {

using namespace MyLeagueArt;
using Toolkit = CScMenuUtility;

constexpr Pixel16 kGold = MC_grpGetPixelFromRGB(255, 232, 14);

using MyLeagueSave::player;

// The blink follows m_selectionAnimation, which the shops' key handling sets back to 0 on a move,
// so the cursor starts its blink afresh on each new cell.
void drawCursor(TGXRECT cell) {
    Toolkit::DrawBoundLeftUpFrame(
        cell, blinkFrame(FRAME_ITEM_CURSOR, CScProtocol::instance().m_selectionAnimation),
        RES_PZX_MYL_MAIN);
}

}  // namespace

// Draws from m_goods, which holds the goods of one kind at a time, and from m_wear, which holds
// the kind, the window and the previews. Both must be filled before the first draw.
void CScMenuMyLeague::DRAW_HANDLE_MYL_SHOP_WEAR() {
    const MyLeaguePlayer& me = player();
    const MenuLayout layout(RES_PZX_MYL_MAIN, FRAME_WEAR_SHOP);
    const int cursor = m_mainGrid.item();
    const int kind = m_wear.kind;
    drawScreenPanels(layout);
    MenuSprites(RES_PZX_MYL_MAIN).draw(FRAME_WEAR_TAB + kind);
    // The portrait's kit items count from 1; 0 is the club's own.
    drawPortrait(layout.box(BOX_PORTRAIT), m_wear.preview[WEAR_TECHNIQUE],
                 m_wear.preview[WEAR_STAMINA] < 0 ? 0 : m_wear.preview[WEAR_STAMINA] - 10,
                 m_wear.preview[WEAR_SPEED] < 0 ? 0 : m_wear.preview[WEAR_SPEED] - 10);
    // Kicking previews start at 0, so 0 is already a real item and only -1 means none.
    if (m_wear.preview[WEAR_KICKING] >= 0) {
        emitCharmAura(layout.box(BOX_PORTRAIT));
    }

    CBBGTouchMgr& touch = CBBGTouchMgr::instance();
    // The touch areas are rebuilt on each draw, since the window may have moved. Without the
    // clearing they would pile up.
    touch.ClearAllTouchRect();
    touch.m_keymap = &m_mainGrid;
    // The first rectangle stands for the first visible item, not for item 0: with firstVisible at
    // 3, the second rectangle is item 4.
    touch.m_itemOffset = m_wear.firstVisible;
    for (int place = 0; place < kVisibleWear; ++place) {
        const int index = m_wear.firstVisible + place;
        const Goods& goods = m_goods[index];
        const TGXRECT cell = layout.box(SHOP_FIRST_CELL + place);
        // Only the picture and the cursor use the shaken rectangle. The marks and the touch area
        // keep the still cell.
        const TGXRECT shown = index == cursor ? Toolkit::instance().VibeButton(cell) : cell;
        Toolkit::DrawBoundFrame(shown, goods.id, RES_PZX_MYL_ITEM);
        // One mark at most is drawn: worn comes before owned, and owned before locked. An owned
        // item therefore shows no lock even if its condition is not met.
        if (me.wornItems[kind] == goods.id) {
            Toolkit::DrawBoundLeftUpFrame(cell, FRAME_MARK_WORN, RES_PZX_MYL_MAIN);
        } else if (me.wearOwned[kind][index] != 0) {
            Toolkit::DrawBoundLeftUpFrame(cell, FRAME_MARK_OWNED, RES_PZX_MYL_MAIN);
        } else if (!goods.available) {
            Toolkit::DrawBoundLeftUpFrame(cell, FRAME_MARK_LOCKED, RES_PZX_MYL_MAIN);
        }
        if (index == cursor) {
            drawCursor(shown);
        }
        Toolkit::DrawWordCenter(goods.priceText.c_str(), layout.box(SHOP_FIRST_CELL_PRICE + place),
                                kGold);
        touch.AddTouchRect(toScreen(cell));
    }
    const Goods& chosen = m_goods[cursor];
    Toolkit::DrawMovingWord(chosen.name.c_str(), layout.box(SHOP_NAME), kPixelWhite);
    Toolkit::DrawMovingWord(chosen.description.c_str(), layout.box(SHOP_DESCRIPTION), kPixelWhite);
    Toolkit::DrawWordCenter(chosen.priceText.c_str(), layout.box(SHOP_PRICE), kPixelWhite);
    Toolkit::DrawWordCenter(chosen.popularity, layout.box(SHOP_POPULARITY), kPixelWhite);
    Toolkit::DrawWordRight(Toolkit::MakePriceWord(me.money).c_str(), layout.box(SHOP_BALANCE),
                           kGold);

    // These raises already count the item under the cursor in place of the one worn in its kind,
    // so the chart shows the abilities as they would be with it on.
    const std::array<int, 4> raises = wearRaises();
    std::array<int, 4> abilities{};
    for (int place = 0; place < 4; ++place) {
        abilities[place] =
            std::min(me.abilities[kAbilitiesInTableOrder[place]] + raises[place], kMaxAbility);
    }
    drawAbilityChart(layout.box(BOX_CHART), abilities);
    // The key areas are added after ClearAllTouchRect above, which would otherwise remove them.
    layout.addKeyTouch(MC_KEY_LEFT, TOUCH_LEFT);
    layout.addKeyTouch(MC_KEY_RIGHT, TOUCH_RIGHT);
    layout.addKeyTouch('1', TOUCH_PREVIOUS_KIND);
    layout.addKeyTouch('3', TOUCH_NEXT_KIND);
}

// Shared by the lasting items and the consumables. gPoints chooses the currency of the balance,
// and also leaves out the owned marks and the popularity.
void CScMenuMyLeague::drawGridShop(int wordsFrame, bool gPoints) {
    const MenuLayout layout(RES_PZX_MYL_MAIN, FRAME_GRID_SHOP);
    const MyLeaguePlayer& me = player();
    const int cursor = m_mainGrid.item();
    drawScreenPanels(layout);
    MenuSprites(RES_PZX_MYL_MAIN).draw(wordsFrame);
    CBBGTouchMgr& touch = CBBGTouchMgr::instance();
    touch.ClearAllTouchRect();
    touch.m_keymap = &m_mainGrid;
    // Set back to 0 because the wear shop leaves its window's offset here, and this grid does not
    // scroll.
    touch.m_itemOffset = 0;
    for (int cell = 0; cell < m_mainGrid.itemCount(); ++cell) {
        const Goods& goods = m_goods[cell];
        const TGXRECT place = layout.box(SHOP_FIRST_CELL + cell);
        const TGXRECT shown = cell == cursor ? Toolkit::instance().VibeButton(place) : place;
        // A negative id marks a cell without goods.
        if (goods.id >= 0) {
            Toolkit::DrawBoundFrame(shown, goods.id, RES_PZX_MYL_ITEM);
        }
        if (!gPoints && goods.id >= 0 &&
            (me.trainingEquipment.holds(goods.id) || me.permanentItems.holds(goods.id))) {
            Toolkit::DrawBoundLeftUpFrame(place, FRAME_MARK_OWNED, RES_PZX_MYL_MAIN);
        }
        if (cell == cursor) {
            drawCursor(shown);
        }
        // An empty cell gets its rectangle too, so that the rectangles keep step with the grid's
        // items.
        touch.AddTouchRect(toScreen(place));
    }
    const Goods& chosen = m_goods[cursor];
    // With the cursor on an empty cell the texts stay blank, and only the balance below is drawn.
    if (chosen.id >= 0) {
        Toolkit::DrawWordCenter(chosen.name.c_str(), layout.box(SHOP_NAME), kPixelWhite);
        Toolkit::DrawMovingWord(chosen.description.c_str(), layout.box(SHOP_DESCRIPTION),
                                kPixelWhite);
        Toolkit::DrawWordCenter(chosen.priceText.c_str(), layout.box(SHOP_PRICE), kPixelWhite);
        if (!gPoints) {
            Toolkit::DrawWordCenter(chosen.popularity, layout.box(SHOP_POPULARITY), kPixelWhite);
        }
    }
    if (gPoints) {
        Toolkit::DrawBoldWordRight(CScSaveMgr::instance().m_option.gPoints,
                                   layout.box(SHOP_BALANCE), kGold, "G");
    } else {
        Toolkit::DrawWordRight(Toolkit::MakePriceWord(me.money).c_str(), layout.box(SHOP_BALANCE),
                               kGold);
    }
}

void CScMenuMyLeague::DRAW_HANDLE_MYL_SHOP_NONVOLATILE() {
    drawGridShop(FRAME_PERMANENT_SHOP_WORDS, false);
}

void CScMenuMyLeague::DRAW_HANDLE_MYL_SHOP_VOLATILE() {
    drawGridShop(FRAME_CONSUMABLE_SHOP_WORDS, true);
}
