// Footballers who overlap push each other apart, and a slide into an opponent may be a foul.

#include <algorithm>

#include "hollin/match/chance.h"
#include "hollin/match/players/actor.h"

namespace {

// Goes through each pair of footballers once per call and separates those closer than a body
// width. Strength and luck decide how the push is divided, and that division also tells the foul
// check how hard a slide hit an opponent.
constexpr int kBodyWidth = pixels(15);
constexpr int kWholePush = 256;

/// How much of `kWholePush` moves `a`. The stronger one gives way less.
int drawShare(const CScPlayer& a, const CScPlayer& b) {
    // If `b` is stronger by 200, this is 100, and a random part of it is added to the share of
    // `a`. If `a` is stronger, it is taken off.
    const int weakness = (b.duelStrength - a.duelStrength) / 2;
    const int luck = Random(kWholePush + 1);
    return std::clamp(luck + Sgn(weakness) * Random(std::abs(weakness)), 0, kWholePush);
}

void checkSlide(const Actor& tackler, const Actor& victim, int victimShare) {
    if (tackler.me.motion == MOTION_SLIDE && victim.me.motion != MOTION_SLIDE) {
        tackler.match.FoulCheck(tackler.team, tackler.slot, victim.slot,
                                victimShare * 100 / kWholePush);
    }
}

void pushApart(const Actor& a, const Actor& b) {
    // Measured before either one moves. With an overlap of 40 and a share of 64, `a` moves 10 and
    // `b` moves 30.
    const int overlap = kBodyWidth - GetRange3D(a.me.position, b.me.position);
    const int heading = Mod(GetAngleRange3D(a.me.position, b.me.position) + randomWithin(45), 360);
    const int share = drawShare(a.me, b.me);
    a.me.position += GetMovePos(heading + 180, share * overlap / kWholePush);
    b.me.position += GetMovePos(heading, (kWholePush - share) * overlap / kWholePush);
    a.me.SetSpeedTouch();
    b.me.SetSpeedTouch();
    if (a.team != b.team) {
        checkSlide(a, b, kWholePush - share);
        checkSlide(b, a, share);
    }
}

}  // namespace

void CScGameState::CollisionPlayer() {
    constexpr int kPlayers = kTeamCount * kPlayersOnPitch;
    // The team that comes first changes with each frame, so neither is favoured by the order of
    // the pairs.
    const int firstTeam = m_stage.frame & 1;
    const auto teamOf = [firstTeam](int number) { return number / kPlayersOnPitch ^ firstTeam; };
    for (int first = 0; first < kPlayers; ++first) {
        const Actor a(*this, teamOf(first), first % kPlayersOnPitch);
        for (int second = first + 1; second < kPlayers && !a.me.sentOff; ++second) {
            const CScPlayer& b = player(teamOf(second), second % kPlayersOnPitch);
            if (!b.sentOff && GetRange3DPow(a.me.position, b.position) < kBodyWidth * kBodyWidth) {
                pushApart(a, Actor(*this, teamOf(second), second % kPlayersOnPitch));
            }
        }
    }
}
