/*
 * Steers and draws the careers' tables of records, three figures at a time. A screen calls open
 * with its headings, passes keys to handleKey, and on each draw calls drawSheet first and then the
 * rows on top of it. Left and right turn a ring of figures, which figureAt maps to the three
 * columns, so headings and values move together. The values come from the caller through functions
 * that take the figure's index, as teamFigure does for a team's year.
 */
#include "hollin/career/records/record_table.h"

#include "hollin/career/competition/competition_layout.h"
#include "hollin/career/mode_menu.h"
#include "hollin/gamesys/input/touch_manager.h"
#include "hollin/gamesys/maths/game_maths.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_toolkit.h"

namespace {

using namespace RecordArt;
using Toolkit = CScMenuUtility;

constexpr int kShownFigures = 3;

MenuLayout sheet() {
    return {RES_PZX_MYL_MAIN, FRAME_RECORDS};
}

}  // namespace

std::optional<int> teamFigure(const YearTeamRecord& record, int figure) {
    // A whole percentage, rounded down: 3 wins in 8 games give 37. A year without games gives 0
    // rather than a division by zero.
    const int winRate = record.games == 0 ? 0 : record.wins * 100 / record.games;
    const int figures[] = {record.wins,     record.draws,        record.losses,
                           record.goalsFor, record.goalsAgainst, winRate};
    // The cast turns a negative index into a very large one, so a single comparison catches both
    // ends.
    return static_cast<size_t>(figure) < std::size(figures) ? std::optional(figures[figure])
                                                            : std::nullopt;
}

RecordHeadings teamRecordHeadings() {
    using namespace CompetitionArt;
    // The figures stand in the same order as in teamFigure; the two must change together, or
    // values appear under the wrong headings.
    return {FRAME_TEAM_RECORDS_TITLE,
            FRAME_HEADING_YEAR,
            FRAME_HEADING_COMPETITION,
            {FRAME_HEADING_WINS, FRAME_HEADING_DRAWS, FRAME_HEADING_LOSSES, FRAME_HEADING_GOALS_FOR,
             FRAME_HEADING_GOALS_AGAINST, FRAME_HEADING_WIN_RATE}};
}

void RecordTable::open(RecordHeadings headings, bool twoPages) {
    m_headings = std::move(headings);
    m_twoPages = twoPages;
    m_pages.MountKey(1, 2, KEYPAD_DIRECTIONS, KEYMAP_WRAP_ROWS);
    // One column for each heading, so the ring is as long as the caller's list.
    m_figures.MountKey(static_cast<int>(m_headings.figures.size()), 1, KEYPAD_DIRECTIONS,
                       KEYMAP_WRAP_COLUMNS);
    // The cursor is the middle one of the three columns, so starting at 1 shows figures 0, 1 and
    // 2.
    m_figures.moveToItem(1);
    CScCommonUI::openSideScreen(CSStatic::MENU_STATE_);
}

void RecordTable::handleKey(int key) {
    if (key == MC_KEY_BACK) {
        leaveScreen();
    } else if (key == MC_KEY_LEFT || key == MC_KEY_RIGHT) {
        m_figures.KeyPressed(key);
    } else if (m_twoPages && (key == MC_KEY_UP || key == MC_KEY_DOWN)) {
        m_pages.KeyPressed(key);
    }
}

int RecordTable::figureAt(int column) const {
    // Mod brings the index back into the ring at both ends. With six figures, a cursor at 0 shows
    // 5, 0, 1 and a cursor at 5 shows 4, 5, 0.
    return Mod(m_figures.m_col + column - 1, m_figures.m_cols);
}

TGXRECT RecordTable::cell(Box box, int row) {
    // The sheet has boxes for the first row only; lower rows are the same boxes moved down.
    return movedBy(sheet().box(box), 0, row * CompetitionArt::kRowStep);
}

void RecordTable::drawSheet() const {
    const MenuLayout layout = sheet();
    CScCommonUI::instance().DrawBackGround(BACKGROUND_TILED);
    Toolkit::DrawMyBox(layout.box(RECORD_PANEL), BOX_STYLE_SCREEN);
    layout.draw();
    Toolkit::DrawBoundEdgeFrame(layout.box(RECORD_TITLE), m_headings.title, RES_PZX_MYL_MAIN);
    if (m_headings.lead) {
        Toolkit::DrawBoundEdgeFrame(layout.box(RECORD_LEAD_HEADING), *m_headings.lead,
                                    RES_PZX_MYL_MAIN);
    }
    Toolkit::DrawBoundEdgeFrame(layout.box(RECORD_LABEL_HEADING), m_headings.label,
                                RES_PZX_MYL_MAIN);
    // The stripes are drawn for all rows, also for those that will have no record.
    for (int row = 0; row < kRows; ++row) {
        Toolkit::DrawBoundLeftUpFrame(cell(RECORD_LEAD, row), FRAME_ROW_STRIPE, RES_PZX_MYL_MAIN);
    }
    for (int column = 0; column < kShownFigures; ++column) {
        Toolkit::DrawBoundFrame(layout.box(RECORD_FIGURE_HEADINGS + column),
                                m_headings.figures[figureAt(column)], RES_PZX_MYL_MAIN);
    }
    drawScrollMark();

    CBBGTouchMgr::instance().ClearAllTouchRect();
    layout.addKeyTouch(MC_KEY_LEFT, RECORD_TOUCH_LEFT);
    layout.addKeyTouch(MC_KEY_RIGHT, RECORD_TOUCH_RIGHT);
    layout.addKeyTouch(MC_KEY_UP, RECORD_TOUCH_UP);
    layout.addKeyTouch(MC_KEY_DOWN, RECORD_TOUCH_DOWN);
}

void RecordTable::drawScrollMark() const {
    constexpr int kTravel = 60;
    const TGXRECT track = grownBy(sheet().box(RECORD_SCROLL_TRACK), -1, 0);
    // With two pages the mark is 60 shorter than the track and moves down by 60 on the second, so
    // it ends at the track's foot. A track of 100 gives a mark of 40. With one page it fills the
    // track.
    Toolkit::DrawBoundFillRect(makeRect(track.x, track.y + (onSecondPage() ? kTravel : 0), track.w,
                                        track.h - (m_twoPages ? kTravel : 0)),
                               MC_grpGetPixelFromRGB(204, 204, 204));
}

void RecordTable::drawFigures(int row, const std::function<int(int)>& valueOf) const {
    for (int column = 0; column < kShownFigures; ++column) {
        // valueOf receives the index of the figure, not the column on the screen.
        CScCommonUI::DrawNumber(cell(static_cast<Box>(RECORD_FIGURES + column), row),
                                NUMBER_STYLE_WHITE, valueOf(figureAt(column)));
    }
}

void RecordTable::drawYears(int currentYear, const std::function<std::string(int)>& labelOf,
                            const std::function<int(int, int)>& valueOf) const {
    constexpr int kFirstYearOfSecondPage = 4;
    const int firstYear = onSecondPage() ? kFirstYearOfSecondPage : 1;
    // Stops at the current year, so years not yet reached leave their rows empty. In year 2 the
    // first page fills two rows.
    for (int row = 0; row < kRows && firstYear + row <= currentYear; ++row) {
        const int year = firstYear + row;
        CScCommonUI::DrawNumber(cell(RECORD_LEAD, row), NUMBER_STYLE_WHITE, year);
        Toolkit::DrawMovingWord(labelOf(year).c_str(), cell(RECORD_LABEL, row), kPixelWhite);
        drawFigures(row, [&](int figure) { return valueOf(year, figure); });
    }
}
