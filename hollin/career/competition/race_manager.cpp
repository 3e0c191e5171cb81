// Binding a competition, handing a tick to its screen, and sorting its tables.
#include "hollin/career/competition/race_manager.h"

#include <cstring>
#include <tuple>
#include <utility>

#include "hollin/career/mode_menu.h"
#include "hollin/gamesys/data/team_tables.h"
#include "hollin/gamesys/input/touch_manager.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_content.h"
#include "hollin/menu/ui/message_box.h"

namespace {

/// An exchange sort of `order`, whose entries index `rows`. Stored tables depend on its order of
/// ties.
void sortTable(TeamRaceBase* rows, int32_t* order, int count) {
    // Points are worked out afresh before the sort, because cmp ranks by them first: 5 wins and 2
    // draws give 17.
    for (int i = 0; i < count; ++i) {
        rows[i].points = static_cast<uint16_t>(3 * rows[i].wins + rows[i].draws);
    }
    const auto code = [](const TeamRaceBase& row) {
        return menuText(RES_XLS_TEAM, TEAM_COLUMN_CODE, row.team);
    };
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            const TeamRaceBase& upper = rows[order[i]];
            const TeamRaceBase& lower = rows[order[j]];
            if (CScRaceMgr::cmp(code(upper), code(lower), &upper, &lower)) {
                // Only the entries of order move. The rows stay where they are, so an index into
                // them keeps meaning the same team.
                std::swap(order[i], order[j]);
            }
        }
    }
}

int figureOf(const TeamRaceBase& row, int figure) {
    const int figures[FIGURE_COUNT] = {row.points, row.wins,     row.draws,
                                       row.losses, row.goalsFor, row.goalsAgainst};
    return figure >= 0 && figure < FIGURE_COUNT ? figures[figure] : -1;
}

template <class Block>
void bindCareer(CScRaceMgr& manager, CScRaceMgr::SaveFunction save, Block& block, int year,
                int matchday) {
    if (isInternationalCupYear(year)) {
        manager.SettingClass(save, &block.worldCup, year, matchday, block.team);
    } else {
        manager.SettingClass(save, &block.league, year, matchday, block.team);
    }
}

}  // namespace

int CScRaceMgr::mode() {
    return CScProtocol::instance().m_nMenuMode;
}

bool CScRaceMgr::inCareer() {
    return mode() == MODE_MY_LEAGUE || mode() == MODE_SEASON;
}

void CScRaceMgr::SettingClass(SaveFunction save, League* league, int year, int matchday,
                              int userTeam) {
    // The cast picks the cup overload, which also clears m_league, so the league can be set only
    // afterwards. Just one of the two pointers is then non-null, and INIT_HANDLE_FREE relies on
    // that to find the bound competition.
    SettingClass(save, static_cast<WorldCup*>(nullptr), year, matchday, userTeam);
    m_league = league;
}

void CScRaceMgr::SettingClass(SaveFunction save, WorldCup* cup, int year, int matchday,
                              int userTeam) {
    m_save = save;
    m_league = nullptr;
    m_cup = cup;
    m_year = year;
    m_matchday = matchday;
    m_userTeam = userTeam;
}

void CScRaceMgr::bindCurrentMode() {
    CScSaveMgr& saves = CScSaveMgr::instance();
    if (mode() == MODE_MY_LEAGUE) {
        const MyLeaguePlayer& player = saves.m_myLeague.player;
        bindCareer(*this, &CScSaveMgr::SaveMyLeague, saves.m_myLeague, player.year,
                   player.matchday);
    } else if (mode() == MODE_SEASON) {
        const SeasonDirector& director = saves.m_season.director;
        bindCareer(*this, &CScSaveMgr::SaveSeason, saves.m_season, director.year,
                   director.matchday);
    } else {
        CupBlock& cup = saves.m_cup;
        // Every mode other than my league and the season lands here. kNoYear later makes
        // showCalendar leave out the year.
        SettingClass(&CScSaveMgr::SaveCup, &cup.worldCup, kNoYear, cup.matchday, cup.team);
    }
}

int CScRaceMgr::groupDay() const {
    constexpr int kFirstMatchdays[] = {kQualifiersMatchday, kFinalQualifiersMatchday,
                                       kGroupStageMatchday};
    const bool inGroups = m_cup->stage <= CUP_STAGE_GROUPS;
    // The result counts from zero, so on the first matchday of a career's group stage it is 0. Cup
    // mode, and stages after the groups, count from matchday 1 instead: matchday 3 gives 2.
    return m_matchday - (mode() == MODE_CUP || !inGroups ? 1 : kFirstMatchdays[m_cup->stage]);
}

struct CScRaceMgr::Handlers {
    void (CScRaceMgr::*init)();
    void (CScRaceMgr::*event)();
    void (CScRaceMgr::*draw)();
};

const CScRaceMgr::Handlers& CScRaceMgr::handlers() const {
    using R = CScRaceMgr;
    // The rows are indexed by m_screen, so they must stay in the order of eRaceScreen, and a new
    // screen needs its row at the matching position.
    static constexpr Handlers kByScreen[] = {
        {&R::INIT_HANDLE_LEAGUE_TABLE_1, &R::EVENT_HANDLE_LEAGUE_TABLE_1,
         &R::DRAW_HANDLE_LEAGUE_TABLE_1},
        {&R::INIT_HANDLE_FREE, &R::EVENT_HANDLE_FREE, &R::DRAW_HANDLE_FREE},
        {&R::INIT_HANDLE_CHAMPION, &R::EVENT_HANDLE_CHAMPION, &R::DRAW_HANDLE_CHAMPION},
        {&R::INIT_HANDLE_WORLDCUP1, &R::EVENT_HANDLE_WORLDCUP1, &R::DRAW_HANDLE_WORLDCUP1},
        {&R::INIT_HANDLE_WORLDCUP2, &R::EVENT_HANDLE_WORLDCUP2, &R::DRAW_HANDLE_WORLDCUP2},
        {&R::INIT_HANDLE_WORLDCUP3, &R::EVENT_HANDLE_WORLDCUP3, &R::DRAW_HANDLE_WORLDCUP3},
        {&R::INIT_HANDLE_WORLDCUPMAIN, &R::EVENT_HANDLE_WORLDCUPMAIN, &R::DRAW_HANDLE_WORLDCUPMAIN},
    };
    return kByScreen[m_screen];
}

void CScRaceMgr::Init() {
    openModeScreen(CSStatic::MENU_STATE_);
    (this->*handlers().init)();
}

void CScRaceMgr::Event(int key) {
    m_key = key;
    // An open second box takes the key, so the screen behind it stands still and its handler need
    // deal only with the first box.
    if (secondBox().isOpen()) {
        secondBox().feed(key);
    } else {
        (this->*handlers().event)();
    }
    // The key lasts for one call, and so does the advance code that takesNextMatch may put in its
    // place.
    m_key = MC_KEY_NONE;
}

void CScRaceMgr::Draw() {
    // Touch areas belong to one frame; the screens add theirs again while drawing.
    CBBGTouchMgr::instance().ClearAllTouchRect();
    CScCommonUI::instance().DrawBackGround(BACKGROUND_TILED);
    (this->*handlers().draw)();
}

bool CScRaceMgr::cmp(const char* codeA, const char* codeB, const TeamRaceBase* a,
                     const TeamRaceBase* b) {
    const auto merit = [](const TeamRaceBase& row) {
        // The tuple compares points, goal difference, goals scored and wins, in that order. On 10
        // points each, a difference of +3 is less than +5, so that row goes below. If all four are
        // equal the three-letter code decides, with the alphabetically first on top.
        return std::tuple(row.points, row.goalsFor - row.goalsAgainst, row.goalsFor, row.wins);
    };
    return merit(*a) != merit(*b) ? merit(*a) < merit(*b) : std::strncmp(codeA, codeB, 3) > 0;
}

void CScRaceMgr::SortLeague() {
    sortTable(m_league->rows.data(), m_league->order.data(), kLeagueSize);
}

void CScRaceMgr::SortWorldCup(int stage) {
    const GroupTables tables = m_cup->groupTables(stage);
    // A stage without groups leaves userGroup as it was. Otherwise it falls back to 0 when the
    // user's team is in no group.
    if (tables.groupCount > 0) {
        m_cup->userGroup = 0;
    }
    for (int group = 0; group < tables.groupCount; ++group) {
        TeamRaceBase* rows = tables.rows + group * kGroupSize;
        sortTable(rows, tables.order + group * kGroupSize, kGroupSize);
        for (int slot = 0; slot < kGroupSize; ++slot) {
            m_cup->userGroup = rows[slot].team == m_userTeam ? group : m_cup->userGroup;
        }
    }
}

void CScRaceMgr::ChkLeagueRank() const {
    // This needs the order that SortLeague leaves. The career test in the loop condition keeps
    // m_league untouched in cup mode, where it is null.
    for (int position = 0; inCareer() && position < kLeagueSize; ++position) {
        if (m_league->rows[m_league->order[position]].team == m_userTeam) {
            CScCommonUI::SetRank(position + 1);
        }
    }
    CScSaveMgr::instance().SaveNetWork();
}

int CScRaceMgr::GetLeagueTable1StatValue(int position, int figure) const {
    const bool exists = position >= 0 && position < kLeagueSize;
    return exists ? figureOf(m_league->rows[m_league->order[position]], figure) : -1;
}

int CScRaceMgr::GetWorldCupTableStatValue(int screen, int group, int position, int figure) const {
    // The screens from WORLDCUP1 on follow the order of the group stages, so WORLDCUP2 gives stage
    // 4 - 3 = 1.
    const GroupTables tables = m_cup->groupTables(screen - WORLDCUP1);
    if (group < 0 || group >= tables.groupCount || position < 0 || position >= kGroupSize) {
        return -1;
    }
    const int first = group * kGroupSize;
    // Entries of order count from the start of their group, hence first is added twice.
    return figureOf(tables.rows[first + tables.order[first + position]], figure);
}
