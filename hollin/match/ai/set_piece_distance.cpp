// Keeping away from a set piece until it is taken.

#include "hollin/match/ai/decisions.h"

namespace {

constexpr int kBusySteps = 6;

/// In pixels from the spot.
int respectedDistance(const Actor& actor) {
    // The larger figure goes to the opponents, except at a penalty, where only the keeper gets a
    // ring. The 0 for the others makes both distance tests in keepDistanceFromSetPiece fail, so
    // waitForPenalty alone places them.
    const Restart& restart = actor.match.m_restart;
    const bool taking = actor.team == restart.team;
    switch (restart.mode) {
        case SET_PIECE_THROW_IN:
            return taking ? 60 : 160;
        case SET_PIECE_PENALTY:
            return actor.me.isKeeper() ? 150 : 0;
        default:
            return taking ? 100 : 150;
    }
}

void waitForPenalty(const Actor& actor) {
    if (actor.me.isKeeper()) {
        actor.me.motionMode = MODE_STEADY;
        actor.me.busyCounter = 0;
        return;
    }
    actor.me.FaceAngle(retreatHeading(actor.match.team(actor.match.m_restart.team).side));
    const bool inBox = std::abs(actor.me.position.x) > kPenaltyWaitingX;
    actor.request(inBox ? MOTION_RUN : MOTION_STAND, MODE_STEADY, kBusySteps);
}

}  // namespace

void keepDistanceFromSetPiece(const Actor& actor) {
    const Restart& restart = actor.match.m_restart;
    // The taker has to reach the spot, so he is exempt from everything below.
    if (actor.team == restart.team && actor.slot == restart.player) {
        return;
    }
    if (restart.mode == SET_PIECE_PENALTY) {
        // There is no return here: a keeper still has his ring of 150 pixels checked below.
        waitForPenalty(actor);
    }
    if (!actor.images.isInterruptible(actor.me.motion)) {
        return;
    }
    const int radius = respectedDistance(actor);
    const auto distanceOf = [&](ScP3D point) { return toPixels(GetRange3D(point, restart.spot)); };
    const int distance = distanceOf(actor.me.position);
    const ScP3D soon = actor.me.position + GetMovePos(actor.me.facing, 2 * actor.me.baseSpeed);
    // With a radius of 150, a man at 155 who would be at 148 after two steps is stopped now. At
    // exactly 150 neither branch acts.
    if (distance > radius && distanceOf(soon) < radius) {
        actor.force(MOTION_STAND, MODE_STEADY, kBusySteps);
    } else if (distance < radius) {
        ScP3D place = actor.match.GetDefualtPos(actor.team, actor.slot);
        if (distanceOf(place) < radius) {
            // A home position inside the ring is moved outwards along the line from the spot
            // through it, so he retreats towards his own side of the ring.
            place = restart.spot + GetMovePos(GetAngleRange3D(restart.spot, place), pixels(radius));
        }
        actor.runTo(place, MODE_STEADY, kBusySteps);
    }
}
