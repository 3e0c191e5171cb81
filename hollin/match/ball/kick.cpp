// Every playing of the ball passes through here, and is looked at as a possible shot.

#include <cstdlib>
#include <limits>

#include "hollin/match/players/actor.h"

namespace {

/// A weaker kick leaves a set piece waiting, and a stronger one ends the charging of the next.
constexpr int kLeastPlayingPower = 33;
constexpr int kMostChargeablePower = 288;

struct Approach {
    int64_t distanceSquared = std::numeric_limits<int64_t>::max();
    int steps = 0;
    ScP3D point;
};

/// Follows the ball to a goal line, if it gets there, and notes where it passes the keeper.
void foreseeShot(CScGameState& match) {
    PerTeam<Approach> closest;
    BallState ahead = match.ball();
    for (int steps = 0; toPixels(std::abs(ahead.position.x)) <= toPixels(kGoalLineX); steps += 2) {
        for (int team = 0; team < kTeamCount; ++team) {
            const int64_t distance =
                GetRange3DPow(ahead.position, match.player(team, kKeeperSlot).position);
            if (distance < closest[team].distanceSquared) {
                closest[team] = {distance, steps, ahead.position};
            }
        }
        ahead.predictStep();
        ahead.predictStep();
        if (ahead.speed == 0) {
            return;
        }
    }
    const int defenders = match.defendersOfEnd(ahead.position.x);
    match.m_shot.target = ahead.position;
    match.m_shot.intercept = closest[defenders].point;
    match.m_shot.interceptCountdown = closest[defenders].steps;
}

bool knowsNoOffside(eSetPieceMode mode, int slot) {
    return mode == SET_PIECE_THROW_IN || mode == SET_PIECE_CORNER ||
           (mode == SET_PIECE_FREE_KICK && slot == kKeeperSlot);
}

}  // namespace

void CScGameState::Force(int team, int slot, int heading, int power, int verticalSpeed, int spin) {
    ball().Force(team, slot, heading, power, verticalSpeed < 0 ? 2 * verticalSpeed : verticalSpeed,
                 spin);
    SetOffside(team, slot);
    if (knowsNoOffside(m_restart.mode, slot)) {
        m_offside.exempt = true;
    }

    m_shot.interceptCountdown = 0;
    m_shot.intercept = {};
    m_shot.target = {};
    m_shot.diveLock = false;
    foreseeShot(*this);

    if (power > 0) {
        m_user.aim = kNoHeading;
    }
    m_user.chargeAllowed = power <= kMostChargeablePower;
    if (power >= kLeastPlayingPower) {
        m_restart.mode = SET_PIECE_NONE;
    }
}

void CScGameState::StickBall(int team, int slot, int heightInPixels) {
    const CScPlayer& holder = player(team, slot);
    const int height = ball().position.z;
    ball().position = holder.position + playerImages().reachOf(holder.motion, holder.facing);
    const bool tooHigh = toPixels(height - holder.position.z) > heightInPixels;
    ball().position.z = tooHigh ? holder.position.z + pixels(heightInPixels) : height;
}
