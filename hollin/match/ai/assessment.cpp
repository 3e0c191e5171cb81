// What every decision of a step reads: the zones, who is nearest to the ball, the offside lines.

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

#include "hollin/match/game_state.h"

namespace {

constexpr int kMiddleThirdX = 8863;
constexpr int kFlankY = 5665;
constexpr int kBoxX = 14401;

/// The offside lines begin this far beside the ball.
constexpr int kBallMargin = pixels(7);

struct Chaser {
    int slot = 0;
    int64_t distanceSquared = std::numeric_limits<int64_t>::max();
};

struct Chasers {
    Chaser nearest;
    Chaser runnerUp;
};

// Slots are visited from the highest down to the keeper in slot 0. When the keeper turns out
// nearest, the one he displaces is therefore the nearest field player, which is what CheckValue
// needs from runnerUp. On equal distances the higher slot wins.
Chasers findChasers(CScGameState& match, int team, ScP3D target) {
    const bool keeperStaysHome = match.ball().holderTeam != team &&
                                 (match.m_restart.waiting || match.m_possession.keeperHolds);
    Chasers found;
    // If nobody qualifies, the team keeps the chaser it had.
    found.nearest.slot = match.team(team).nearest;
    for (int slot = kPlayersOnPitch - 1; slot >= (keeperStaysHome ? 1 : 0); --slot) {
        const CScPlayer& player = match.player(team, slot);
        const int64_t distance = GetRange3DPow(player.position, target);
        if (!player.sentOff && distance < found.nearest.distanceSquared) {
            found.runnerUp = std::exchange(found.nearest, {slot, distance});
        }
    }
    return found;
}

int offsideLine(CScGameState& match, int team) {
    const int side = match.team(team).side;
    if (match.m_stage.type == STAGE_TUTORIAL) {
        return ownGoal(side).x;
    }
    int line =
        match.ball().position.x + kBallMargin + (team == kUserTeam ? DirF[match.leftTeam()] : -1);
    // Each field player can only push the line outwards, to smaller x for side 1 and to larger x
    // for the other side, so it ends at the outermost of them or stays beside the ball.
    for (int slot = kKeeperSlot + 1; slot < kPlayersOnPitch; ++slot) {
        const int x = match.player(team, slot).position.x;
        line = side == 1 ? std::min(line, x) : std::max(line, x);
    }
    return line;
}

}  // namespace

// The flank test comes before the box test, so a point at depth 15000 is in the box with y 1000
// but on the flank with y 6000.
ePosAreaType CScGameState::GetPosArea(ScP3D point, bool side) {
    const int depth = std::abs(point.x);
    const ePosAreaType zone = depth <= kMiddleThirdX         ? AREA_ATTACK_MIDDLE
                              : std::abs(point.y) >= kFlankY ? AREA_ATTACK_FLANK
                              : depth < kBoxX                ? AREA_ATTACK_APPROACH
                                                             : AREA_ATTACK_BOX;
    const bool inOwnHalf = (point.x < 0) == side;
    // The subtraction mirrors an attacking zone into the own half. It relies on the enum listing
    // the own zones in the reverse order of the attacking ones.
    return inOwnHalf ? static_cast<ePosAreaType>(AREA_OWN_BOX - zone) : zone;
}

void CScGameState::CheckValue() {
    const ScP3D target =
        ball().isFlyingHigh() ? ball().forecast.landing : ball().GetMoveFramePos(6);
    // Both teams are searched before either result is used, because the keeper test below compares
    // a team with its opponents.
    PerTeam<Chasers> chasers = {findChasers(*this, kUserTeam, target),
                                findChasers(*this, kOpponentTeam, target)};
    for (int index = 0; index < kTeamCount; ++index) {
        Chasers& own = chasers[index];
        const bool keeperTooLate =
            own.nearest.slot == kKeeperSlot &&
            chasers[otherTeam(index)].nearest.distanceSquared < own.nearest.distanceSquared;
        if (keeperTooLate) {
            // A keeper who would lose the race leaves the chase to the nearest field player.
            own.nearest = own.runnerUp;
        }
        team(index).nearest = own.nearest.slot;
        team(index).nearestDistance = rangeFromSquare(own.nearest.distanceSquared);
        m_offside.line[index] = offsideLine(*this, index);
    }
    // The user's control follows the nearest footballer, and ChangePlayer is called only when that
    // is somebody else.
    if (m_user.player != team(kUserTeam).nearest) {
        ChangePlayer(team(kUserTeam).nearest);
    }
}
