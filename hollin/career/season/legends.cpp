// The legendary players, built in or left by finished careers, whom the team signs for G points.

#include "hollin/career/saves/required_table.h"
#include "hollin/career/saves/save_manager.h"
#include "hollin/career/season/season_layout.h"
#include "hollin/career/season/season_menu.h"
#include "hollin/career/season/stored_season.h"
#include "hollin/gamesys/input/touch_manager.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/menu/layout/line_up_layout.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_content.h"
#include "hollin/menu/ui/menu_geometry.h"
#include "hollin/menu/ui/menu_toolkit.h"
#include "hollin/menu/ui/message_box.h"

namespace {

using namespace SeasonArt;
using Toolkit = CScMenuUtility;

// Rows 0 to 16 of the legend table are the built-in players, and registered slot 0 goes to row 17.
// If built-in rows are added to the table, this number has to follow, or the registered legends
// overwrite them.
constexpr int kBuiltInLegends = 17;
constexpr int kShownLines = 10;

// The legend table shares the player table's column numbers, but its two head columns hold the
// face and the hair colour.
enum LegendTableColumn : int {
    COLUMN_FACE = PLAYER_COLUMN_HEAD,
    COLUMN_HAIR = PLAYER_COLUMN_HEAD_COLOUR,
};

MenuLayout legendsLayout() {
    return {RES_PZX_MYL_MAIN, FRAME_LEGENDS};
}

/// Writes the registered legends behind the built-in ones.
void writeRegisteredLegends(int count) {
    // The saved slots are copied into the loaded table, so that the list, the price check and the
    // drawing can treat both kinds of legend as plain rows. The screen repeats this each time it
    // opens, which brings in legends registered since.
    TZXLLoader& table = requiredTable(RES_XLS_SEASON_LEGEND);
    const auto& slots = CScSaveMgr::instance().m_option.legends;
    for (int slot = 0; slot < count; ++slot) {
        const LegendSlot& legend = slots[slot];
        const int row = kBuiltInLegends + slot;
        // The table is not enlarged: with 20 rows, slots 0 to 2 fill rows 17 to 19 and the rest is
        // left out.
        if (row >= table.GetY()) {
            return;
        }
        // `str()` is needed for its terminator, as a stored text that fills its field has none.
        table.SetChar(PLAYER_COLUMN_NAME, row, legend.name.str().c_str());
        table.SetChar(LEGEND_COLUMN_DESCRIPTION, row, legend.description.str().c_str());
        table.SetChar(LEGEND_COLUMN_SECOND_TEXT, row, legend.secondText.str().c_str());
        table.SetVal(PLAYER_COLUMN_ASSISTS, row, legend.assists);
        table.SetVal(PLAYER_COLUMN_GOALS, row, legend.goals);
        table.SetVal(PLAYER_COLUMN_KICKING, row, legend.kicking);
        table.SetVal(PLAYER_COLUMN_SPEED, row, legend.speed);
        table.SetVal(PLAYER_COLUMN_STAMINA, row, legend.stamina);
        table.SetVal(PLAYER_COLUMN_TECHNIQUE, row, legend.technique);
        table.SetVal(COLUMN_HAIR, row, legend.hairColour);
        table.SetVal(COLUMN_FACE, row, legend.face);
        table.SetVal(LEGEND_COLUMN_TEAMWORK, row, legend.teamworkBonus);
        table.SetVal(LEGEND_COLUMN_FAME, row, legend.fameBonus);
        table.SetVal(PLAYER_COLUMN_LINE, row, legend.position);
        table.SetVal(LEGEND_COLUMN_PRICE, row, legend.price);
    }
}

// Searches just the squad entries in use, so an id left in a later entry does not count as
// recruited.
bool inSquad(int id) {
    const SeasonBlock& block = SeasonSave::season();
    return std::any_of(block.squad.begin(), block.squad.begin() + SeasonSave::squadEntriesInUse(),
                       [id](const Player_Info& entry) { return entry.id == id; });
}

}  // namespace

// The number of registered legends sets the grid's length, so it is taken before the grid is
// mounted. The grid has one column and wraps from the last row to the first and back, which the
// scrolling in the event handler has to allow for.
void CScMenuSeason::INIT_HANDLE_SEA_BUYPLAYER() {
    CScProtocol& protocol = CScProtocol::instance();
    const int registered = CScSaveMgr::instance().m_option.legendCount();
    m_legendRows = kBuiltInLegends + registered;
    m_mainGrid.MountKey(1, m_legendRows, KEYPAD_DIRECTIONS, KEYMAP_WRAP_ROWS);
    openModeScreen(MenuState::SEA_BUYPLAYER);
    m_firstLegend = 0;
    CScCommonUI::instance().SetStatRect(0, 0, 0, 0);
    // Drops a choice left from an earlier visit. Only `chooseLegend` sets it again, once the
    // player can be signed.
    protocol.m_legendChoice.active = false;
    writeRegisteredLegends(registered);
    firstBox().show(Purpose::LEGEND_GUIDE, MSGBOX_OK,
                    "!CPlease select the legendary player's name.");
}

void CScMenuSeason::EVENT_HANDLE_SEA_BUYPLAYER() {
    const int key = Toolkit::KeyMap(m_key);
    if (firstBox().isOpen()) {
        firstBox().feed(key);
        return;
    }
    CScProtocol& protocol = CScProtocol::instance();
    if (key == MC_KEY_DOWN || key == MC_KEY_UP) {
        CScCommonUI::SetDirection(key);
        m_mainGrid.KeyPressed(key);
        const int row = m_mainGrid.m_row;
        // Above the window, the cursor's row becomes the first line; this also covers the wrap
        // from the last row to row 0.
        if (row < m_firstLegend) {
            m_firstLegend = row;
        } else if (row > m_firstLegend + kShownLines - 1) {
            // Below the window there are two cases. A step down moves the window by one: from row
            // 9 to 10, the first line goes from 0 to 1. A press of up gets here only by wrapping
            // from row 0 to the end, and then the last page is shown: with 20 rows, the first line
            // is 10.
            m_firstLegend =
                key == MC_KEY_DOWN ? m_firstLegend + 1 : std::max(m_legendRows - kShownLines, 0);
        }
        protocol.m_selectionAnimation = 0;
    } else if (key == MC_KEY_BACK) {
        leaveScreen();
    } else if (key == MC_KEY_SELECT) {
        chooseLegend(m_mainGrid.m_row);
    }
}

// Checks whether the legend can be signed, but takes no points and leaves the squad alone. It
// hands the row over in `m_legendChoice` and moves on to the line-up screen. A price equal to the
// balance is accepted.
void CScMenuSeason::chooseLegend(int row) const {
    CScSaveMgr& saves = CScSaveMgr::instance();
    // A legend's id is `kFirstLegendId` plus his table row, so reordering the rows would change
    // who the ids in a saved squad stand for.
    if (inSquad(kFirstLegendId + row)) {
        firstBox().show(Purpose::LEGEND_RECRUITED_ALREADY, MSGBOX_OK,
                        "!CPlayer has already been recruited.");
        return;
    }
    if (menuValue(RES_XLS_SEASON_LEGEND, LEGEND_COLUMN_PRICE, row) > saves.m_option.gPoints) {
        firstBox().show(Purpose::TEAM_SHOP_NOTICE, MSGBOX_OK, "!C!cFF0000Not enough G Points.");
        return;
    }
    LegendChoice& choice = CScProtocol::instance().m_legendChoice;
    choice.active = true;
    choice.row = row;
    // The line-up screen works on the pre-match choices, so the season's squad has to be copied
    // there before the move.
    prepareSquadLineUp();
    passOnTo(MenuState::MYENTRY_CHANGE);
}

TGXRECT CScMenuSeason::Draw_BuyPlayer_GetCurPos(int box, int line) {
    const TGXRECT first = legendsLayout().box(box);
    return movedBy(first, 0, line * (first.h + kLegendLineGap));
}

void CScMenuSeason::DRAW_HANDLE_SEA_BUYPLAYER() const {
    CScCommonUI& common = CScCommonUI::instance();
    const MenuLayout layout = legendsLayout();
    const int cursor = m_mainGrid.m_row;
    const int animation = CScProtocol::instance().m_screenAnimation;
    common.DrawBackGround(BACKGROUND_TILED);
    for (int panel = LEGEND_LIST_PANEL; panel <= LEGEND_PRICE_PANEL; ++panel) {
        Toolkit::DrawMyBox(layout.box(panel), BOX_STYLE_SCREEN);
    }
    layout.draw();

    for (int line = 0; line < kShownLines && m_firstLegend + line < m_legendRows; ++line) {
        const int row = m_firstLegend + line;
        Toolkit::DrawBoundFrame(Draw_BuyPlayer_GetCurPos(LEGEND_NAME, line), LineUpArt::FRAME_ROW,
                                RES_PZX_RACE_MAIN);
        // The badge frames follow each other in the order of the lines, from 0 for a keeper to 3
        // for an attacker, so the table's value is simply added.
        Toolkit::DrawBoundFrame(Draw_BuyPlayer_GetCurPos(LEGEND_POSITION, line),
                                LineUpArt::FRAME_FIRST_LINE_BADGE +
                                    menuValue(RES_XLS_SEASON_LEGEND, PLAYER_COLUMN_LINE, row),
                                RES_PZX_RACE_MAIN);
        Toolkit::DrawWordCenter(menuText(RES_XLS_SEASON_LEGEND, PLAYER_COLUMN_NAME, row),
                                Draw_BuyPlayer_GetCurPos(LEGEND_NAME, line), kPixelWhite);
    }
    // The cursor is a table row and has to be turned into a line of the window. The event handler
    // scrolls so that this stays between 0 and 9.
    const TGXRECT mark =
        Toolkit::instance().shaken(Draw_BuyPlayer_GetCurPos(LEGEND_CURSOR, cursor - m_firstLegend));
    // Two frames take turns, each for two counts: 0 and 1 give the first, 2 and 3 the second.
    Toolkit::DrawBoundLeftUpFrame(mark, FRAME_LEGEND_CURSOR + (animation % 4) / 2,
                                  RES_PZX_MYL_MAIN);

    const auto value = [cursor](int column) {
        return menuValue(RES_XLS_SEASON_LEGEND, column, cursor);
    };
    common.DrawStatRect(layout.box(LEGEND_CHART), value(PLAYER_COLUMN_KICKING),
                        value(PLAYER_COLUMN_SPEED), value(PLAYER_COLUMN_TECHNIQUE),
                        value(PLAYER_COLUMN_STAMINA), false);
    for (int figure = 0; figure < 4; ++figure) {
        // The figures are read back from the chart and not from the table, so they agree with what
        // it shows. This has to come after `DrawStatRect`, which is given the values of the legend
        // under the cursor.
        CScCommonUI::DrawNumber(layout.box(LEGEND_FIRST_VALUE + figure), NUMBER_STYLE_DARK,
                                common.chartValues()[figure]);
    }
    Toolkit::DrawMovingWord(menuText(RES_XLS_SEASON_LEGEND, LEGEND_COLUMN_DESCRIPTION, cursor),
                            layout.box(LEGEND_TEXT), kPixelBlack);
    Toolkit::DrawMovingWord(menuText(RES_XLS_SEASON_LEGEND, LEGEND_COLUMN_SECOND_TEXT, cursor),
                            layout.box(LEGEND_SECOND_TEXT), kPixelBlack);
    constexpr uint32_t kYellow = MC_grpGetPixelFromRGB(255, 255, 0);
    const std::string price = Toolkit::itoa2(value(LEGEND_COLUMN_PRICE)) + 'G';
    Toolkit::DrawBoldWordRight(price.c_str(), layout.box(LEGEND_PRICE), kYellow);
    const std::string balance = Toolkit::itoa2(CScSaveMgr::instance().m_option.gPoints) + 'G';
    Toolkit::DrawBoldWordRight(balance.c_str(), layout.box(LEGEND_BALANCE), kYellow);

    CBBGTouchMgr& touch = CBBGTouchMgr::instance();
    touch.ClearAllTouchRect();
    // This method is const, but the touch manager takes a pointer to a grid that may be changed,
    // hence the cast. It keeps the pointer after this call, so the grid must live as long as the
    // touch areas are in use.
    touch.m_keymap = const_cast<CGsKeymap*>(&m_mainGrid);
    touch.m_itemOffset = m_firstLegend;
    for (int line = 0; line < kShownLines; ++line) {
        layout.addItemTouch(LEGEND_TOUCH_FIRST_LINE + line);
    }
    layout.addKeyTouch(MC_KEY_UP, LEGEND_TOUCH_UP);
    layout.addKeyTouch(MC_KEY_DOWN, LEGEND_TOUCH_DOWN);
}
