// The mode's tables, and which event comes next.

#include <algorithm>

#include "hollin/career/events/event_manager.h"
#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/data/resource_registry.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/gfx/random.h"
#include "hollin/menu/ui/menu_content.h"

namespace {

// The table's value for a random condition is compared with a draw of Random(10), so it counts in
// tenths although the subject speaks of percent.
constexpr int kRandomSides = 10;

// A table that is not there counts as having no rows, so the loops over it simply do not run.
int rowsOf(eResHandle handle) {
    const TZXLLoader* table = CScResMgr::instance().GetXLL(handle);
    return table != nullptr ? table->GetY() : 0;
}

// An event's row number is also its index into the counters, so rows beyond the counters' size are
// left out rather than read past the array.
int eventCount(eResHandle conditions) {
    return std::min<int>(rowsOf(conditions), std::tuple_size_v<EventCounters>);
}

// The random subject and those out of range have been dealt with by JudegeCondition before this is
// called. Teamwork is read through effectiveTeamwork(), not from the stored field.
int seasonValue(int subject) {
    const CScSaveMgr& saves = CScSaveMgr::instance();
    const SeasonDirector& club = saves.m_season.director;
    const std::pair<int, int> values[] = {
        {CAREER_YEAR, club.year},
        {CAREER_MATCHDAY, club.matchday},
        {CAREER_MONEY, club.money},
        {CAREER_G_POINTS, saves.m_option.gPoints},
        {CAREER_MORALE, club.morale},
        {CAREER_WINS_IN_A_ROW, club.winsInARow},
        {CAREER_LOSSES_IN_A_ROW, club.lossesInARow},
        {SEASON_TEAMWORK, club.effectiveTeamwork()},
        {SEASON_FAME, club.fame},
    };
    for (const auto& [known, value] : values) {
        if (known == subject) {
            return value;
        }
    }
    // Whatever is not listed above reads as last year's points, so a new season subject needs its
    // own row in the list.
    return CScEventMgr::GetSeasonWinPoint();
}

}  // namespace

// Tables and counters must belong to the same mode: m_season, set here, also decides which save
// block counters() reads. The initialisers below follow the member order of Tables.
void CScEventMgr::SetResource() {
    constexpr Tables kMyLeague = {RES_XLS_EVENT_CONDITION, RES_XLS_CHAR_LIST,
                                  RES_XLS_EVENT_LIST,      RES_XLS_EVENT_REWARD,
                                  RES_XLS_EVENT_INPUT,     RES_XLS_EVENT_SELECTOR,
                                  RES_STR_EVENT_SCENARIO};
    constexpr Tables kSeason = {RES_XLS_SEASON_EVENT_CONDITION, RES_XLS_SEASON_CHAR_LIST,
                                RES_XLS_SEASON_EVENT_LIST,      RES_XLS_SEASON_EVENT_REWARD,
                                RES_XLS_SEASON_EVENT_INPUT,     RES_XLS_SEASON_EVENT_SELECTOR,
                                RES_STR_SEASON_EVENT_SCENARIO};
    m_season = CScProtocol::instance().m_nMenuMode == MODE_SEASON;
    m_tables = m_season ? kSeason : kMyLeague;
}

// The reference leads into the save block, not into this object, which is why const methods such
// as SetMask can count through it.
EventCounters& CScEventMgr::counters() const {
    CScSaveMgr& saves = CScSaveMgr::instance();
    return m_season ? saves.m_season.eventCounters : saves.m_myLeague.eventCounters;
}

void CScEventMgr::SetMask() const {
    // The count stops at 255. If it fell back to 0, a used-up event would become eligible again
    // and events waiting for this one would be blocked.
    if (m_event != kNoEvent && counters()[m_event] < UINT8_MAX) {
        ++counters()[m_event];
    }
}

// The current value stands on the left: EVENT_GREATER with current 5 and value 3 holds. An unknown
// comparator makes the condition fail.
bool CScEventMgr::CompareValue(int comparator, int current, int value) {
    switch (comparator) {
        case EVENT_EQUAL:
            return current == value;
        case EVENT_GREATER:
            return current > value;
        case EVENT_LESS:
            return current < value;
        case EVENT_UNEQUAL:
            return current != value;
        default:
            return false;
    }
}

// Three points for a win and one for a draw: 10 wins and 4 draws give 34. In year 5 the record
// read is that of year 3 on matchday 1, and that of year 4 from matchday 2 on.
int CScEventMgr::GetSeasonWinPoint() {
    const SeasonBlock& season = CScSaveMgr::instance().m_season;
    const SeasonDirector& club = season.director;
    // On its first matchday a year's predecessor is still being closed.
    const YearTeamRecord record = season.teamRecords.of(club.year - (club.matchday == 1 ? 2 : 1));
    return 3 * record.wins + record.draws;
}

bool CScEventMgr::JudegeCondition(int subject, int comparator, int value) const {
    // An unused condition must not block its row, so it passes. SUBJECT_OFF passes here too;
    // chooseEvent tests for it separately to switch a whole event off.
    if (subject == SUBJECT_OFF || subject == SUBJECT_NONE) {
        return true;
    }
    // The two modes end their subject ranges at different places. A subject outside the current
    // mode's range fails, which keeps its row from being chosen.
    if (subject < CAREER_YEAR ||
        subject > (m_season ? int{SEASON_LAST_POINTS} : CAREER_POPULARITY)) {
        return false;
    }
    if (subject == CAREER_RANDOM_PERCENT) {
        return CompareValue(comparator, Random(kRandomSides), value);
    }
    const MyLeaguePlayer& player = CScSaveMgr::instance().m_myLeague.player;
    return CompareValue(comparator, m_season ? seasonValue(subject) : player.GetValue(subject),
                        value);
}

bool CScEventMgr::conditionsHold(eResHandle table, int firstColumn, int row) const {
    // All four are always tested, so that the dice are thrown as often whatever the others say.
    bool hold = true;
    for (int condition = 0; condition < kConditionsPerRow; ++condition) {
        // The parts of a condition are its subject, comparator and value, in that order from the
        // condition's first column.
        const auto value = [&](int part) {
            return menuValue(table, firstColumn + condition * kConditionColumns + part, row);
        };
        // The &= evaluates its right side even when hold is already false; a && here would stop
        // throwing the dice after the first failure.
        hold &= JudegeCondition(value(0), value(1), value(2));
    }
    return hold;
}

// The first row that qualifies wins, so the table's order is the events' priority. The run is not
// counted here; SetMask does that.
int CScEventMgr::chooseEvent() {
    const int count = eventCount(m_tables.conditions);
    m_event = kNoEvent;
    for (int event = 0; event < count; ++event) {
        const auto value = [&](int column) {
            return menuValue(m_tables.conditions, column, event);
        };
        // A limit of 0 means no limit. With a limit of 2, the event drops out once its counter has
        // reached 2.
        const int limit = value(EVENT_COLUMN_LIMIT);
        const int before = value(EVENT_COLUMN_PREREQUISITE);
        const bool usedUp = limit != 0 && counters()[event] >= limit;
        // An event without a prerequisite is due at once; otherwise the named event must have run
        // at least once. A number outside the table is never due, and the range test keeps it from
        // indexing the counters.
        const bool due =
            before == kNoEvent || (before >= 0 && before < count && counters()[before] != 0);
        // The conditions come last, so dice are thrown only for events that have passed the
        // cheaper tests.
        if (!usedUp && due && value(EVENT_COLUMN_CONDITIONS) != SUBJECT_OFF &&
            conditionsHold(m_tables.conditions, EVENT_COLUMN_CONDITIONS, event)) {
            // A skip asked for in an earlier event must not swallow the lines of this one.
            m_skipping = false;
            m_event = event;
            return value(EVENT_COLUMN_SCRIPT);
        }
    }
    return kNoEvent;
}

bool CScEventMgr::GetEvent() {
    const int script = chooseEvent();
    if (m_event != kNoEvent) {
        SetEvent(script);
        return true;
    }
    return false;
}

// Selector rows are tried from the top and the first whose conditions hold is followed. If none
// holds, the script ends with its ordinary follow-up.
bool CScEventMgr::followSelector() {
    for (int row = 0; row < rowsOf(m_tables.selectors); ++row) {
        if (conditionsHold(m_tables.selectors, 0, row)) {
            jumpTo(menuValue(m_tables.selectors, kSelectorScriptColumn, row));
            return true;
        }
    }
    return endScript(kFollowUpColumn);
}

// Each column of the table is a speaker and its rows are that speaker's portraits. The speaker's
// number is later used as a row of the character table to find the name.
int CScEventMgr::speakerOf(int portrait) {
    for (int speaker = 0; portrait != kNoPicture && speaker < kSpeakerCount; ++speaker) {
        for (int member = 0; member < kPortraitsPerSpeaker; ++member) {
            if (menuValue(RES_XLS_UNION_LIST, speaker, member) == portrait) {
                return speaker;
            }
        }
    }
    return NOBODY;
}

bool CScEventMgr::IsUnion(int a, int b) {
    // Two portraits that are not listed both answer NOBODY; the first test keeps them from passing
    // as one character.
    return speakerOf(a) != NOBODY && speakerOf(a) == speakerOf(b);
}
