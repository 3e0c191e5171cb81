// The runs that a field player can choose: at the ball, at an opponent, at either goal.

#include "hollin/match/chance.h"
#include "hollin/match/players/actor.h"

namespace {

constexpr int kCloseRace = pixels(30);
constexpr int kFarFromBall = pixels(100);
constexpr int kTightMarking = pixels(15);
/// Steps that the user may keep the ball before he is marked tightly everywhere.
constexpr int kDribblerPatience = 120;

// The gap to leave, towards the goal, between the marker and his man. `zone` is seen from the
// opponent's side, so low values are near the marker's goal.
int markingGap(const CScGameState& match, ePosAreaType zone, int marked) {
    const Possession& possession = match.m_possession;
    if (possession.sameHolder == marked && possession.sameHolderSteps > kDribblerPatience) {
        return kTightMarking;
    }
    // Uses the zone's number directly: zone 2 gives 15 + 5 * 2 = 25 pixels. Reordering the zone
    // constants would change the marking.
    return pixels(zone <= AREA_ATTACK_MIDDLE ? 15 + 5 * zone : 50);
}

void sprintOrRun(const Actor& actor, bool sprint) {
    actor.request(sprint ? MOTION_SPRINT : MOTION_RUN, MODE_FREE, sprint ? 8 : 6);
}

}  // namespace

void CScGameState::TraceBall(int team, int slot, ScP3D target) {
    const Actor actor(*this, team, slot);
    // Positive when the nearest team-mate is closer to the ball than the nearest opponent.
    const int lead = actor.opponents().nearestDistance - actor.mates().nearestDistance;
    // Sprints when the race is within 30 pixels either way, or when his team leads but the target
    // is still further than that. With a clear lead and the target close, or a race clearly lost,
    // he just runs.
    const bool sprint = std::abs(lead) < kCloseRace ||
                        (lead > 0 && GetRange3D(actor.me.position, target) > kCloseRace);
    actor.me.FaceTarget(target);
    actor.request(sprint ? MOTION_SPRINT : MOTION_RUN);
    actor.runAlong(headingTo(actor.me.position, target), MODE_FREE, 3);
}

void CScGameState::AItoMarkPl(int team, int slot, int marked) {
    const Actor marker(*this, team, slot);
    const Actor opponent(*this, otherTeam(team), marked);
    const ScP3D ahead = opponent.me.GetMoveFramePos(3);
    const ScP3D goalMouth = marker.forward(-980);
    const ePosAreaType zone = opponent.zoneOf(ahead);
    // Faces a point on the goal side of where his man will be in 3 steps.
    marker.me.FaceTarget(
        ahead + GetMovePos(GetAngleRange3D(ahead, goalMouth), markingGap(*this, zone, marked)));
    if (marker.isFirstToBall()) {
        marker.runTo(ball().position);
        return;
    }
    // Positive when the marker is nearer his own goal than his man is.
    const int goalSide = GetRange3D(ahead, goalMouth) - GetRange3D(marker.me.position, goalMouth);
    // Already well placed and the danger is far away, so he eases off.
    if (goalSide > kTightMarking && zone > AREA_ATTACK_FLANK) {
        marker.request(MOTION_RUN, MODE_STEADY, Random(2) + 1);
    } else if (goalSide <= -kTightMarking && zone != AREA_ATTACK_BOX &&
               marker.me.place.line != LINE_DEFENCE) {
        // Passed by his man outside the box, anyone but a defender gives up and goes back into
        // position.
        marker.runTo(GetDefualtPos(team, slot), MODE_STEADY, 4);
    } else {
        marker.request(MOTION_SPRINT, MODE_FREE, Random(4) + 1);
    }
}

void CScGameState::AItoGoal(int team, int slot, ePosAreaType zone) {
    const Actor actor(*this, team, slot);
    // Close to the goal he turns in towards it, further out he runs straight up the pitch.
    actor.me.FaceAngle(zone <= AREA_ATTACK_FLANK ? headingTo(actor.me.position, actor.forward(950))
                                                 : attackHeading(actor.side()));
    const int furtherOut = std::abs(actor.me.position.x) - std::abs(ball().position.x);
    // Relies on the order of the line constants to include forwards. He sprints when he is over
    // 100 pixels further from the centre line than the ball.
    sprintOrRun(actor, actor.me.place.line >= LINE_MIDFIELD && furtherOut > kFarFromBall);
}

// When the conditions fail he keeps the heading and motion that he had.
void CScGameState::AItoDef(int team, int slot, ePosAreaType /*zone*/) {
    const Actor actor(*this, team, slot);
    const int x = actor.me.position.x;
    // The limit on x has no sign and is in pitch units: in effect it means the left half.
    if (std::abs(ball().position.x) > std::abs(x) && x <= 622 && happens(300)) {
        actor.me.FaceAngle(retreatHeading(actor.side()));
        actor.request(MOTION_SPRINT, MODE_FREE, 6);
    }
}

// The counterpart of AItoGoal at the own end: he turns in towards his goal when the zone is close
// to it.
void CScGameState::AItoMarkCut(int team, int slot, ePosAreaType zone) {
    const Actor actor(*this, team, slot);
    actor.me.FaceAngle(zone >= AREA_OWN_FLANK ? headingTo(actor.me.position, actor.forward(-950))
                                              : retreatHeading(actor.side()));
    // Only defenders sprint, and the distance counts on either side of the ball.
    sprintOrRun(actor, actor.me.place.line == LINE_DEFENCE &&
                           std::abs(actor.me.position.x - ball().position.x) > kFarFromBall);
}
