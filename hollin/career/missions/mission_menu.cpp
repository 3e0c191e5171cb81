/*
 * Runs the mission mode: it loads or creates the save, reports the mission just played, and lets
 * the player pick one from a scrolling grid. The start state passes on to the selection state,
 * which handles keys and draws by turns. Keys move the cursor in m_missions, followCursor turns
 * its row into a scroll target, and both the cells and their touch areas are placed from that.
 * Choosing a mission sets it up and leaves for the loading screen; its outcome is read when the
 * selection opens again.
 */
#include "hollin/career/missions/mission_menu.h"

#include <algorithm>
#include <cstring>

#include "hollin/career/missions/mission_layout.h"
#include "hollin/career/missions/mission_rules.h"
#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/data/table_columns.h"
#include "hollin/gamesys/data/team_pictures.h"
#include "hollin/gamesys/input/touch_manager.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_toolkit.h"
#include "hollin/menu/ui/message_box.h"
#include "hollin/platform/mc/key_codes.h"

namespace {

using namespace MissionArt;
using Toolkit = CScMenuUtility;

constexpr int kColumns = 5;
constexpr int kShownRows = 2;
// Must match the height of the list's box, since cells outside these rows get no touch area.
constexpr int kFirstScrollSpeed = 6;
constexpr int kScrollAcceleration = 3;

MenuLayout missionLayout() {
    return {RES_PZX_RACE_MAIN, FRAME_MISSIONS};
}

// Settles the mission before clearing its flags, as the reward depends on them. With played
// cleared, opening the list again does not report or reward the same mission twice. The number is
// kept for a retry, and is shown counted from 1.
void reportOutcome(MissionSetup& played) {
    CScProtocol::instance().m_results.missionReward =
        settleMission(played.number, played.accomplished);
    firstBox().show(Purpose::MISSION_RETRY, MSGBOX_MISSION_RETRY,
                    played.accomplished
                        ? "!c000000!CMission No.%d successful!!C!NWould you like to retry?"
                        : "!c000000!CMission No.%d failed!!C!NWould you like to retry?",
                    played.number + 1);
    played.accomplished = false;
    played.played = false;
}

void drawDetails(int mission) {
    const MenuLayout layout = missionLayout();
    const auto value = [mission](int column) {
        return menuValue(RES_XLS_DRAMATIC_LIST, column, mission);
    };
    const auto drawText = [&](int column, int box, uint32_t colour) {
        constexpr int kTicksPerLetter = 3;
        const char* text = menuText(RES_XLS_DRAMATIC_LIST, column, mission);
        // The time a text takes to pass grows with its length in bytes: 20 bytes take 60 ticks.
        Toolkit::DrawMovingWord(text, layout.box(box), colour,
                                kTicksPerLetter * static_cast<int>(std::strlen(text)));
    };
    drawText(MISSION_COLUMN_TITLE, MISSIONS_TITLE, kPixelYellow);
    drawText(MISSION_COLUMN_STORY, MISSIONS_STORY, kPixelWhite);
    for (int side = 0; side < 2; ++side) {
        const int team = value(MISSION_COLUMN_TEAMS + side);
        Toolkit::DrawBoundEdgeFrame(layout.box(MISSIONS_FLAGS + side),
                                    FRAME_FIRST_LARGE_FLAG + team, RES_PZX_RACE_FLAG);
        CScCommonUI::DrawCountryWord(team, layout.box(MISSIONS_CODES + side));
        CScCommonUI::DrawNumberPerfectCenter(layout.box(MISSIONS_GOALS + side), DIGIT_SET_LARGE,
                                             value(MISSION_COLUMN_GOALS + side));
    }
    Toolkit::DrawWordCenter(value(MISSION_COLUMN_SHOWN_MINUTE), layout.box(MISSIONS_MINUTE),
                            kPixelWhite, " min");
    // The reward boxes follow one another in the layout, so the tier is added to the first.
    for (int tier = 0; tier < kRewardTiers; ++tier) {
        Toolkit::DrawWordRight(missionReward(mission, tier), layout.box(MISSIONS_REWARDS + tier),
                               kPixelWhite, " G");
    }
    Toolkit::DrawWordRight(CScProtocol::instance().m_results.missionReward,
                           layout.box(MISSIONS_LAST_REWARD), kPixelYellow, " G");
}

int cellFrame(int mission) {
    // Asked first, so that a cleared mission shows as cleared whether or not it also counts as
    // open.
    if (isMissionCleared(mission)) {
        return FRAME_CLEARED_CELL;
    }
    return isMissionOpen(mission) ? FRAME_OPEN_CELL : FRAME_LOCKED_CELL;
}

}  // namespace

void CScMenuDramatic::InitProcess() {
    if (CSStatic::MENU_STATE_ == MenuState::DRA_START) {
        INIT_HANDLE_DRA_START();
    } else if (CSStatic::MENU_STATE_ == MenuState::DRA_SELECT) {
        INIT_HANDLE_DRA_SELECT();
    }
}

void CScMenuDramatic::DrawProcess() {
    if (CSStatic::MENU_STATE_ == MenuState::DRA_SELECT) {
        DRAW_HANDLE_DRA_SELECT();
    }
}

void CScMenuDramatic::handleInput() {
    if (CSStatic::MENU_STATE_ == MenuState::DRA_SELECT) {
        EVENT_HANDLE_DRA_SELECT();
    }
}

void CScMenuDramatic::SetMission(int mission) {
    setUpMission(mission);
    passOnTo(MenuState::MAIN_LOADING_TIP);
}

// Shifts a cell by the current scroll; the offset is 0 or negative, so the grid moves up.
TGXRECT CScMenuDramatic::MyBound(TGXRECT rect) const {
    return movedBy(rect, 0, m_scrollOffset);
}

void CScMenuDramatic::INIT_HANDLE_DRA_START() {
    CScSaveMgr& saves = CScSaveMgr::instance();
    // The first visit has no file yet, so a fresh save is made and written at once.
    if (CScSaveMgr::ExistFile(kDramaticFile)) {
        saves.LoadDramatic();
    } else {
        saves.InitDramatic();
        saves.SaveDramatic();
    }
    passOnTo(MenuState::DRA_SELECT);
}

void CScMenuDramatic::INIT_HANDLE_DRA_SELECT() {
    // The division drops a remainder, so a mission count that is not a multiple of kColumns would
    // leave the last missions out of the cursor's reach.
    m_missions.MountKey(kColumns, kMissionCount / kColumns, KEYPAD_DIRECTIONS,
                        KEYMAP_WRAP_COLUMNS | KEYMAP_CARRY_TO_COLUMN);
    m_firstRow = m_scrollOffset = m_scrollTarget = 0;
    openModeScreen(MenuState::DRA_SELECT);
    if (CSStatic::SGameDataSet.mission.played) {
        reportOutcome(CSStatic::SGameDataSet.mission);
    }
    // Only the cursor jumps; the list still starts at the top and followCursor brings it down row
    // by row.
    m_missions.moveToItem(nextMission());
}

// An open box takes the keys first, then a running scroll, during which they are ignored, and only
// then the list.
void CScMenuDramatic::EVENT_HANDLE_DRA_SELECT() {
    if (firstBox().isOpen()) {
        const std::optional<BoxAnswer> answer = firstBox().feed(m_key);
        if (answer && answer->purpose == Purpose::MISSION_RETRY && answer->yes()) {
            SetMission(CSStatic::SGameDataSet.mission.number);
        }
    } else if (m_scrollOffset != m_scrollTarget) {
        // The step is cut to the distance left, so the scroll lands exactly on its target. From a
        // speed of 6 that grows by 3, a distance of 20 is covered in steps of 6, 9 and 5.
        m_scrollOffset +=
            std::clamp(m_scrollTarget - m_scrollOffset, -m_scrollSpeed, m_scrollSpeed);
        m_scrollSpeed += kScrollAcceleration;
    } else {
        keyList();
        // Called even when no key was pressed, so a cursor several rows away is reached by one
        // scroll after another.
        followCursor();
    }
}

void CScMenuDramatic::keyList() {
    // The keymap takes the directions and moves the cursor; what it returns is checked for leaving
    // and choosing.
    const int key = m_missions.KeyPressed(m_key);
    if (key == MC_KEY_BACK) {
        leaveScreen();
    } else if (key == MC_KEY_SELECT && isMissionOpen(m_missions.item())) {
        SetMission(m_missions.item());
    } else if (key == MC_KEY_SELECT) {
        firstBox().show(Purpose::MISSION_LOCKED, MSGBOX_OK,
                        "!CMission unavailable.!C!NPlease clear the previous mission.");
    }
}

// Moves the window by at most one row a call. With first row 0 and the cursor in row 3, the first
// call gives 1 and, after that scroll, the next gives 2, which shows rows 2 and 3.
void CScMenuDramatic::followCursor() {
    const int row = m_missions.m_row;
    m_firstRow += (row >= m_firstRow + kShownRows) - (row < m_firstRow);
    // Negative, as later rows are reached by moving the grid up: with cells 40 high and a gap of
    // 8, first row 2 gives -96.
    m_scrollTarget = -m_firstRow * (missionLayout().box(MISSIONS_FIRST_CELL).h + kCellGap);
    m_scrollSpeed = kFirstScrollSpeed;
}

void CScMenuDramatic::DRAW_HANDLE_DRA_SELECT() {
    const MenuLayout layout = missionLayout();
    CScCommonUI::instance().DrawBackGround(BACKGROUND_TILED);
    Toolkit::DrawMyBox(layout.box(MISSIONS_PANEL), BOX_STYLE_SCREEN);
    layout.draw();
    drawDetails(m_missions.item());
    drawList();
    // These come after drawList, which clears the touch areas; added earlier they would be lost.
    layout.addKeyTouch(MC_KEY_UP, TOUCH_ROW_UP);
    layout.addKeyTouch(MC_KEY_DOWN, TOUCH_ROW_DOWN);
}

void CScMenuDramatic::drawList() {
    const MenuLayout layout = missionLayout();
    const TGXRECT first = layout.box(MISSIONS_FIRST_CELL);
    CBBGTouchMgr& touch = CBBGTouchMgr::instance();
    touch.ClearAllTouchRect();
    touch.m_keymap = &m_missions;
    // Only the visible cells get touch areas, so the first area belongs to the first visible
    // mission: with first row 1 that is item 5.
    touch.m_itemOffset = m_firstRow * kColumns;
    // Every cell is drawn, including those scrolled out of view; the clip hides what lies outside
    // the list.
    Toolkit::SetClipRect(layout.box(MISSIONS_LIST));
    for (int mission = 0; mission < kMissionCount; ++mission) {
        const int row = mission / kColumns;
        // Moves a box of the first cell to this mission's column and row, then by the scroll.
        // Mission 7 is in row 1, column 2.
        const auto placed = [&](int box) {
            return MyBound(movedBy(layout.box(box), mission % kColumns * (first.w + kCellGap),
                                   row * (first.h + kCellGap)));
        };
        const TGXRECT cell = placed(MISSIONS_FIRST_CELL);
        Toolkit::DrawBoundFrame(cell, cellFrame(mission), RES_PZX_RACE_MAIN);
        CScCommonUI::DrawNumberPerfectCenter(placed(MISSIONS_FIRST_NUMBER), DIGIT_SET_WHITE,
                                             mission + 1);
        if (mission == m_missions.item()) {
            Toolkit::DrawBoundFrame(
                cell, blinkFrame(FRAME_CELL_CURSOR, CScProtocol::instance().m_selectionAnimation),
                RES_PZX_RACE_MAIN);
        }
        // m_firstRow already names the row being scrolled to, so the areas belong to the rows that
        // will be visible when the scroll ends. They must be added in mission order for the item
        // offset to hold.
        if (row >= m_firstRow && row < m_firstRow + kShownRows) {
            touch.AddTouchRect(toScreen(cell));
        }
    }
    Toolkit::ReleaseClipRect();
}
