// What a match does to the career: the records, the competition, the squad's condition, the runs,
// the matchday and the year; then the manager's judgement, and the endings that a year may earn.

#include <algorithm>

#include "hollin/career/hub/hub_rules.h"
#include "hollin/career/my_league/my_league_menu.h"
#include "hollin/career/my_league/stored_career.h"
#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_toolkit.h"
#include "hollin/menu/ui/message_box.h"
#include "hollin/platform/mc/key_codes.h"

namespace {

using namespace MenuState;

using MyLeagueSave::career;

// Carries a finished match into the career and has the manager judge it. Opening the judgement
// screen runs GetReturnData, which updates records, competition, squad and runs and moves the
// calendar on, and then MakeJudgeChar, which turns the match figures into a score, a comment and
// changes of morale and popularity. All of them read the same static match figures and change the
// one stored career. The two ending checkers read that career afterwards, one at the start of a
// year and one by the length of an ailment.
const MatchFigures& figures() {
    return CSStatic::SGameReturnMy;
}

// A year without an entry is skipped silently. The counts are 16 bits wide, so a sum above 65535
// would wrap round.
void addTo(YearlyPlayerRecords::Counts& counts, int year, int amount) {
    if (uint16_t* count = counts.find(year)) {
        *count = static_cast<uint16_t>(*count + amount);
    }
}

// A draw ends both kinds of run. The skill runs are counted apart from the plain ones, although
// they change alike here.
void countRuns(MyLeaguePlayer& player, int scored, int conceded) {
    if (scored > conceded) {
        ++player.winsInARow;
        ++player.skillWinsInARow;
        player.lossesInARow = player.skillLossesInARow = 0;
    } else if (scored < conceded) {
        player.winsInARow = player.skillWinsInARow = 0;
        ++player.lossesInARow;
        ++player.skillLossesInARow;
    } else {
        player.winsInARow = player.skillWinsInARow = 0;
        player.lossesInARow = player.skillLossesInARow = 0;
    }
}

void beginNextYear(MyLeagueBlock& block) {
    MyLeaguePlayer& player = block.player;
    // Raised first, because the cup test below must see the new year.
    ++player.year;
    player.matchday = 1;
    clearYearlyEventCounters(block.eventCounters, RES_XLS_EVENT_CONDITION);
    player.SetNickName(player.nickname.str());
    block.league = League{};
    // Cleared every year, so that outside a cup year nothing of the last cup remains.
    block.worldCup = WorldCup{};
    if (isInternationalCupYear(player.year)) {
        block.worldCup.stage = CUP_STAGE_FRIENDLIES;
        block.worldCup.champion = kUndecidedTeam;
    }
    // Copied before the counters are set to 0, or last year's numbers would be lost.
    player.trainingsLastYear = player.trainingsThisYear;
    player.activitiesLastYear = player.activitiesThisYear;
    player.trainingsThisYear = player.activitiesThisYear = 0;
}

struct Verdict {
    int lowestScore;
    int popularity;
    const char* comment;
};

// Must stay sorted from the highest bound down, since the first row that fits is taken. A score of
// 8 misses 11 and fits 7, for 4 popularity. The last row fits any score, so the search always
// finds one.
constexpr Verdict kVerdicts[] = {
    {11, 6, "Excellent! That was absolutely fantastic!"},
    {7, 4, "Oh, I knew that you could perform at the international level. Great job."},
    {3, 2, "It was acceptable, but I know you can give a better performance."},
    {0, -1, "Very disappointing effort."},
    {INT32_MIN, -3, "Hey! Soccer is played with your foot. I can't belive this situation."},
};

}  // namespace

void CScMenuMyLeague::Record() {
    MyLeagueBlock& block = career();
    const int year = block.player.year;
    const MatchFigures& match = figures();
    YearlyPlayerRecords& records = block.playerRecords;
    addTo(records.goals, year, match.goals);
    addTo(records.assists, year, match.assists);
    addTo(records.games, year, 1);
    addTo(records.shots, year, match.shots);
    addTo(records.passes, year, match.passes);
    addTo(records.completedPasses, year, match.passesCompleted);
    addTo(records.fouls, year, match.fouls);
    addTo(records.yellowCards, year, match.yellowCards == 1 ? 1 : 0);
    // Two yellow cards are recorded as one red card and no yellow.
    addTo(records.redCards, year, match.yellowCards == 2 ? 1 : 0);
    if (YearTeamRecord* team = block.teamRecords.find(year)) {
        team->countMatch(match.score.user, match.score.opponent);
    }
}

// Must run once for each match, as every call adds to the records and moves the matchday on.
void CScMenuMyLeague::GetReturnData() {
    MyLeagueBlock& block = career();
    const auto [scored, conceded] = figures().score;
    // Comes before the calendar moves, so that the year's last match is recorded under the year in
    // which it was played.
    Record();
    bindRace();
    m_race.recordUserMatch();
    storeSquadConditions(block.conditions, block.team);
    countRuns(block.player, scored, conceded);
    CScSaveMgr::instance().SaveNetWork();
    if (++block.player.matchday > kMatchdaysPerYear) {
        beginNextYear(block);
    }
    // Chosen after the matchday and perhaps the year have changed, since the next match depends on
    // them.
    block.player.SetNextRace();
    CScSaveMgr::instance().SaveMyLeague();
}

// Adds up points for the manager's verdict. Take 3 shots, 2 goals, 1 assist, 10 passes with 6
// completed, and nothing else: 1 for shots, 1 for accuracy, 6 for goals and the assist, 1 for no
// card, 1 for passing and 1 for few lost tackles make 11, just enough for the best verdict.
int CScMenuMyLeague::GetMyScore() {
    const MatchFigures& m = figures();
    int score = m.shots <= 2 ? -1 : 1;
    // At least half the shots must be goals. Without the first test, no shots and no goals would
    // pass as well.
    if (m.goals > 0 && 2 * m.goals >= m.shots) {
        ++score;
    }
    score += 2 * (m.goals + m.assists - m.ownGoals);
    if (m.fouls > 4) {
        --score;
    }
    constexpr int kCardScores[] = {1, -1, -2};
    if (m.yellowCards >= 0 && m.yellowCards < 3) {
        score += kCardScores[m.yellowCards];
    }
    // At least half the passes must arrive; a match without a pass costs the point too.
    score += m.passes > 0 && m.passes <= 2 * m.passesCompleted ? 1 : -1;
    if (m.tacklesWon > 2) {
        ++score;
    }
    score += m.tacklesLost <= 14 ? 1 : -1;
    score += m.scoredGoAhead ? 3 : 0;
    score += m.completedComeback ? 1 : 0;
    score += m.goals > 2 ? 3 : 0;
    return score;
}

// Morale follows the result of the match, popularity the player's own score. The comment goes into
// the second string and the first is left empty.
void CScMenuMyLeague::MakeJudgeChar(std::string& first, std::string& second) {
    MyLeaguePlayer& player = career().player;
    Judgement& judgement = CScProtocol::instance().m_results.judgement;
    const int score = GetMyScore();
    const auto [scored, conceded] = figures().score;
    if (scored > conceded) {
        judgement.morale = CScMenuUtility::GenerateRandomValue(3, 6);
    } else if (scored == conceded) {
        judgement.morale = CScMenuUtility::GenerateRandomValue(-3, 1);
    } else {
        judgement.morale = CScMenuUtility::GenerateRandomValue(-7, -4);
    }
    const Verdict& verdict =
        *std::find_if(std::begin(kVerdicts), std::end(kVerdicts),
                      [score](const Verdict& v) { return score >= v.lowestScore; });
    judgement.popularity = verdict.popularity;
    first.clear();
    second = verdict.comment;

    judgement.notes = {JUDGEMENT_NOTE_NONE, JUDGEMENT_NOTE_NONE};
    int note = 0;
    if (player.minusSkills.holds(MINUS_SKILL_POPULARITY)) {
        --judgement.popularity;
        // The index moves on only if this note is used, so a single note is always in the first
        // slot.
        judgement.notes[note++] = JUDGEMENT_NOTE_LONER;
    }
    if (player.minusSkills.holds(MINUS_SKILL_MORALE)) {
        --judgement.morale;
        judgement.notes[note] = JUDGEMENT_NOTE_INCOMPETENT;
    }
    player.morale += judgement.morale;
    player.popularity += judgement.popularity;
    CScSaveMgr::instance().SaveMyLeague();
}

// Acts on the first matchday of a year, and only while a check is due; the flag is cleared and
// saved at once, so the same year isn't judged again on the next call.
int CScMenuMyLeague::ENDING_CHECKER() {
    MyLeagueBlock& block = career();
    const MyLeaguePlayer& player = block.player;
    if (player.matchday != 1 || player.endingCheckDue == 0) {
        return kNoEnding;
    }
    block.player.endingCheckDue = 0;
    CScSaveMgr::instance().SaveMyLeague();
    // The calendar has already moved on, so the year to judge is the one before. In year 11 with
    // popularity 1400, year 10 is judged and gives the coach's ending; from 1500 the career goes
    // on.
    const int finished = player.year - 1;
    const int popularity = player.popularity;
    if (finished == 7 && popularity < 450) {
        return ENDING_RELEASED;
    }
    if (finished == 10 && popularity < 1300) {
        return ENDING_JOURNEYMAN;
    }
    if (finished == 10 && popularity < 1500) {
        return ENDING_COACH;
    }
    if (finished == 13) {
        return popularity < 3000 ? ENDING_STAR : ENDING_LEGEND;
    }
    return kNoEnding;
}

int CScMenuMyLeague::BadEndingChecker() {
    constexpr int kMostMatchesAiling = 9;
    const AilmentRuns& runs = career().player.ailmentRuns;
    // The tenth match in the run is the first to end the career. Injury is tested before illness,
    // so it decides when both are over the limit.
    if (runs.injured > kMostMatchesAiling) {
        return ENDING_PLAYER_INJURED;
    }
    return runs.ill > kMostMatchesAiling ? ENDING_PLAYER_ILL : kNoEnding;
}

void CScMenuMyLeague::LoadPreValue() {
    m_previousMorale = career().player.morale;
}

void CScMenuMyLeague::INIT_HANDLE_MYL_DIRECTOR_JUDGE() {
    openModeScreen(MYL_DIRECTOR_JUDGE);
    Judgement& judgement = CScProtocol::instance().m_results.judgement;
    judgement = {};
    // Keeps the morale from before the match, so it must come before the judgement changes it.
    LoadPreValue();
    GetReturnData();
    std::string unused;
    MakeJudgeChar(unused, judgement.comment);
    CScSaveMgr::instance().SaveMyLeague();
}

void CScMenuMyLeague::EVENT_HANDLE_MYL_DIRECTOR_JUDGE() {
    constexpr int kKeysFrom = 5;
    if (firstBox().isOpen()) {
        // While the box is open it gets every key, and the screen is left only by its answer.
        const std::optional<BoxAnswer> answer = firstBox().feed(m_key);
        if (answer && answer->purpose == Purpose::JUDGEMENT) {
            if (CScCommonUI::MyRaceIsForceContinue()) {
                passOnTo(MYL_PRE_RACE);
            } else {
                leaveScreen();
            }
        }
        return;
    }
    // Keys are ignored for the first frames of the screen's animation; after that, select and back
    // both open the result.
    if (CScProtocol::instance().m_screenAnimation > kKeysFrom &&
        (m_key == MC_KEY_SELECT || m_key == MC_KEY_BACK)) {
        firstBox().show(Purpose::JUDGEMENT, MSGBOX_JUDGE_RESULT);
    }
}
