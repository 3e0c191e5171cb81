// How leagues and cups count: simulated scores, table entries, knock-out winners and placings.

#include <algorithm>

#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/data/table_columns.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/gfx/random.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_content.h"

namespace {

/// In thousandths, by the goals so far: that there is another.
constexpr int kAnotherGoal[] = {990, 600, 500, 350, 200, 150, 100, 0};
// The scale of a share: 0 gives team A none of the goals, and this value all of them.
constexpr int kWholeShare = 65535;

// Indexed by the cup's kind, so the order has to follow that of the kinds.
constexpr const char* kCupNames[CUP_KIND_COUNT] = {
    "!CInternational Cup", "!CEuropean Cup", "!CAmerican Cup", "!CAsian Cup", "!CTorvane Cup"};

int menuMode() {
    return CScProtocol::instance().m_nMenuMode;
}

/// Team A's share of the goals. The squarings give a slightly stronger team nearly all of them.
int shareOfGoals(int64_t a, int64_t b) {
    // Keeps both numbers small enough to square again. The last product below can still pass the
    // 32-bit range, so the 64-bit type is needed.
    constexpr int kLargestStrength = 32726;
    // Taking nine tenths of the weaker side from both makes the gap count for more: 1000 against
    // 1100 becomes 100 against 200.
    const int64_t common = 9 * std::min(a, b) / 10;
    a -= common;
    b -= common;
    for (int squaring = 0; squaring < 8; ++squaring) {
        a *= a;
        b *= b;
        // Halving both sides keeps their ratio, apart from rounding. With 100 against 200, the
        // weaker side is down to 0 after four squarings.
        while (std::max(a, b) > kLargestStrength) {
            a >>= 1;
            b >>= 1;
        }
    }
    // The added 500s keep the divisor above zero and leave the weaker side a small chance. Equal
    // teams get half each, while 1000 against 1100 ends with 1092 of 65535, under 2 per cent.
    return static_cast<int>((a + 500) * kWholeShare / (a + b + 1000));
}

// Counts a match from one side's view, so each match needs a second call with the goals swapped.
void addResult(TeamRaceBase& row, int scored, int conceded) {
    row.goalsFor += scored;
    row.goalsAgainst += conceded;
    ++(scored > conceded ? row.wins : scored < conceded ? row.losses : row.draws);
}

// The goals are passed by value: a simulated score replaces them here and goes into both rows, but
// the caller never sees it.
void enterResult(TeamRaceBase& a, TeamRaceBase& b, int goalsA, int goalsB, bool played) {
    if (!played) {
        CScCommonUI::GetComputerPoint(a.team, b.team, goalsA, goalsB);
    }
    addResult(a, goalsA, goalsB);
    addResult(b, goalsB, goalsA);
}

/// Answers the winner's match, or `kNoSlot` when he is not in the round.
template <class Round, class Slots>
int advance(Round& round, Slots& nextSlots, int winner) {
    const int slot = slotOf(round.slots, winner);
    if (slot == kNoSlot) {
        return kNoSlot;
    }
    // Slots 2k and 2k + 1 play each other, and their winner takes slot k of the next round: the
    // winner from slot 5 goes to slot 2.
    nextSlots[slot / 2].team = static_cast<uint16_t>(winner);
    round.decided = std::min(round.decided + 1, Round::kMatchCount);
    return slot / 2;
}

void rankInMyLeague(int rank) {
    if (menuMode() == MODE_MY_LEAGUE) {
        CScCommonUI::SetRank(rank);
    }
}

void recordYear(NetworkBlock::History& history, int year, int rank, const YearTeamRecord& record,
                int money, int renown) {
    const auto low = [](int value) { return static_cast<uint16_t>(value); };
    // A year without a row in the history is skipped. Otherwise the whole row is replaced, and
    // each value keeps only its low 16 bits.
    if (CareerHistoryRow* row = history.find(year)) {
        *row = {low(rank),
                low(record.wins),
                low(record.losses),
                low(money),
                low(CScSaveMgr::instance().m_option.gPoints),
                low(renown)};
    }
}

void countCupPlacing(CScSaveMgr& saves, int rank) {
    CupTotals& totals = saves.m_network.cupTotals[saves.m_cup.kind];
    // Each comparison adds 1 or 0, so a placing below third changes no total, though the block is
    // saved all the same.
    totals.won += rank == RANK_CHAMPION;
    totals.runnerUp += rank == RANK_RUNNER_UP;
    totals.third += rank == RANK_THIRD;
    saves.SaveNetWork();
}

// A team is out when the next round has no slot for it. `advance` fills those slots, so the answer
// has meaning only once the team's own match has been entered.
bool isOutOfCupRound(const WorldCup& cup, int team) {
    switch (cup.stage) {
        case CUP_STAGE_LAST_16:
            return slotOf(cup.quarterFinals.slots, team) == kNoSlot;
        case CUP_STAGE_QUARTER_FINALS:
            return slotOf(cup.semiFinals.slots, team) == kNoSlot;
        case CUP_STAGE_SEMI_FINALS:
            return slotOf(cup.finalSlots, team) == kNoSlot;
        default:
            // The final and the third-place match have no round after them, so everyone counts as
            // out; in any other stage nobody does.
            return cup.stage == CUP_STAGE_FINAL || cup.stage == CUP_STAGE_THIRD_PLACE;
    }
}

// The field narrows as winners are entered. At first every listed place is in, then the top two
// places and the first winner, then the top place and the second winner. Once there is a champion,
// everyone is out, the champion included.
bool isOutOfPlayOffs(const League& league, int team) {
    const auto& places = league.playOffPlaces;
    if (league.phase != LEAGUE_PHASE_CHAMPIONSHIP) {
        return false;
    }
    if (league.firstPlayOffWinner == kUndecidedTeam) {
        return std::find(places.begin(), places.end(), team) == places.end();
    }
    if (league.secondPlayOffWinner == kUndecidedTeam) {
        return team != places[0] && team != places[1] && team != league.firstPlayOffWinner;
    }
    return league.champion != kUndecidedTeam ||
           (team != places[0] && team != league.secondPlayOffWinner);
}

// Serves the saves of both careers, which name their cup, league and team alike. The year decides
// whether the cup or the play-offs count.
template <class Block>
bool isOut(const Block& block, int year) {
    return isInternationalCupYear(year) ? isOutOfCupRound(block.worldCup, block.team)
                                        : isOutOfPlayOffs(block.league, block.team);
}

}  // namespace

int CScCommonUI::teamStrength(int team) {
    int strength = 0;
    // The player table holds the squads one after another in team order, so team 2 starts at row 2
    // * `kSquadSlots`. The sum takes in each column from kicking to stamina, and so depends on
    // their order.
    for (int row = team * kSquadSlots; row < (team + 1) * kSquadSlots; ++row) {
        for (int column = PLAYER_COLUMN_KICKING; column <= PLAYER_COLUMN_STAMINA; ++column) {
            strength += menuValue(RES_XLS_PLAYER, column, row);
        }
    }
    return strength;
}

void CScCommonUI::GetComputerPoint(int teamA, int teamB, int& goalsA, int& goalsB) {
    const int share = shareOfGoals(teamStrength(teamA), teamStrength(teamB));
    goalsA = 0;
    goalsB = 0;
    for (const int chance : kAnotherGoal) {
        // A goal is tried for only if the one before it fell, so the first failure ends the
        // scoring. The last entry, 0, lets an eighth goal through only when the draw is exactly 0.
        if (Random(1000) > chance) {
            break;
        }
        // `Random` reaches only half of the whole share.
        ++(share > 2 * Random(32768) ? goalsA : goalsB);
    }
    // In about two matches of five both sides get one more goal, which turns 0-0 into 1-1 but
    // never changes who wins.
    if (Random(1000) < 400) {
        ++goalsA;
        ++goalsB;
    }
}

void CScCommonUI::ChkLeaguePoint(int teamA, int teamB, int goalsA, int goalsB, League* league,
                                 bool played) {
    const int a = slotOf(league->rows, teamA);
    const int b = slotOf(league->rows, teamB);
    // Both teams have to be in the table; otherwise neither row changes, so a match is never
    // counted for one side only.
    if (a != kNoSlot && b != kNoSlot) {
        enterResult(league->rows[a], league->rows[b], goalsA, goalsB, played);
    }
}

void CScCommonUI::ChkCupPoint(int stage, int group, int slotA, int slotB, int goalsA, int goalsB,
                              WorldCup* cup, bool played) {
    const GroupTables tables = cup->groupTables(stage);
    const auto isSlot = [](int slot) { return slot >= 0 && slot < kGroupSize; };
    if (group >= 0 && group < tables.groupCount && isSlot(slotA) && isSlot(slotB)) {
        // The groups lie one after another in a single array, so group 2 starts at row 2 *
        // `kGroupSize`. The checks above keep the index within it.
        TeamRaceBase* rows = tables.rows + group * kGroupSize;
        enterResult(rows[slotA], rows[slotB], goalsA, goalsB, played);
    }
}

void CScCommonUI::ChkWorldCupWinner(int stage, int teamA, int teamB, int goalsA, int goalsB,
                                    WorldCup* cup, int userTeam) {
    const int winner = goalsA >= goalsB ? teamA : teamB;
    const int loser = goalsA >= goalsB ? teamB : teamA;
    if (stage == CUP_STAGE_LAST_16) {
        // Reaching the quarter-finals is recorded at once, in whichever mode is running. The later
        // placings here go through `rankInMyLeague`, and so count in that mode only.
        if (advance(cup->last16, cup->quarterFinals.slots, winner) != kNoSlot &&
            winner == userTeam) {
            SetRank(RANK_QUARTER_FINALIST);
        }
    } else if (stage == CUP_STAGE_QUARTER_FINALS) {
        advance(cup->quarterFinals, cup->semiFinals.slots, winner);
    } else if (stage == CUP_STAGE_SEMI_FINALS) {
        const int match = advance(cup->semiFinals, cup->finalSlots, winner);
        if (match != kNoSlot) {
            // The loser takes the slot with the number of his semi-final, so the two losers meet
            // for third place.
            cup->thirdPlaceSlots[match].team = static_cast<uint16_t>(loser);
        }
    } else if (stage == CUP_STAGE_FINAL && slotOf(cup->finalSlots, winner) != kNoSlot) {
        cup->champion = winner;
        rankInMyLeague(winner == userTeam ? RANK_CHAMPION : RANK_RUNNER_UP);
    } else if (stage == CUP_STAGE_THIRD_PLACE && slotOf(cup->thirdPlaceSlots, winner) != kNoSlot) {
        if (winner == userTeam) {
            cup->userTookThird = 1;
            rankInMyLeague(RANK_THIRD);
        }
        // Set whoever wins, while the user's own flag above is set only for his team.
        cup->thirdPlaceDecided = 1;
    }
}

// In a career a repeated call overwrites the same year's rank and history row, but in the cup it
// adds to the totals again. Other modes record nothing.
void CScCommonUI::SetRank(int rank) {
    CScSaveMgr& saves = CScSaveMgr::instance();
    if (menuMode() == MODE_MY_LEAGUE) {
        MyLeaguePlayer& player = saves.m_myLeague.player;
        player.yearRank = rank;
        recordYear(saves.m_network.myLeagueHistory, player.year, rank,
                   saves.m_myLeague.teamRecords.of(player.year), player.money, player.popularity);
    } else if (menuMode() == MODE_SEASON) {
        SeasonDirector& director = saves.m_season.director;
        director.yearRank = rank;
        recordYear(saves.m_network.seasonHistory, director.year, rank,
                   saves.m_season.teamRecords.of(director.year), director.money, director.fame);
    } else if (menuMode() == MODE_CUP) {
        countCupPlacing(saves, rank);
    }
}

bool CScCommonUI::MyRaceIsForceContinue() {
    const CScSaveMgr& saves = CScSaveMgr::instance();
    if (menuMode() == MODE_MY_LEAGUE) {
        return isOut(saves.m_myLeague, saves.m_myLeague.player.year);
    }
    return menuMode() == MODE_SEASON && isOut(saves.m_season, saves.m_season.director.year);
}

int CScCommonUI::GetCupReward(int cup) {
    return menuValue(RES_XLS_CUP_BASE, CUP_COLUMN_PRIZE, cup);
}

std::string CScCommonUI::MakeCupModeWord(const char* suffix) {
    const int kind = menuMode() == MODE_CUP ? CScSaveMgr::instance().m_cup.kind : CUP_INTERNATIONAL;
    // Outside the cup mode the international cup's name is used. A kind out of range leaves just
    // the suffix.
    return std::string(kind >= 0 && kind < CUP_KIND_COUNT ? kCupNames[kind] : "") + suffix;
}
