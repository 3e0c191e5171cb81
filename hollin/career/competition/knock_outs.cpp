// Play-offs and knock-out rounds, which go on by themselves up to the user's next match, and what
// the user gets at their end.

#include "hollin/career/competition/race_manager.h"
#include "hollin/career/mode_menu.h"
#include "hollin/gamesys/data/team_tables.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/gfx/random.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_content.h"
#include "hollin/menu/ui/message_box.h"
#include "hollin/platform/mc/kernel.h"
#include "hollin/platform/mc/key_codes.h"

namespace {

// Steps the league's play-offs and the cup's bracket forward one tie at a time, from the tick
// handlers of their two screens. A tie without the user's team is settled on the spot, while one
// with it waits for a real key and then goes to the match setup. The league and cup blocks hold
// the progress, so a tick reads from them which tie is next and whether the end has come. The end
// is told in the first message box, whose answer decides what is paid and saved, and whether a
// further box opens or the screen is left.
constexpr int kTicksPerComputerMatch = 5;
constexpr int kBracketCentre = 2;

/// Popularity in my league; fame and G points in the season.
struct Bonus {
    eRank rank;
    int popularity;
    int fame;
    int gPoints;
};

// Rows stand in the order of ranks from the champion down, since payBonus finds its row by
// subtracting RANK_CHAMPION. The text tables below need the same order.
constexpr Bonus kBonuses[] = {
    {RANK_CHAMPION, 50, 100, 1000}, {RANK_RUNNER_UP, 30, 50, 500}, {RANK_THIRD, 20, 30, 100}};

struct BonusTexts {
    const char* myLeague;
    const char* season;
};

constexpr BonusTexts kLeagueBonusTexts[] = {
    {"Championship bonus!C!NPopularity : +50",
     "Championship bonus!C!NFame : +100!C!NG Point : 1000"},
    {"Runners up bonus!C!NPopularity : +30", "Runners up bonus!C!NFame : +50!C!NG Point : 500"},
    {"3rd position bonus!C!NPopularity : +20", "3rd position bonus!C!NFame : +30!C!NG Point : 100"},
};

constexpr BonusTexts kCupBonusTexts[] = {
    {"International Cup championship bonus!C!NPopularity : +50",
     "International Cup championship bonus!C!NFame : +100!C!NG Point : 1000"},
    {"International Cup runners up bonus!C!NPopularity : +30",
     "International Cup runners up bonus!C!NFame : +50!C!NG Point : 500"},
    {"International Cup 3rd position bonus!C!NPopularity : +20",
     "International Cup 3rd position bonus!C!NG Point : 100"},
};

const char* nameOf(int team) {
    return menuText(RES_XLS_TEAM, TEAM_COLUMN_NAME, team);
}

/// The caller saves the career's block, together with the end of its competition.
void payBonus(eRank rank, const BonusTexts* texts) {
    const Bonus& bonus = kBonuses[rank - RANK_CHAMPION];
    const BonusTexts& text = texts[rank - RANK_CHAMPION];
    CScSaveMgr& saves = CScSaveMgr::instance();
    const bool myLeague = CScProtocol::instance().m_nMenuMode == MODE_MY_LEAGUE;
    // This reuses the first box. Its answer comes back to the same outcome handler under the
    // purpose PLACING_BONUS, which pays nothing more and leaves the screen.
    firstBox().show(Purpose::PLACING_BONUS, MSGBOX_OK, myLeague ? text.myLeague : text.season);
    if (myLeague) {
        saves.m_myLeague.player.popularity += bonus.popularity;
    } else {
        saves.m_season.director.fame += bonus.fame;
        saves.m_option.gPoints += bonus.gPoints;
        saves.SaveOption();
    }
    CScCommonUI::SetRank(bonus.rank);
    saves.SaveNetWork();
}

void awardTrophy(eRank rank, eTrophyPlace place) {
    CScSaveMgr& saves = CScSaveMgr::instance();
    if (CScProtocol::instance().m_nMenuMode == MODE_CUP) {
        CScCommonUI::SetRank(rank);
        saves.m_option.trophies[saves.m_cup.kind][place] = 1;
    }
    // This stays outside the condition because announceCupOutcome sets the cup's unlock just
    // before it awards the champion's trophy, and in a career this call is what saves it.
    saves.SaveOption();
}

template <class Slots>
std::optional<Tie> tieOf(const Slots& slots, int match) {
    // Match n takes slots 2n and 2n + 1. With 8 slots, match 3 pairs slots 6 and 7, while match 4
    // would need slot 9 and gives no tie.
    if (2 * match + 1 >= static_cast<int>(slots.size())) {
        return {};
    }
    return Tie{slots[2 * match].team, slots[2 * match + 1].team};
}

// The first half of a round lies left of the centre and the second half right of it: match 5 of
// the last 16 gives 2 + 2 = 4, and match 1 of the quarter-finals 2 - 1 = 1. Later rounds share the
// centre.
int bracketColumn(eCupStage stage, int match) {
    if (stage == CUP_STAGE_LAST_16) {
        return kBracketCentre + (match < 4 ? -2 : 2);
    }
    return kBracketCentre + (stage != CUP_STAGE_QUARTER_FINALS ? 0 : match < 2 ? -1 : 1);
}

}  // namespace

// Besides answering, this may overwrite m_key with kAdvanceKey. The callers' next step reads m_key
// to tell an idle advance from a real press, because the user's own match starts only on the
// latter.
bool CScRaceMgr::takesNextMatch() {
    int& idleTicks = CScProtocol::instance().m_screenAnimation;
    if (m_key == MC_KEY_NONE && idleTicks >= kTicksPerComputerMatch) {
        m_key = kAdvanceKey;
    }
    if (m_key != MC_KEY_SELECT && m_key != '5' && m_key != kAdvanceKey) {
        return false;
    }
    idleTicks = 0;
    return true;
}

// The play-offs form a ladder. With places {4, 7, 2, 9} the first tie is 2 against 9; if 9 wins, 7
// meets 9, and if 7 wins, 4 meets 7. The result points at the league field that must take the
// winner, so writing through it moves the ladder on. The last tie is filled in even when the
// result is null.
int32_t* CScRaceMgr::openPlayOff(Tie& tie) const {
    League& league = *m_league;
    const auto& places = league.playOffPlaces;
    if (league.firstPlayOffWinner == kUndecidedTeam) {
        tie = {places[2], places[3]};
        return &league.firstPlayOffWinner;
    }
    if (league.secondPlayOffWinner == kUndecidedTeam) {
        tie = {places[1], league.firstPlayOffWinner};
        return &league.secondPlayOffWinner;
    }
    tie = {places[0], league.secondPlayOffWinner};
    return league.champion == kUndecidedTeam ? &league.champion : nullptr;
}

void CScRaceMgr::INIT_HANDLE_CHAMPION() {
    announceLeagueOutcome();
}

void CScRaceMgr::EVENT_HANDLE_CHAMPION() {
    if (firstBox().isOpen()) {
        if (const std::optional<BoxAnswer> answer = firstBox().feed(m_key)) {
            answerLeagueOutcome(*answer);
        }
    } else if (m_key == MC_KEY_BACK) {
        leaveScreen();
    } else if (takesNextMatch()) {
        playNextPlayOff();
    }
}

void CScRaceMgr::playNextPlayOff() {
    Tie tie;
    int32_t* winner = openPlayOff(tie);
    if (winner != nullptr && !tie.involves(m_userTeam)) {
        *winner = Random(2) == 0 ? tie.first : tie.second;
        announceLeagueOutcome();
    } else if (winner != nullptr && m_key != kAdvanceKey) {
        ChampionRaceSetting(tie.first, tie.second);
    }
}

void CScRaceMgr::announceLeagueOutcome() const {
    const League& league = *m_league;
    const auto tell = [](int purpose, int team, const char* outcome) {
        firstBox().show(purpose, MSGBOX_OK, ("!C" + std::string(nameOf(team)) + outcome).c_str());
    };
    if (league.champion == kUndecidedTeam) {
        return;
    }
    // The order of these tests matters, as a finalist may also have played in the tie before. With
    // places {4, 7, 2, 9}, winners 9 and 7 and champion 4, team 7 is in the final's tie and comes
    // second, team 9 is only in the one before and comes third, and team 2 just hears who won.
    if (league.champion == m_userTeam) {
        tell(Purpose::LEAGUE_CHAMPION, m_userTeam,
             "!N!CYour team has been crowned as the champion.");
    } else if (Tie{league.playOffPlaces[0], league.secondPlayOffWinner}.involves(m_userTeam)) {
        tell(Purpose::LEAGUE_RUNNER_UP, m_userTeam, "!N!CYour team finished 2nd.");
    } else if (Tie{league.playOffPlaces[1], league.firstPlayOffWinner}.involves(m_userTeam)) {
        tell(Purpose::LEAGUE_THIRD, m_userTeam, "!N!CYour team finished 3rd.");
    } else {
        tell(Purpose::LEAGUE_WON_BY_OTHERS, league.champion, "");
    }
}

void CScRaceMgr::answerLeagueOutcome(BoxAnswer answer) const {
    if (answer.purpose >= Purpose::LEAGUE_CHAMPION && answer.purpose <= Purpose::LEAGUE_THIRD) {
        payBonus(static_cast<eRank>(RANK_CHAMPION + answer.purpose - Purpose::LEAGUE_CHAMPION),
                 kLeagueBonusTexts);
        m_league->endNoticeDue = 1;
    } else {
        leaveScreen();
    }
    // A placed user passes here twice, with the answer to the outcome and then to the bonus. The
    // first save already stores the popularity or fame that payBonus has added.
    m_league->phase = LEAGUE_PHASE_FRIENDLIES;
    save();
}

void CScRaceMgr::INIT_HANDLE_WORLDCUPMAIN() {
    m_cursor.MountKey(2 * kBracketCentre + 1, 1, KEYPAD_DIRECTIONS, KEYMAP_CARRY_TO_ROW);
    m_follow = true;
}

void CScRaceMgr::EVENT_HANDLE_WORLDCUPMAIN() {
    if (firstBox().isOpen()) {
        if (const std::optional<BoxAnswer> answer = firstBox().feed(m_key)) {
            answerCupOutcome(*answer);
        }
        return;
    }
    completeRound();
    if (m_cup->stage == CUP_STAGE_FINAL && m_cup->champion != kUndecidedTeam) {
        m_cup->finalDecided = 1;
    }
    // A user who took third place is told as soon as the stage reaches the final, without waiting
    // for that match.
    if (m_cup->stage == CUP_STAGE_FINAL && (m_cup->userTookThird || m_cup->finalDecided)) {
        announceCupOutcome();
    } else if (m_key == MC_KEY_BACK) {
        leaveScreen();
    } else if (m_key == MC_KEY_LEFT || m_key == MC_KEY_RIGHT) {
        m_cursor.KeyPressed(m_key);
    } else if (takesNextMatch()) {
        playNextKnockOut();
    }
}

void CScRaceMgr::completeRound() {
    WorldCup& cup = *m_cup;
    const auto isOver = [&](eCupStage stage, const auto& round) {
        return cup.stage == stage && round.decided >= round.kMatchCount;
    };
    if (isOver(CUP_STAGE_LAST_16, cup.last16)) {
        cup.stage = CUP_STAGE_QUARTER_FINALS;
    } else if (isOver(CUP_STAGE_QUARTER_FINALS, cup.quarterFinals)) {
        cup.stage = CUP_STAGE_SEMI_FINALS;
    } else if (isOver(CUP_STAGE_SEMI_FINALS, cup.semiFinals)) {
        // The match for third place is played only if the user is in it. Between two other teams
        // it is skipped, and the bracket goes straight to the final.
        const bool userLost = slotOf(cup.thirdPlaceSlots, m_userTeam) != kNoSlot;
        cup.stage = userLost ? CUP_STAGE_THIRD_PLACE : CUP_STAGE_FINAL;
    } else if (cup.stage == CUP_STAGE_THIRD_PLACE && cup.thirdPlaceDecided) {
        cup.stage = CUP_STAGE_FINAL;
    }
}

std::optional<Tie> CScRaceMgr::nextKnockOutTie(int& match) const {
    const WorldCup& cup = *m_cup;
    switch (cup.stage) {
        case CUP_STAGE_LAST_16:
            return tieOf(cup.last16.slots, match = cup.last16.decided);
        case CUP_STAGE_QUARTER_FINALS:
            return tieOf(cup.quarterFinals.slots, match = cup.quarterFinals.decided);
        case CUP_STAGE_SEMI_FINALS:
            return tieOf(cup.semiFinals.slots, match = cup.semiFinals.decided);
        case CUP_STAGE_FINAL:
            return tieOf(cup.finalSlots, match = 0);
        case CUP_STAGE_THIRD_PLACE:
            return tieOf(cup.thirdPlaceSlots, match = 0);
        default:
            return {};
    }
}

void CScRaceMgr::playNextKnockOut() {
    int match = 0;
    const std::optional<Tie> tie = nextKnockOutTie(match);
    if (!tie) {
        return;
    }
    WorldCup& cup = *m_cup;
    // m_follow still holds what the last call here left. The cursor thus goes to the user's tie
    // once, and on later ticks stays wherever the user moves it.
    if (m_follow) {
        m_cursor.Reset(bracketColumn(cup.stage, match), 0);
    }
    m_follow = !tie->involves(m_userTeam);
    if (!m_follow) {
        if (m_key != kAdvanceKey) {
            WorldCupRaceSetting(m_userTeam, tie->other(m_userTeam));
        }
        return;
    }
    const int winner = GetWorldWinner(tie->first, tie->second);
    if (cup.stage == CUP_STAGE_THIRD_PLACE) {
        cup.stage = CUP_STAGE_FINAL;
    } else if (cup.stage == CUP_STAGE_FINAL) {
        cup.champion = winner;
        cup.finalDecided = 1;
    } else {
        CScCommonUI::ChkWorldCupWinner(cup.stage, winner, tie->other(winner), 1, 0, &cup,
                                       m_userTeam);
    }
    save();
}

int CScRaceMgr::GetWorldWinner(int a, int b) {
    int goalsA = 0;
    int goalsB = 0;
    // A knock-out needs a winner, so the score is drawn again until it is not level. The 0-0 start
    // makes the loop run at least once.
    while (goalsA == goalsB) {
        CScCommonUI::GetComputerPoint(a, b, goalsA, goalsB);
    }
    return goalsA > goalsB ? a : b;
}

void CScRaceMgr::announceCupOutcome() const {
    const auto tell = [](int purpose, const char* outcome, int team) {
        firstBox().show(purpose, MSGBOX_OK, CScCommonUI::MakeCupModeWord(outcome).c_str(),
                        nameOf(team));
    };
    if (m_cup->userTookThird) {
        tell(Purpose::CUP_THIRD, " 3rd!N[ %s ]", m_userTeam);
        awardTrophy(RANK_THIRD, TROPHY_THIRD);
    } else if (m_cup->champion != m_userTeam && slotOf(m_cup->finalSlots, m_userTeam) != kNoSlot) {
        tell(Purpose::CUP_RUNNER_UP, " runners up!!N[ %s ]", m_userTeam);
        awardTrophy(RANK_RUNNER_UP, TROPHY_SECOND);
    } else {
        tell(Purpose::CUP_CHAMPION, " champions!!N[ %s ]", m_cup->champion);
    }
    if (m_cup->champion == m_userTeam) {
        CScSaveMgr::instance().m_option.unlocks[UNLOCK_INTERNATIONAL_CUP] = 1;
        awardTrophy(RANK_CHAMPION, TROPHY_FIRST);
    }
}

void CScRaceMgr::answerCupOutcome(BoxAnswer answer) const {
    // The purpose alone does not prove a win, because the same one announces another team's title.
    const bool won = answer.purpose == Purpose::CUP_CHAMPION && m_cup->champion == m_userTeam;
    const bool placed =
        answer.purpose == Purpose::CUP_RUNNER_UP || answer.purpose == Purpose::CUP_THIRD;
    if (mode() == MODE_CUP && answer.purpose != Purpose::CUP_PRIZE) {
        endCupMode(won);
    } else if (inCareer() && (won || placed)) {
        payBonus(won                                    ? RANK_CHAMPION
                 : answer.purpose == Purpose::CUP_THIRD ? RANK_THIRD
                                                        : RANK_RUNNER_UP,
                 kCupBonusTexts);
        // The bonus is added before this call, whose save then stores it together with the end of
        // the cup.
        SETENDWORDCUP();
    } else {
        leaveScreen();
    }
}

void CScRaceMgr::endCupMode(bool won) const {
    CScSaveMgr& saves = CScSaveMgr::instance();
    if (won) {
        // The prize is added first so that the box can show the new total, and both are read
        // before EndCup closes the cup block.
        saves.m_option.gPoints += saves.m_cup.prize;
        saves.SaveOption();
        char text[128] = {};
        MC_knlSprintk(text, " Champions!!C!NAcquired G Point : %d G!C!NCurrent G Point : %d G",
                      saves.m_cup.prize, saves.m_option.gPoints);
        firstBox().show(Purpose::CUP_PRIZE, MSGBOX_OK, CScCommonUI::MakeCupModeWord(text).c_str());
    } else {
        leaveScreen();
    }
    saves.EndCup();
    saves.SaveNetWork();
}

void CScRaceMgr::SETENDWORDCUP() const {
    m_cup->endNoticeDue = 1;
    m_cup->stage = CUP_STAGE_FRIENDLIES;
    save();
}
