// What a match leaves for the mode that started it.

#include <algorithm>

#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/app/application.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/gfx/random.h"
#include "hollin/match/flow/stage_steps.h"
#include "hollin/menu/prematch/common_ui.h"

namespace {

/// His condition once he has rested until the next match.
int recoveredCondition(CScGameState& match, int slot) {
    const CScPlayer& player = match.player(kUserTeam, slot);
    const int ability = player.effective.stamina;
    int recovery = 0;
    // The created player is tested first, so he recovers much like the bench even when he is in
    // the eleven. With a stamina of 80 he gets 1240 plus Random(320), a footballer on the bench
    // 1240 plus Random(400), and one of the eleven 280 plus Random(320).
    if (match.isMyLeague() && player.aceKind == ACE_CREATED) {
        recovery = 3 * ability + 1000 + Random(4 * ability);
    } else if (slot >= kPlayersOnPitch) {
        recovery = 3 * ability + 1000 + Random(5 * ability);
    } else {
        recovery = ability + 200 + Random(4 * ability);
    }
    // Kept within the range before reportSquad() narrows it to 16 bits.
    return std::clamp(player.condition() + recovery, 0, kFullCondition);
}

/// The results go by slot, so the menus must know who ended the match in each.
void reportSquad(CScGameState& match) {
    for (int slot = 0; slot < kSquadSlots; ++slot) {
        CSStatic::SGameReturnSet.condition[slot] =
            static_cast<uint16_t>(recoveredCondition(match, slot));
        CScProtocol::instance().m_preMatch.lineUp.user[slot] =
            match.team(kUserTeam).playerIds[slot];
    }
}

void reportCreatedPlayer(const CreatedPlayerRecord& record, MatchFigures& figures) {
    figures.shots = record.shots;
    figures.shotsOnTarget = record.shotsOnTarget;
    figures.goals = record.goals;
    figures.ownGoals = record.ownGoals;
    figures.assists = record.assists;
    figures.fouls = record.fouls;
    figures.yellowCards = record.cardState;
    figures.passes = record.passes;
    figures.passesCompleted = record.passesCompleted;
    figures.tacklesWon = record.tacklesWon;
    figures.tacklesLost = record.tacklesLost;
    figures.scoredGoAhead = record.scoredGoAhead;
    figures.completedComeback = record.completedComeback;
}

// Totals of the whole team; the cards, goals and assists of each footballer go by slot in
// reportSquadRecords().
void reportTeam(const CScGameState& match, MatchFigures& figures) {
    const TeamRecord& own = match.m_records[kUserTeam];
    figures.shots = own.shots;
    figures.shotsOnTarget = own.shotsOnTarget;
    figures.goals = own.goals;
    figures.fouls = own.fouls;
    figures.possessionPercent = match.possessionPercent(kUserTeam);
}

// The score goes out with the user's goals first. My League adds the figures of the created
// player, a season those of the team and the squad; any other type of game stops at the score.
void reportToCompetition(CScGameState& match) {
    MatchFigures& figures = CSStatic::SGameReturnMy;
    CSStatic::SGameReturnSet.resultPresent = true;
    figures.score = {match.m_records[kUserTeam].goals, match.m_records[kOpponentTeam].goals};
    if (match.isMyLeague()) {
        reportCreatedPlayer(match.m_created, figures);
    } else if (match.m_gameType == GAME_SEASON) {
        reportTeam(match, figures);
        reportSquadRecords(match);
    }
}

void countExhibition(CScGameState& match) {
    CScSaveMgr& saves = CScSaveMgr::instance();
    saves.m_network.countExhibition(match.team(kUserTeam).row, match.m_records[kUserTeam].goals,
                                    match.m_records[kOpponentTeam].goals);
    saves.SaveNetWork();
    // The exhibition has been counted in the saves, and the menus get the same mark that
    // quitMatch() sets.
    CSStatic::SGameReturnSet.completion = MatchResult::kLeftWithoutResult;
}

}  // namespace

void reportSquadRecords(CScGameState& match) {
    MatchResult& result = CSStatic::SGameReturnSet;
    // Values are assigned and not added, so the records can be written at each pause and again at
    // the end.
    for (int slot = 0; slot < kSquadSlots; ++slot) {
        const CScPlayer& player = match.player(kUserTeam, slot);
        result.sentOff[slot] = player.sentOff;
        result.yellowCards[slot] = player.booked;
        result.goals[slot] = player.goals;
        result.assists[slot] = player.assists;
    }
}

void handBackResults(CScGameState& match) {
    reportSquad(match);
    // The test leans on the order of the game types: those from My League to the cup report to a
    // competition, and the rest count as exhibitions.
    if (match.m_gameType >= GAME_MY_LEAGUE && match.m_gameType <= GAME_CUP) {
        reportToCompetition(match);
    } else {
        countExhibition(match);
    }
    returnToMenus();
}

void quitMatch() {
    // No result is reported here. The menu stack is emptied and the main menu reserved before
    // returnToMenus() changes the top state.
    CSStatic::SGameReturnSet.completion = MatchResult::kLeftWithoutResult;
    CScProtocol::instance().GetStack()->clear();
    CSStatic::RESERVE_STATE_(MenuState::MAIN_MAINMENU);
    CScCommonUI::instance().m_nKey = 0;
    returnToMenus();
}

void returnToMenus() {
    // The last step when results are handed back, a match is quit or a mission ends, so whatever
    // the menus are to find must be written before the call.
    CSStatic::SGameReturnSet.noMatchYet = false;
    CSStartUp::instance().ChangeState(TOP_STATE_MENUS);
}
