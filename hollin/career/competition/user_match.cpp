// The user's own match: its set-up before, and its place in the competition after.

#include <algorithm>

#include "hollin/career/competition/race_manager.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/gfx/random.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/prematch/team_areas.h"
#include "hollin/platform/mc/kernel.h"

namespace {

PreMatchArea& choices() {
    return CScProtocol::instance().m_preMatch;
}

/// Calls `enter` with the two slots, the user's first, and whether he played that match.
template <class Table, class Enter>
void forEachFixture(const Table& table, int day, const int32_t* slotTeams, int userTeam,
                    Enter enter) {
    if (day < 0 || day >= static_cast<int>(table.size())) {
        return;
    }
    for (const Fixture fixture : table[day]) {
        if (slotTeams[fixture.away] == userTeam) {
            enter(fixture.away, fixture.home, true);
        } else {
            enter(fixture.home, fixture.away, slotTeams[fixture.home] == userTeam);
        }
    }
}

void markMet(FriendlyList& friendlies, int team) {
    if (team >= 0 && team < kCompetitionTeamLimit) {
        friendlies[team] = 1;
    }
}

}  // namespace

void CScRaceMgr::setTeams(int opponent) const {
    choices().team.user = static_cast<int8_t>(m_userTeam);
    choices().team.opponent = static_cast<int8_t>(opponent);
}

void CScRaceMgr::goToMatch() const {
    save();
    CScProtocol::instance().goForward(MenuState::START);
    CScCommonUI::instance().m_nKey = 0;
}

void CScRaceMgr::LeagueRaceSetting() {
    choices().reset();
    setTeams(opponentOn(LeagueTable, m_matchday - 1, m_league->slotTeams.data(), m_userTeam));
    AceRandomSelects();
    SettingMyLeagueChar();
    goToMatch();
}

void CScRaceMgr::FreeRaceSetting() {
    choices().reset();
    setTeams(drawFriendlyOpponent());
    AceRandomSelects();
    SettingMyLeagueChar();
    CScCommonUI::UniSelecter(choices().team.user, choices().team.opponent);
}

int CScRaceMgr::drawFriendlyOpponent() const {
    // Seeded, so that leaving the screen and coming back brings the same opponent.
    const auto& unlocks = CScSaveMgr::instance().m_option.unlocks;
    g_uiRandomNext = unlocks[UNLOCK_TITLE_IN_FOURTH_YEAR] + unlocks[UNLOCK_TITLE_IN_THIRD_YEAR] +
                     unlocks[UNLOCK_TITLE_IN_FIRST_YEAR] + m_year * m_year * m_year * m_matchday;

    FriendlyList& met = m_league != nullptr ? m_league->friendlies : m_cup->friendlies;
    markMet(met, m_userTeam);
    const int area = m_matchday % kAreaCount;
    const auto first = met.begin() + AreaTeamFrame[area];
    const auto last = first + AreaTeamSize[area];
    const bool metThemAll = std::find(first, last, 0) == last;
    int team = m_userTeam;
    while (team == m_userTeam || (met[team] != 0 && !metThemAll)) {
        team = AreaTeamFrame[area] + Random(AreaTeamSize[area]);
    }
    g_uiRandomNext = static_cast<uint32_t>(MC_knlCurrentTime());
    return team;
}

void CScRaceMgr::CupRaceSetting() {
    const GroupTables tables = m_cup->groupTables(m_cup->stage);
    setTeams(
        opponentOn(CupTable, groupDay(), tables.teams + m_cup->userGroup * kGroupSize, m_userTeam));
    if (inCareer()) {
        AceRandomSelects();
        SettingMyLeagueChar();
    }
    goToMatch();
}

void CScRaceMgr::WorldCupRaceSetting(int /*userTeam*/, int opponent) {
    setTeams(opponent);
    AceRandomSelects();
    SettingMyLeagueChar();
    choices().tieBreak = TIE_BREAK_SHOOT_OUT;
    goToMatch();
}

void CScRaceMgr::ChampionRaceSetting(int a, int b) {
    choices().reset();
    WorldCupRaceSetting(m_userTeam, Tie{a, b}.other(m_userTeam));
}

void CScRaceMgr::AceRandomSelects() {
    const auto& owned = CScSaveMgr::instance().m_option.acesOwned;
    const bool ownsNone = std::count(owned.begin(), owned.end(), 0) == kAceCount;
    int own = Random(kAceCount);
    while (!owned[own] && !ownsNone) {
        own = Random(kAceCount);
    }
    int other = Random(kAceCount);
    while (other == own || (!owned[other] && Random(2) == 0)) {
        other = Random(kAceCount);
    }
    choices().lineUp.user[kAceSlot] = kFirstAceId + own;
    choices().lineUp.opponent[kAceSlot] = kFirstAceId + other;
}

void CScRaceMgr::SettingMyLeagueChar() {
    if (mode() == MODE_MY_LEAGUE ||
        (mode() == MODE_SEASON && CScSaveMgr::instance().m_season.hasCreatedPlayer())) {
        choices().lineUp.user[kCreatedPlayerSlot] = kCreatedPlayerId;
    }
}

void CScRaceMgr::recordUserMatch() {
    const auto [scored, conceded] = CSStatic::SGameReturnMy.score;
    const auto& teams = CSStatic::SGameDataSet.team;
    if (m_league != nullptr) {
        if (m_league->phase == LEAGUE_PHASE_TABLE) {
            recordLeagueDay(scored, conceded);
        } else if (m_league->phase == LEAGUE_PHASE_CHAMPIONSHIP) {
            recordPlayOff(scored >= conceded);
        } else {
            markMet(m_league->friendlies, teams.opponent);
        }
    } else if (m_cup->stage <= CUP_STAGE_GROUPS) {
        recordGroupDay(scored, conceded);
    } else if (m_cup->stage == CUP_STAGE_FRIENDLIES) {
        markMet(m_cup->friendlies, teams.opponent);
    } else {
        CScCommonUI::ChkWorldCupWinner(m_cup->stage, teams.user, teams.opponent, scored, conceded,
                                       m_cup, m_userTeam);
    }
}

void CScRaceMgr::recordLeagueDay(int scored, int conceded) {
    const int32_t* teams = m_league->slotTeams.data();
    forEachFixture(LeagueTable, m_matchday - 1, teams, m_userTeam, [&](int a, int b, bool played) {
        CScCommonUI::ChkLeaguePoint(teams[a], teams[b], scored, conceded, m_league, played);
    });
}

void CScRaceMgr::recordGroupDay(int scored, int conceded) {
    const GroupTables tables = m_cup->groupTables(m_cup->stage);
    for (int group = 0; group < tables.groupCount; ++group) {
        forEachFixture(CupTable, groupDay(), tables.teams + group * kGroupSize, m_userTeam,
                       [&](int a, int b, bool played) {
                           CScCommonUI::ChkCupPoint(m_cup->stage, group, a, b, scored, conceded,
                                                    m_cup, played);
                       });
    }
}

void CScRaceMgr::recordPlayOff(bool won) {
    Tie tie;
    int32_t* winner = openPlayOff(tie);
    if (winner == nullptr) {
        return;
    }
    *winner = won ? m_userTeam : tie.other(m_userTeam);
    const int losersRank = winner == &m_league->firstPlayOffWinner    ? RANK_FOURTH
                           : winner == &m_league->secondPlayOffWinner ? RANK_THIRD
                                                                      : RANK_RUNNER_UP;
    CScCommonUI::SetRank(won ? losersRank - 1 : losersRank);
    if (m_league->champion == m_userTeam) {
        CScSaveMgr::instance().m_option.unlockLeagueTitle(m_year);
        CScSaveMgr::instance().SaveOption();
    }
}
