// The team's information, its records by year and its players' records.

#include "hollin/career/saves/save_manager.h"
#include "hollin/career/season/season_layout.h"
#include "hollin/career/season/season_menu.h"
#include "hollin/career/season/stored_season.h"
#include "hollin/gamesys/data/table_columns.h"
#include "hollin/gamesys/data/team_pictures.h"
#include "hollin/gamesys/input/touch_manager.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/prematch/team_card.h"
#include "hollin/menu/ui/menu_content.h"
#include "hollin/menu/ui/menu_geometry.h"
#include "hollin/menu/ui/menu_toolkit.h"
#include "hollin/menu/ui/message_box.h"

namespace {

using namespace SeasonArt;
using Toolkit = CScMenuUtility;

/// Beyond this many years the team records have a second page.
constexpr int kOnePageOfYears = 10;

using SeasonSave::season;

// The purpose matters: when a box with it is answered, EVENT_HANDLE_SEA_TEAMINFO calls LowChecker
// for the next notice.
void notice(const char* text, int percent) {
    firstBox().show(Purpose::TEAM_ABILITY_WARNING, MSGBOX_OK, text, percent);
}

// Cells run row by row from the first one. The remainder gives the column and the quotient the
// row, so index `kItemGridColumns` is the first cell of the second row.
TGXRECT itemCell(int index) {
    const TGXRECT first = MenuLayout(RES_PZX_MYL_MAIN, FRAME_ITEM_GRID).box(GRID_FIRST_CELL);
    return movedBy(first, index % kItemGridColumns * GRID_STEP_X,
                   index / kItemGridColumns * GRID_STEP_Y);
}

RecordHeadings playerRecordHeadings() {
    using namespace RecordArt;
    // The four figure headings must stand in the order of the kinds that GetPlayerInfo answers,
    // because the figures are asked for by number alone.
    return {FRAME_PLAYER_RECORDS_TITLE,
            std::nullopt,
            FRAME_HEADING_NAME,
            {FRAME_HEADING_ASSISTS, FRAME_HEADING_GOALS, FRAME_HEADING_YELLOW_CARDS,
             FRAME_HEADING_RED_CARDS}};
}

}  // namespace

// The figure shown is the distance from 100: teamwork 92 is told as a reduction of 8 and 110 as an
// increase of 10.
void showTeamworkNotice(int teamwork) {
    if (teamwork < kNeutralTeamwork) {
        notice("!CTeamwork has reduced abilities by %d%.", kNeutralTeamwork - teamwork);
    } else if (teamwork > kNeutralTeamwork) {
        notice("!CTeamwork has increased abilities by %d%.", teamwork - kNeutralTeamwork);
    }
}

void CScMenuSeason::INIT_HANDLE_SEA_TEAMINFO() {
    m_mainGrid.MountKey(kItemGridColumns, kItemGridRows, KEYPAD_DIRECTIONS,
                        KEYMAP_WRAP_COLUMNS | KEYMAP_WRAP_ROWS);
    CScProtocol& protocol = CScProtocol::instance();
    protocol.restartAnimations();
    protocol.showSoftKeys(true, false);
    protocol.m_nSoftKeyScreen = CSStatic::MENU_STATE_;

    SeasonItemList& list = seasonItemList();
    // The list outlives the menu object, so without this, items from an earlier visit could remain
    // behind a shorter new list.
    list = {};
    const SlotList<10>& owned = season().director.items;
    // Stops at the first empty slot, which relies on the owned items being packed at the front;
    // one behind a gap would not be listed. The list has ten entries like the slots, so one index
    // serves both.
    for (int i = 0; i < static_cast<int>(owned.size()) && owned[i] != kEmptySlot; ++i) {
        ListedItem& entry = list.entries[i];
        entry.name = menuText(RES_XLS_ITEM, ITEM_COLUMN_NAME, owned[i]);
        entry.description = menuText(RES_XLS_ITEM, ITEM_COLUMN_DESCRIPTION, owned[i]);
        entry.id = owned[i];
    }
    CScCommonUI::SetBottomPopAni(true);
    // Must come before LowChecker, which skips whatever is already marked as told.
    seasonHub().told = {};
    LowChecker();
}

// Opens at most one notice per call, and the next call comes when that box is answered. With
// teamwork at 90 and a cold penalty of 5, the first call tells of teamwork, the second of the cold
// and the third opens nothing.
void CScMenuSeason::LowChecker() {
    const SeasonDirector& club = season().director;
    SeasonHub::Told& told = seasonHub().told;
    const int teamwork = club.LowUpTeamWork(SeasonDirector::kOwnTeamwork);
    if (teamwork != kNeutralTeamwork && !told.teamwork) {
        told.teamwork = true;
        return showTeamworkNotice(teamwork);
    }
    // `told` is a reference into the hub, so marking it in the loop lasts beyond this call, and
    // the const on the element does not prevent the write.
    struct Penalty {
        int percent;
        bool& told;
        const char* text;
    };
    // The order here is the order of telling. Unlike teamwork, which is neutral at 100, these are
    // percentages lost and are neutral at 0.
    const Penalty penalties[] = {
        {club.LowerFighting(), told.morale, "!CMorale has reduced abilities by %d%."},
        {club.LowerStat1(), told.cold, "!CCold has reduced abilities by %d%."},
        {club.LowerStat2(), told.foodPoisoning, "!CFood poisoning has reduced abilities by %d%."},
        {club.LowerStat3(), told.injury, "!CInjury has reduced abilities by %d%."},
    };
    for (const Penalty& penalty : penalties) {
        if (penalty.percent != 0 && !penalty.told) {
            // Marked before the box opens; otherwise answering it would bring up the same notice
            // again.
            penalty.told = true;
            return notice(penalty.text, penalty.percent);
        }
    }
}

void CScMenuSeason::EVENT_HANDLE_SEA_TEAMINFO() {
    if (firstBox().isOpen()) {
        const std::optional<BoxAnswer> answer = firstBox().feed(Toolkit::KeyMap(m_key));
        // Continues the chain of notices until LowChecker finds nothing left to tell.
        if (answer && answer->purpose == Purpose::TEAM_ABILITY_WARNING) {
            LowChecker();
        }
        return;
    }
    const int touched = CBBGTouchMgr::instance().takeTouchedItem();
    // A touch on the cell already chosen is ignored, so the item tip does not start its animation
    // again.
    if (touched != CBBGTouchMgr::kNoIndex && touched != m_mainGrid.item()) {
        CScCommonUI::SetBottomPopAni(true);
        CScCommonUI::ExSetPos(&m_mainGrid, touched);
    }
    const int key = Toolkit::KeyMap(m_key);
    if (key == MC_KEY_BACK) {
        leaveScreen();
    } else if (key == MC_KEY_UP || key == MC_KEY_DOWN || key == MC_KEY_LEFT ||
               key == MC_KEY_RIGHT) {
        const int before = m_mainGrid.item();
        CScCommonUI::SetDirection(key);
        m_mainGrid.KeyPressed(key);
        // Compared by position, so a key that leaves the cursor where it was does not restart the
        // tip.
        if (m_mainGrid.item() != before) {
            CScCommonUI::SetBottomPopAni(true);
        }
    }
}

// Appends to what the caller has put in `text`. An entry out of range or without an item leaves
// the text as it was, so the cursor may stand on an empty cell.
void CScMenuSeason::GET_ITEM_TIP_STRING(std::string& text, int entry) {
    if (entry < 0 || entry >= static_cast<int>(seasonItemList().entries.size())) {
        return;
    }
    const ListedItem& item = seasonItemList().entries[entry];
    if (item.id != ListedItem::kNone) {
        text += item.name + " : " + item.description;
    }
}

void CScMenuSeason::DRAW_HANDLE_SEA_TEAMINFO() const {
    CScCommonUI& common = CScCommonUI::instance();
    const int team = season().team;
    const int animation = CScProtocol::instance().m_selectionAnimation;
    const MenuLayout card(RES_PZX_MYL_MAIN, FRAME_TEAM_INFO);
    common.DrawBackGround(BACKGROUND_TILED);
    Toolkit::DrawMyBox(card.box(INFO_PANEL), BOX_STYLE_SCREEN);
    card.draw();
    const TGXRECT flag = card.box(INFO_FLAG);
    // The large flags lie in team order, so the team's number is the offset from the first of
    // them.
    MenuSprites(RES_PZX_RACE_FLAG).drawAt(FRAME_FIRST_LARGE_FLAG + team, flag.x, flag.y);
    drawTeamName(card.box(INFO_NAME), team);
    CScCommonUI::DrawFormation(card.box(INFO_FORMATION), CScCommonUI::kTeamsFormation, team);
    drawKit(card.box(INFO_KIT), team, false);
    // The four bars use consecutive layout boxes from `INFO_FIRST_BAR`, in the order of the
    // ability numbers.
    for (int ability = 0; ability < 4; ++ability) {
        CScCommonUI::Draw_StatBar(card.box(INFO_FIRST_BAR + ability), kMaxAbility,
                                  season().director.GetTeamAbility(ability), 10, animation);
    }

    const MenuLayout grid(RES_PZX_MYL_MAIN, FRAME_ITEM_GRID);
    Toolkit::DrawMyBox(grid.box(GRID_PANEL), BOX_STYLE_SCREEN);
    grid.draw();
    std::string tip = "!cFFFFFF";
    GET_ITEM_TIP_STRING(tip, m_mainGrid.item());
    CScCommonUI::DrawBottomGradientText(tip.c_str());
    const SeasonItemList& list = seasonItemList();
    for (int index = 0; index < kItemGridCells; ++index) {
        if (list.entries[index].id != ListedItem::kNone) {
            // The item's table row doubles as its frame number in the item art, so item 83 is
            // drawn with frame 83.
            Toolkit::DrawBoundFrame(itemCell(index), list.entries[index].id, RES_PZX_MYL_ITEM);
        }
    }
    // Drawn after the items so that the cursor lies on top of them.
    Toolkit::DrawBoundLeftUpFrame(Toolkit::instance().shaken(itemCell(m_mainGrid.item())),
                                  blinkFrame(FRAME_ITEM_CURSOR, animation), RES_PZX_MYL_MAIN);

    CBBGTouchMgr& touch = CBBGTouchMgr::instance();
    // The touch areas are laid out anew on each draw, so the old ones have to go first or they
    // would pile up.
    touch.ClearAllTouchRect();
    // Drawing is const, but the touch manager takes a pointer to a grid that can be changed, hence
    // the cast.
    touch.m_keymap = const_cast<CGsKeymap*>(&m_mainGrid);
    // Empty cells are registered too, and in grid order, so that a touched index can be compared
    // directly with the grid's item.
    for (int cell = 0; cell < kItemGridCells; ++cell) {
        grid.addItemTouch(cell);
    }
}

void CScMenuSeason::INIT_HANDLE_SEA_TEAMRECORD() {
    // Year 10 still fits on one page; from year 11 on there is a second.
    m_records.open(teamRecordHeadings(), season().director.year > kOnePageOfYears);
}

void CScMenuSeason::INIT_HANDLE_SEA_TEAMPLAYERRECORD() {
    // The players always get a second page, as the squad does not depend on the year.
    m_records.open(playerRecordHeadings(), true);
}

void CScMenuSeason::EVENT_HANDLE_SEA_TEAMRECORD() {
    m_records.handleKey(Toolkit::KeyMap(m_key));
}

void CScMenuSeason::EVENT_HANDLE_SEA_TEAMPLAYERRECORD() {
    m_records.handleKey(Toolkit::KeyMap(m_key));
}

void CScMenuSeason::DRAW_HANDLE_SEA_TEAMRECORD() const {
    m_records.drawSheet();
    const bool korean = m_records.onSecondPage();
    // The table asks back for its contents: the first function names the competition of a year,
    // and GetTeamInfo supplies the year's figures by kind.
    m_records.drawYears(
        season().director.year,
        [korean](int year) -> std::string {
            if (isInternationalCupYear(year)) {
                return korean ? "\xBC\xBC\xB0\xE8\xC4\xC5" : "International Cup";  // 세계컵
            }
            return korean ? "\xC5\xE4\xB8\xA3\xB9\xDD\xB8\xAE\xB1\xD7"
                          : "Torvane League";  // 토르반리그
        },
        GetTeamInfo);
}

void CScMenuSeason::DRAW_HANDLE_SEA_TEAMPLAYERRECORD() const {
    m_records.drawSheet();
    // The second page starts at entry 9, or at 8 while the stored squad entry holds no player.
    // Starting one earlier also ends the page one earlier, with the same number of rows.
    const int first = !m_records.onSecondPage()                             ? 0
                      : season().squad[kStoredSquadEntry].id == kNoPlayerId ? 8
                                                                            : 9;
    for (int row = 0; row < RecordTable::kRows; ++row) {
        const int entry = first + row;
        const Player_Info& player = season().squad[entry];
        const TGXRECT badge = RecordTable::cell(RecordArt::RECORD_LEAD, row);
        // The badges lie in order of position, so the player's position is the offset from the
        // first.
        MenuSprites(RES_PZX_MYL_MAIN)
            .drawAt(RecordArt::FRAME_FIRST_POSITION_BADGE + player.position, badge.x, badge.y);
        Toolkit::DrawWordCenter(player.name.str().c_str(),
                                RecordTable::cell(RecordArt::RECORD_LABEL, row), kPixelWhite);
        // The figures are fetched by squad entry, not by row: on a second page starting at 9, row
        // 0 asks for entry 9.
        m_records.drawFigures(row, [entry](int kind) { return GetPlayerInfo(entry, kind); });
    }
}
