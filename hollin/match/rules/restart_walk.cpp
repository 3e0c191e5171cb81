// What the footballers do while a restart's banner shows.

#include "hollin/match/ai/decisions.h"
#include "hollin/match/chance.h"

namespace {

// Worked out once per step and shared by all the footballers, so that they decide on the same
// picture.
struct Stoppage {
    int attackersAhead = 0;
    int receiver = kNobody;  ///< Of a throw-in: a player number,
    ScP3D receivingPoint;    ///< and where he goes.
};

// Made for one decision and dropped. It refers to the caller's `Stoppage` and the match's restart,
// so it must not outlive either.
class Walk : private Actor {
public:
    Walk(const Actor& actor, const Stoppage& stoppage)
        : Actor(actor),
          m_stoppage(stoppage),
          m_restart(match.m_restart),
          m_stage(match.m_stage.type) {}

    // The order of the cases matters. The receiver and the taker come before the distance test,
    // which would otherwise send them away from the spot where they are needed.
    void decide() const {
        if (number() == m_stoppage.receiver) {
            runTo(m_stoppage.receivingPoint, MODE_STEADY, 4);
        } else if (team == m_restart.team && slot == m_restart.player) {
            request(MOTION_STAND);
        } else if (m_stage == STAGE_PENALTYKICK) {
            leaveBox();
        } else if (toPixels(GetRange3D(me.position, m_restart.spot)) < respectedDistance()) {
            makeRoom();
        } else if (pushesForward()) {
            runAlong(attackHeading(side()), MODE_FREE, 8);
        } else {
            wander();
        }
    }

private:
    /// In pixels.
    int respectedDistance() const {
        // The team that takes the restart may stay closer: at a throw-in 60 pixels against 160.
        const bool taking = team == m_restart.team;
        switch (m_stage) {
            case STAGE_THROWIN:
                return taking ? 60 : 160;
            case STAGE_GOALKICK:
                return taking ? 100 : 150;
            case STAGE_CORNERKICK:
                return taking ? 150 : 200;
            default:
                return 100;
        }
    }

    void leaveBox() const {
        if (me.isKeeper()) {
            return;
        }
        // Both teams turn away from the goal that the penalty is aimed at, and sprint until they
        // are near enough to the halfway line.
        me.FaceAngle(retreatHeading(match.team(m_restart.team).side));
        if (std::abs(me.position.x) > kPenaltyWaitingX) {
            request(MOTION_SPRINT);
        } else {
            request(MOTION_STAND, MODE_FREE, 2);
        }
    }

    void makeRoom() const {
        // This comparison rests on the order of the stages in `eGameStateType`. Up to the corner
        // kick they make for the middle of the pitch; after it they retreat from the spot towards
        // their own goal.
        if (m_stage <= STAGE_CORNERKICK) {
            runTo({}, MODE_STEADY, 10);
        } else {
            runAlong(headingTo(m_restart.spot, ownGoal(side())), MODE_STEADY, 10);
        }
    }

    bool pushesForward() const {
        // The chance shrinks as others go ahead: 600 with nobody there, 300 with one, and with two
        // nobody follows.
        return me.place.line == LINE_MIDFIELD && teamHasBall() && m_stoppage.attackersAhead < 2 &&
               happens(600 - 300 * m_stoppage.attackersAhead);
    }

    void wander() const {
        // Each draw is made when those before it have failed, so reordering the branches changes
        // how often each occurs. If none succeeds, nothing is requested.
        if (happens(200) && !me.isKeeper()) {
            runTo(match.GetDefualtPos(team, slot));
        } else if (!match.m_possession.keeperHolds && happens(50)) {
            runTo(m_restart.spot);
        } else if (happens(150)) {
            // Up to 45 degrees to either side of the goal's direction; `Mod` brings sums below 0
            // or above 359 back into the circle. Without the ball he goes the opposite way.
            const int heading = Mod(headingTo(me.position, goal()) + Random(90) - 45, 360);
            runAlong(teamHasBall() ? heading : Mod(heading + 180, 360), MODE_FREE, 8);
        } else if (happens(150)) {
            request(MOTION_STAND);
        }
    }

    const Stoppage& m_stoppage;
    const Restart& m_restart;
    const eGameStateType m_stage;
};

}  // namespace

// Despite its name it serves every restart stage that `runRestartFrame` handles, not just
// throw-ins.
void CScGameState::UpdatePlayerThrowin() {
    Stoppage stoppage;
    // Counted before anyone moves, so the first footballers of the loop don't alter the choice of
    // the later ones.
    stoppage.attackersAhead = countAheadOfBall(*this, ball().holderTeam);
    if (m_stage.type == STAGE_THROWIN) {
        stoppage.receiver =
            playerNumber(m_restart.team, drawThrowInReceiver(stoppage.receivingPoint));
    }
    forEachActor(*this, [&](const Actor& actor) {
        // Those who are busy decide nothing, but are still moved.
        if (actor.isFreeToAct()) {
            Walk(actor, stoppage).decide();
        }
        actor.moveWithoutBall();
    });
}
