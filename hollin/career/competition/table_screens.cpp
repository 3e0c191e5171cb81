// The league table with its fixtures, the group tables, and the card of a friendly.

#include "hollin/career/competition/competition_layout.h"
#include "hollin/career/competition/race_manager.h"
#include "hollin/career/mode_menu.h"
#include "hollin/gamesys/data/team_pictures.h"
#include "hollin/gamesys/data/team_tables.h"
#include "hollin/gamesys/draw/color.h"
#include "hollin/gamesys/maths/game_maths.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/menu/layout/box_layout.h"
#include "hollin/menu/layout/digit_layout.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_geometry.h"
#include "hollin/menu/ui/menu_toolkit.h"
#include "hollin/menu/ui/message_box.h"
#include "hollin/menu/ui/screen_ids.h"
#include "hollin/platform/mc/key_codes.h"

namespace {

using namespace CompetitionArt;
using Toolkit = CScMenuUtility;

/// By `eTableFigure`.
constexpr int kFigureHeadings[FIGURE_COUNT] = {
    FRAME_HEADING_POINTS, FRAME_HEADING_WINS,      FRAME_HEADING_DRAWS,
    FRAME_HEADING_LOSSES, FRAME_HEADING_GOALS_FOR, FRAME_HEADING_GOALS_AGAINST};
constexpr int kShownFigures = 3;
constexpr int kFixtureColumns = 6;
constexpr int kBarGrowthTicks = 6;
// On a group table the left and right keys page through the figures, so the groups are stepped
// with these two digits.
constexpr int kPreviousGroupKey = '1';
constexpr int kNextGroupKey = '3';

void drawNumber(TGXRECT box, int value) {
    CScCommonUI::DrawNumber(box, NUMBER_STYLE_WHITE, value);
}

/// Grey, with a dark heart on which the light lettering stays readable.
void drawBand(TGXRECT row) {
    Toolkit::DrawBoundFillRect(row, MC_grpGetPixelFromRGB(204, 204, 204));
    Toolkit::DrawBoundFillRect(grownBy(row, -1, -1), MC_grpGetPixelFromRGB(56, 72, 96));
}

// The side arrows send left and right, while the caller names the keys for the upper and lower
// ones: the league table passes up and down, the group tables '1' and '3'.
void addArrowTouches(const MenuLayout& layout, int upKey, int downKey) {
    layout.addKeyTouch(MC_KEY_LEFT, TOUCH_LEFT);
    layout.addKeyTouch(MC_KEY_RIGHT, TOUCH_RIGHT);
    layout.addKeyTouch(upKey, TOUCH_UP);
    layout.addKeyTouch(downKey, TOUCH_DOWN);
}

// The card's layout holds two runs of FRIENDLY_BOXES boxes in the same order, so firstBox is 0 for
// the user's team and FRIENDLY_BOXES for the opponent.
void showFriendlyTeam(const MenuLayout& layout, int firstBox, int team) {
    const auto box = [&](int number) { return layout.box(firstBox + number); };
    const auto value = [team](int column) { return menuValue(RES_XLS_TEAM, column, team); };
    Toolkit::DrawBoundEdgeFrame(box(FRIENDLY_CREST), FRAME_FIRST_LARGE_FLAG + team,
                                RES_PZX_RACE_FLAG);
    CScCommonUI::DrawCountryWord(team, box(FRIENDLY_CODE));
    Toolkit::DrawBoundFrame(box(FRIENDLY_KIT), value(TEAM_COLUMN_HOME_KIT + KIT_SHIRT_COLOUR),
                            RES_PZX_RACE_UNI);
    // Shirt and shorts are frames of one picture set drawn into the same box, with the shorts
    // starting at FRAME_SHORTS.
    Toolkit::DrawBoundFrame(box(FRIENDLY_KIT),
                            FRAME_SHORTS + value(TEAM_COLUMN_HOME_KIT + KIT_SHORTS_COLOUR),
                            RES_PZX_RACE_UNI);
    // The bars take the boxes from FRIENDLY_BARS to the end of the run, so their number follows
    // from the layout. Each needs a ratings column at the same offset.
    for (int bar = 0; FRIENDLY_BARS + bar < FRIENDLY_BOXES; ++bar) {
        CScCommonUI::Draw_StatBar(box(FRIENDLY_BARS + bar), 100, value(TEAM_COLUMN_RATINGS + bar),
                                  kBarGrowthTicks, CScProtocol::instance().m_screenAnimation);
    }
}

}  // namespace

void CScRaceMgr::mountPager() {
    m_pager.MountKey(FIGURE_COUNT, 1, KEYPAD_DIRECTIONS, KEYMAP_WRAP_COLUMNS);
    // The pager's column is the middle one, so starting at wins (1) shows points, wins and draws.
    m_pager.Reset(FIGURE_WINS, 0);
}

void CScRaceMgr::showCalendar() const {
    const MenuLayout layout(RES_PZX_MYL_MAIN, FRAME_TABLE);
    MenuSprites(RES_PZX_MYL_MAIN)
        .draw(m_year == kNoYear ? FRAME_CUP_CALENDAR : FRAME_CAREER_CALENDAR);
    drawNumber(layout.box(TABLE_MATCHDAY), m_matchday);
    if (m_year != kNoYear) {
        drawNumber(layout.box(TABLE_YEAR), m_year);
        drawNumber(layout.box(TABLE_MATCHDAYS), kMatchdaysPerYear);
    }
}

// The league and group tables share this. The callers' functions turn a position into a team or a
// figure through the stored order, so a table must be sorted before it is drawn.
template <class TeamAt, class FigureAt>
void CScRaceMgr::showStandings(int layoutFrame, int rows, TeamAt teamAt, FigureAt figureAt) const {
    const MenuLayout layout(RES_PZX_MYL_MAIN, layoutFrame);
    const auto shownFigure = [this](int column) {
        // The three figures wrap round the six: pager column 0 shows 5, 0 and 1, which are goals
        // against, points and wins. Mod must turn -1 into 5 here, as the result indexes
        // kFigureHeadings.
        return Mod(m_pager.m_col - 1 + column, FIGURE_COUNT);
    };
    Toolkit::DrawMyBox(layout.box(TABLE_PANEL), BOX_STYLE_SCREEN);
    layout.draw();
    Toolkit::DrawBoundFrame(layout.box(TABLE_POSITION), FRAME_HEADING_POSITION, RES_PZX_MYL_MAIN);
    Toolkit::DrawBoundFrame(layout.box(TABLE_TEAM), FRAME_HEADING_TEAM, RES_PZX_MYL_MAIN);
    for (int column = 0; column < kShownFigures; ++column) {
        Toolkit::DrawBoundFrame(layout.box(TABLE_FIGURES + column),
                                kFigureHeadings[shownFigure(column)], RES_PZX_MYL_MAIN);
    }
    for (int position = 0; position < rows; ++position) {
        const TGXRECT row = movedBy(layout.box(TABLE_FIRST_ROW), 0, position * kRowStep);
        // A cell takes its x and width from the heading's box and its y and height from the row,
        // which keeps the figures lined up under their headings.
        const auto cell = [&](int box) {
            return makeRect(layout.box(box).x, row.y, layout.box(box).w, row.h);
        };
        const int team = teamAt(position);
        if (team == m_userTeam) {
            // The band goes down before the row's contents, or it would cover them.
            drawBand(row);
        }
        drawNumber(cell(TABLE_POSITION), position + 1);
        Toolkit::DrawBoundEdgeFrame(cell(TABLE_TEAM), FRAME_FIRST_TEAM_NAME + team,
                                    RES_PZX_RACE_FLAG, DRAWOP_RGB,
                                    team == m_userTeam ? kPixelYellow : kPixelWhite);
        for (int column = 0; column < kShownFigures; ++column) {
            drawNumber(cell(TABLE_FIGURES + column), figureAt(position, shownFigure(column)));
        }
    }
}

void CScRaceMgr::INIT_HANDLE_LEAGUE_TABLE_1() {
    // Sorting comes first because ChkLeagueRank reads the user's position from the sorted order.
    SortLeague();
    ChkLeagueRank();
    m_cursor.MountKey(1, 2, KEYPAD_DIRECTIONS, KEYMAP_WRAP_ROWS);
    mountPager();
    m_showsFixtures = false;
    // The icon stands for the view that the hash key would switch to, not the one on show.
    CScProtocol::instance().m_secondCentreIcon = CENTRE_ICON_FIXTURES;
}

void CScRaceMgr::EVENT_HANDLE_LEAGUE_TABLE_1() {
    int& centreIcon = CScProtocol::instance().m_secondCentreIcon;
    if (firstBox().isOpen()) {
        firstBox().feed(m_key);
    } else if (m_key == MC_KEY_HASH) {
        m_showsFixtures = !m_showsFixtures;
        centreIcon = m_showsFixtures ? CENTRE_ICON_STANDINGS : CENTRE_ICON_FIXTURES;
    } else if (m_key == MC_KEY_BACK) {
        // The icon is shared state that outlives this screen, so both leaving and going on to the
        // match clear it.
        centreIcon = CENTRE_ICON_NONE;
        leaveScreen();
    } else if (m_key == MC_KEY_SELECT) {
        centreIcon = CENTRE_ICON_NONE;
        LeagueRaceSetting();
    } else if (m_key == MC_KEY_LEFT || m_key == MC_KEY_RIGHT) {
        m_pager.KeyPressed(m_key);
    } else if (m_key == MC_KEY_UP || m_key == MC_KEY_DOWN) {
        m_cursor.KeyPressed(m_key);
    }
}

void CScRaceMgr::DRAW_HANDLE_LEAGUE_TABLE_1() {
    if (m_showsFixtures) {
        showFixtures();
    } else {
        showStandings(
            FRAME_TABLE, kLeagueSize,
            [this](int position) { return m_league->rows[m_league->order[position]].team; },
            [this](int position, int figure) {
                return GetLeagueTable1StatValue(position, figure);
            });
    }
    showCalendar();
    addArrowTouches({RES_PZX_MYL_MAIN, FRAME_TABLE}, MC_KEY_UP, MC_KEY_DOWN);
}

void CScRaceMgr::showFixtures() const {
    using namespace FixtureArt;
    const MenuLayout layout(RES_PZX_RACE_MAIN, FRAME_FIXTURES);
    const TGXRECT first = layout.box(FIXTURE_CELL);
    // Out of six counts, the current matchday is lit for three.
    const bool blinks = CScProtocol::instance().m_selectionAnimation % 6 < 3;
    Toolkit::DrawMyBox(MenuLayout(RES_PZX_MYL_MAIN, FRAME_TABLE).box(TABLE_PANEL),
                       BOX_STYLE_SCREEN);
    for (int day = 0; day < kLeagueMatchdays; ++day) {
        const auto placed = [&](int box) {
            // With six columns, day 8 falls in column 2 of row 1 and moves by 2 * (w + 1) across
            // and h + 3 down. Every box moves by the cell's size, so the number and the code keep
            // their places within the cell.
            return movedBy(layout.box(box), day % kFixtureColumns * (first.w + 1),
                           day / kFixtureColumns * (first.h + 3));
        };
        // Here day counts from 0 and m_matchday from 1. On matchday 5, days 0 to 3 are drawn as
        // played, day 4 blinks, and the later ones are tinted.
        if (day + 1 > m_matchday) {
            Toolkit::DrawBoundLeftUpFrame(placed(FIXTURE_CELL), FRAME_FUTURE_CELL,
                                          RES_PZX_RACE_MAIN, DRAWOP_RGB,
                                          MC_grpGetPixelFromRGB(146, 198, 82));
        } else {
            const bool lit = day + 1 == m_matchday && blinks;
            Toolkit::DrawBoundLeftUpFrame(placed(FIXTURE_CELL),
                                          lit ? FRAME_CURRENT_CELL : FRAME_PLAYED_CELL,
                                          RES_PZX_RACE_MAIN);
        }
        drawNumber(placed(FIXTURE_NUMBER), day + 1);
        CScCommonUI::DrawCountryWord(
            opponentOn(LeagueTable, day, m_league->slotTeams.data(), m_userTeam),
            placed(FIXTURE_CODE));
    }
}

void CScRaceMgr::initGroups(eCupStage stage) {
    // The sort also finds userGroup, from which the cursor starts below.
    SortWorldCup(stage);
    m_cursor.MountKey(m_cup->groupTables(stage).groupCount, 1, KEYPAD_DIRECTIONS,
                      KEYMAP_WRAP_COLUMNS);
    m_cursor.moveToItem(m_cup->userGroup);
    mountPager();
}

void CScRaceMgr::keyGroups() {
    if (m_key == MC_KEY_BACK) {
        leaveScreen();
    } else if (m_key == MC_KEY_SELECT) {
        CupRaceSetting();
    } else if (m_key == MC_KEY_LEFT || m_key == MC_KEY_RIGHT) {
        m_pager.KeyPressed(m_key);
    } else if (m_key == kPreviousGroupKey || m_key == kNextGroupKey) {
        // m_cursor has one column per group, so the digits are passed on to it as left and right.
        // It wraps from the last group to the first.
        m_cursor.KeyPressed(m_key == kNextGroupKey ? MC_KEY_RIGHT : MC_KEY_LEFT);
    }
}

void CScRaceMgr::showGroups(eCupStage stage) {
    constexpr int kFirstRunOfHeadings = 5;
    const GroupTables tables = m_cup->groupTables(stage);
    const int group = m_cursor.m_col;
    const int first = group * kGroupSize;
    showStandings(
        FRAME_GROUP_TABLE, kGroupSize,
        [&](int position) { return tables.rows[first + tables.order[first + position]].team; },
        [&](int position, int figure) {
            // The figures are looked up by screen but the teams by stage, so m_screen must be the
            // screen that belongs to this stage.
            return GetWorldCupTableStatValue(m_screen, group, position, figure);
        });
    const MenuLayout layout(RES_PZX_MYL_MAIN, FRAME_GROUP_TABLE);
    // The heading frames lie in two runs: group index 3 gives FRAME_GROUP_1 + 3, and index 6 gives
    // FRAME_GROUP_6 + 1.
    Toolkit::DrawBoundFrame(layout.box(TABLE_GROUP),
                            group < kFirstRunOfHeadings
                                ? FRAME_GROUP_1 + group
                                : FRAME_GROUP_6 + group - kFirstRunOfHeadings,
                            RES_PZX_MYL_MAIN);
    showCalendar();
    addArrowTouches(layout, kPreviousGroupKey, kNextGroupKey);
}

void CScRaceMgr::INIT_HANDLE_FREE() {
    FreeRaceSetting();
    uint8_t& noticeDue = m_league != nullptr ? m_league->endNoticeDue : m_cup->endNoticeDue;
    if (noticeDue != 0) {
        // Clearing the flag and saving below makes the notice appear once, even if the game is
        // closed after it.
        noticeDue = 0;
        // The second box is used because Event feeds it before this screen's handler, which
        // therefore needs no box handling of its own.
        secondBox().show(Purpose::ANNOUNCEMENT, MSGBOX_OK,
                         "!CFriendly match will be played.!C!N!NThe season will conclude, after "
                         "the completion of the remaining matches.");
        save();
    }
}

void CScRaceMgr::EVENT_HANDLE_FREE() {
    if (m_key == MC_KEY_BACK) {
        leaveScreen();
    } else if (m_key == MC_KEY_SELECT) {
        // The match was set up when the screen opened, so select goes straight to it.
        goToMatch();
    }
}

void CScRaceMgr::DRAW_HANDLE_FREE() {
    const MenuLayout layout(RES_PZX_MYL_MAIN, FRAME_FRIENDLY);
    const auto& teams = CScProtocol::instance().m_preMatch.team;
    Toolkit::DrawMyBox(layout.box(FRIENDLY_PANEL), BOX_STYLE_SCREEN);
    layout.draw();
    showFriendlyTeam(layout, 0, teams.user);
    showFriendlyTeam(layout, FRIENDLY_BOXES, teams.opponent);
    showCalendar();
}
