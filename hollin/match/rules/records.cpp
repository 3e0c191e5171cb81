// The statistics of the teams and of the created player, and who touched the ball last.

#include <cstdlib>
#include <utility>

#include "hollin/gamesys/shared/static_data.h"
#include "hollin/gamesys/sound/sound.h"
#include "hollin/match/rules/referee.h"

namespace {

/// An older touch earns no goal or assist.
constexpr int kOldestTouch = 15;
// Against a limit of 15, a team's last touch survives three touches by the opponents (5, 10, 15)
// and is dropped at the fourth (20).
constexpr int kAgeOfOpponentsTouch = 5;
constexpr int kOnTargetY = pixels(49);
constexpr int kOnTargetZ = pixels(62);
constexpr int kSentOffCardState = 2;

bool isCreatedPlayer(const CScGameState& match, int team, int slot) {
    return match.isMyLeague() && match.isUserPlayer(team, slot);
}

// Call it once the goal is in the score, since `lead` has to be the lead after the goal. If he
// scores at 0-1 and again at 1-1, the equaliser clears both flags, and the second goal sets both
// because the team has been behind.
void creditCreatedPlayer(CScGameState& match, int scorers) {
    CreatedPlayerRecord& record = match.m_created;
    const TouchLog& touches = match.m_touches[kUserTeam];
    const int lead = match.userLead();
    const bool touchedLast = isCreatedPlayer(match, kUserTeam, touches.last);
    if (scorers == kOpponentTeam) {
        // An own goal counts against him when the opponents' log names nobody; one touch of theirs
        // that is still remembered spares him.
        record.ownGoals += touchedLast && match.m_touches[kOpponentTeam].last == kNobody;
    } else if (touchedLast) {
        ++record.goals;
        record.scoredGoAhead |= lead == 1;
        record.completedComeback |= lead == 1 && record.teamHasBeenBehind;
    } else {
        record.assists += isCreatedPlayer(match, kUserTeam, touches.previous);
    }
    record.teamHasBeenBehind |= lead < 0;
    // An equaliser by either team makes the earlier go-ahead goal worthless, but
    // `teamHasBeenBehind` is kept.
    if (lead == 0) {
        record.scoredGoAhead = false;
        record.completedComeback = false;
    }
}

void creditUserTeam(CScGameState& match) {
    const TouchLog& touches = match.m_touches[kUserTeam];
    if (touches.last != kNobody) {
        ++match.player(kUserTeam, touches.last).goals;
    }
    if (touches.previous != kNobody) {
        ++match.player(kUserTeam, touches.previous).assists;
    }
    if (match.m_gameType == GAME_MISSION) {
        ++match.m_missionGoals;
        CSStatic::SGameDataSet.mission.accomplished = match.CheckMission();
    }
}

}  // namespace

int CScGameState::possessionPercent(int team) const {
    const int total = m_records[kUserTeam].possession + m_records[kOpponentTeam].possession;
    // Doubling before the division rounds to the nearest percent: 2 of 3 gives 133, then 134 / 2 =
    // 67. With no possession yet, both teams get 50 and nothing is divided by zero.
    return total == 0 ? 50 : (200 * m_records[team].possession / total + 1) / 2;
}

// The age grows by one with each repeated touch of the same footballer and by five with each touch
// of the opponents. After two of theirs, his sixth repeat makes 10 + 6 = 16 and forgets the man
// before him.
void CScGameState::SetTouchLog(int team, int slot, bool clean) {
    TouchLog& own = m_touches[team];
    if (own.last != slot) {
        // The new log is built before it is assigned, so `own.last` is still the earlier
        // footballer here, who becomes `previous`.
        own = {slot, own.last, 0};
    } else if (++own.age > kOldestTouch) {
        own.previous = kNobody;
    }
    TouchLog& other = m_touches[otherTeam(team)];
    other.age += kAgeOfOpponentsTouch;
    if (clean) {
        other = {};
    } else if (other.age > kOldestTouch) {
        other.last = kNobody;
    }
}

void CScGameState::RecGoal(int team, int /*slot*/) {
    ++m_records[team].goals;
    // The shoot-out raises the period with every kick, so from there on the period can't serve as
    // an index.
    if (m_clock.period < PERIOD_SHOOT_OUT) {
        ++m_records[team].periodGoals[m_clock.period];
    }
    creditCreatedPlayer(*this, team);
    if (team == kUserTeam) {
        creditUserTeam(*this);
    }
}

void CScGameState::RecShoot(int team, int slot) {
    if (!m_shot.underWay()) {
        return;
    }
    // `m_shot.target` must be set before the call; a ball exactly on either limit is off target.
    const bool onTarget = std::abs(m_shot.target.y) < kOnTargetY && m_shot.target.z < kOnTargetZ;
    ++m_records[team].shots;
    m_records[team].shotsOnTarget += onTarget;
    if (isCreatedPlayer(*this, team, slot)) {
        ++m_created.shots;
        m_created.shotsOnTarget += onTarget;
    }
}

void CScGameState::RecCornerKick(int team) {
    ++m_records[team].corners;
}

void CScGameState::RecFoul(int team, int slot) {
    CGsSound::instance().Play(SOUND_SHORT_WHISTLE);
    ++m_records[team].fouls;
    m_created.fouls += isCreatedPlayer(*this, team, slot);
}

void CScGameState::RecYellow(int team, int slot) {
    ++m_records[team].yellowCards;
    m_created.cardState += isCreatedPlayer(*this, team, slot);
    // `std::exchange` books him and tells whether he was booked before. A second yellow therefore
    // becomes a red as well, except for the keeper, and both banners follow in turn.
    if (std::exchange(player(team, slot).booked, true) && slot != kKeeperSlot) {
        RecRed(team, slot);
    }
    m_cards.yellow = true;
}

void CScGameState::RecRed(int team, int slot) {
    // Another may be waiting to leave, when this foul was made in the stoppage for his.
    dismissPendingPlayer(*this);
    ++m_records[team].redCards;
    if (isCreatedPlayer(*this, team, slot)) {
        m_created.cardState = kSentOffCardState;
        m_user.player = kNobody;
    }
    m_cards.red = true;
    // There is room for one number, so the earlier man has to be gone before it is overwritten.
    m_cards.pendingSentOff = playerNumber(team, slot);
}
