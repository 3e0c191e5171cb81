// What a match of the season changes: the competition, the records, the squad, the calendar, and
// the manager's judgement.

#include <cstring>
#include <type_traits>

#include "hollin/career/hub/hub_rules.h"
#include "hollin/career/saves/save_manager.h"
#include "hollin/career/season/season_menu.h"
#include "hollin/career/season/stored_season.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_toolkit.h"

namespace {

// Brings a finished match into the stored season and works out how the manager judges it.
// GetReturnData records the result, the players' figures and the runs, then moves the calendar on,
// starting a new year when the matchdays are used up, and saves. MakeJudgeChar adds up points from
// the result, goals, shots, cards and possession, turns the sum into a verdict and applies it to
// the director. Both read the match from CSStatic and change the same season block. The two
// getters at the end return kUnknownKind when there is no such figure.
constexpr int kUnknownKind = -999;
constexpr int kLastAceId = kFirstAceId + 5;
constexpr int kNewYearMatchday = kMatchdaysPerYear + 1;

using SeasonSave::season;

template <class Record>
void zeroFill(Record& record) {
    // Overwriting the bytes is only allowed for such types. Afterwards every field is zero,
    // whatever default its type declares, so fields that need another start value must be set
    // after this call.
    static_assert(std::is_trivially_copyable_v<Record>);
    std::memset(static_cast<void*>(&record), 0, sizeof record);
}

/// The squad entries that the line-up may name: the team, and the created player when he plays.
int searchedEntries(const LineUp& lineUp) {
    // Without an ace only the team's entries count, even if the created player's slot is filled.
    // With an ace but no created player, just the last entry is left out.
    if (lineUp[kAceSlot] == kNoPlayerId) {
        return kTeamSquadEntries;
    }
    return lineUp[kCreatedPlayerSlot] == kNoPlayerId ? kSquadSlots - 1 : kSquadSlots;
}

void keepWhatThePlayersDid() {
    SeasonBlock& block = season();
    const LineUp& lineUp = CScProtocol::instance().m_preMatch.lineUp.user;
    const MatchResult& result = CSStatic::SGameReturnSet;
    const int count = searchedEntries(lineUp);
    for (int slot = 0; slot < count; ++slot) {
        const int id = lineUp[slot];
        // Players with one of the six ace ids are passed over, so neither their condition nor
        // their figures are stored in the squad.
        if (id >= kFirstAceId && id <= kLastAceId) {
            continue;
        }
        for (int entry = 0; entry < count; ++entry) {
            Player_Info& player = block.squad[entry];
            // Results are kept by line-up slot and the squad by entry, so the id joins them: a
            // player in slot 3 found at entry 7 gets condition[3] stored in conditions[7].
            // Condition is replaced, while goals, assists and cards add up.
            if (player.id != id) {
                continue;
            }
            block.conditions[entry] = result.condition[slot];
            player.goals += result.goals[slot];
            player.assists += result.assists[slot];
            player.yellowCards += result.yellowCards[slot];
            player.redCards += result.sentOff[slot];
            break;
        }
    }
}

void countRuns(int scored, int conceded) {
    SeasonDirector& director = season().director;
    if (scored > conceded) {
        ++director.winsInARow;
        director.lossesInARow = 0;
        // Only a win can raise the best run, and a draw ends both kinds of run: after win, win,
        // draw, win the current run is 1 and the best is 2.
        director.bestWinRun = std::max(director.bestWinRun, director.winsInARow);
    } else if (scored == conceded) {
        director.winsInARow = 0;
        director.lossesInARow = 0;
    } else {
        director.winsInARow = 0;
        ++director.lossesInARow;
    }
}

void beginNextYear() {
    SeasonBlock& block = season();
    SeasonDirector& director = block.director;
    // Raised first, because the cup test below has to see the new year.
    ++director.year;
    director.matchday = 1;
    clearYearlyEventCounters(block.eventCounters, RES_XLS_SEASON_EVENT_CONDITION);
    zeroFill(block.league);
    zeroFill(block.worldCup);
    // Must follow the wipe, which would undo both values. In other years the cup stays all zero.
    if (isInternationalCupYear(director.year)) {
        block.worldCup.stage = CUP_STAGE_FRIENDLIES;
        block.worldCup.champion = kUndecidedTeam;
    }
    block.goalNoticeDue = 1;
    restTiredPlayers(block.conditions);
    director.newSeasonEventRun = 0;
}

// Returns the points for the result and hands the morale change back through the reference, so one
// call settles both.
int scoreOfResult(int scored, int conceded, int& morale) {
    if (scored > conceded) {
        morale = CScMenuUtility::GenerateRandomValue(3, 5);
        return 2;
    }
    if (scored == conceded) {
        morale = CScMenuUtility::GenerateRandomValue(-3, 1);
        return 0;
    }
    morale = CScMenuUtility::GenerateRandomValue(-8, -6);
    return -2;
}

int scoreOfGoals(int scored, int conceded) {
    // Each goal is a point up to 4, and 5 or more give 6. A single goal against costs nothing, but
    // from the second on all of them count, down to -5: 3-2 gives 3 - 2 = 1.
    const int forScored = scored >= 5 ? 6 : std::max(scored, 0);
    const int forConceded = conceded <= 1 ? 0 : -std::min(conceded, 5);
    return forScored + forConceded;
}

int scoreOfShots(int shots) {
    return shots <= 3 ? -1 : shots <= 6 ? 1 : shots <= 9 ? 2 : 3;
}

int scoreOfCards(const MatchResult& result) {
    const auto any = [](const auto& cards) {
        return std::any_of(cards.begin(), cards.end(), [](uint8_t count) { return count != 0; });
    };
    const bool yellow = any(result.yellowCards);
    const bool red = any(result.sentOff);
    // What matters is whether a colour was shown, not how often: five yellow cards cost the same
    // single point as one.
    return yellow && red ? -3 : red ? -2 : yellow ? -1 : 1;
}

int scoreOfPossession(int percent) {
    return percent <= 44 ? -1 : percent <= 55 ? 1 : percent <= 70 ? 2 : percent <= 85 ? 3 : 4;
}

struct Verdict {
    int fame;
    int teamwork;
    const char* comment;
};

// The sum runs from -12 to 16. A 2-1 win with 5 shots, a yellow card and 50 percent possession
// makes 2 + 2 + 1 - 1 + 1 = 5, which is worth 1 fame and no teamwork.
Verdict verdictOf(int score) {
    if (score <= 0) {
        return {-4, -5, "I don't think there's any answers to your problems."};
    }
    if (score <= 3) {
        return {-2, -2, "What are you spinning around for?"};
    }
    if (score <= 7) {
        return {1, 0, "That was a disappointing effort, you'll need to do better than that!"};
    }
    if (score <= 11) {
        return {3, 1, "That was a great effort. Let's keep it going!"};
    }
    return {5, 2, "That was fantastic. Keep up the good work."};
}

}  // namespace

void CScMenuSeason::GetReturnData(CScRaceMgr& race) {
    const auto [scored, conceded] = CSStatic::SGameReturnMy.score;
    race.bindCurrentMode();
    race.recordUserMatch();
    // The match must be recorded before the calendar moves, since Record looks up the director's
    // current year and beginNextYear changes it.
    Record(scored, conceded);
    keepWhatThePlayersDid();
    countRuns(scored, conceded);
    CScSaveMgr& saves = CScSaveMgr::instance();
    saves.SaveNetWork();
    SeasonDirector& director = saves.m_season.director;
    // The matchday is raised before the test, so playing the last one reaches kMatchdaysPerYear +
    // 1 and the new year sets it back to 1. SetNextRace comes after, to work from the final date.
    if (++director.matchday >= kNewYearMatchday) {
        beginNextYear();
    }
    director.SetNextRace();
    saves.SaveSeason();
}

void CScMenuSeason::Record(int scored, int conceded) {
    SeasonBlock& block = season();
    const int year = block.director.year;
    // A year without a record is passed over quietly; none is created here.
    if (YearTeamRecord* record = block.teamRecords.find(year)) {
        record->countMatch(scored, conceded);
    }
}

// Each call adds to the director's totals and uses up a match of the timed items, so it must run
// just once per match. The first text is left empty and the second gets the comment.
void CScMenuSeason::MakeJudgeChar(std::string& first, std::string& second) {
    const MatchFigures& figures = CSStatic::SGameReturnMy;
    const auto [scored, conceded] = figures.score;
    SeasonDirector& director = season().director;
    TeamResult& shown = CScProtocol::instance().m_results.team;
    shown = {};
    first.clear();

    int score = scoreOfResult(scored, conceded, shown.morale);
    score += scoreOfGoals(scored, conceded);
    score += scoreOfShots(figures.shots);
    score += scoreOfCards(CSStatic::SGameReturnSet);
    score += scoreOfPossession(figures.possessionPercent);
    const Verdict verdict = verdictOf(score);
    shown.fame = verdict.fame;
    shown.teamwork = verdict.teamwork;
    second = verdict.comment;
    shown.morale += director.streakMoraleBonus();

    // Tested before the counter is lowered below, so the last match still pays: a counter of 1
    // brings 2 and then drops to 0.
    if (director.supporterMatches > 0) {
        shown.money += 2;
        shown.captions.add(ITEM_SUPPORTERS);
    }
    shown.captions.add(ResultCaptions::kStreakLine);
    if (director.goldenTrophyMatches > 0) {
        --director.goldenTrophyMatches;
    }
    if (director.supporterMatches > 0) {
        --director.supporterMatches;
    }
    director.morale += shown.morale;
    director.fame += shown.fame;
    director.money += shown.money;
    director.teamwork += shown.teamwork;
    CScSaveMgr::instance().SaveSeason();
}

int CScMenuSeason::GetTeamInfo(int year, int kind) {
    return teamFigure(season().teamRecords.of(year), kind).value_or(kUnknownKind);
}

int CScMenuSeason::GetPlayerInfo(int entry, int kind) {
    if (entry < 0 || entry >= kSquadSlots) {
        return kUnknownKind;
    }
    const Player_Info& player = season().squad[entry];
    const int32_t figures[] = {player.assists, player.goals, player.yellowCards, player.redCards};
    // The kinds follow the array: 0 assists, 1 goals, 2 yellow cards, 3 red cards. The cast turns
    // a negative kind into a huge number, so one comparison rejects both ends.
    return static_cast<size_t>(kind) < std::size(figures) ? figures[kind] : kUnknownKind;
}
