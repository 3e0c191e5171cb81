// Where a field player runs: as the user steers him, or by the first of the computer's rules that
// applies.

#include "hollin/match/ai/decisions.h"
#include "hollin/match/chance.h"

namespace {

constexpr int kNearBall = pixels(100);
constexpr int kCrowdingBall = pixels(60);

// Lives for one decision. The ball's zone and distance are worked out once in the constructor, so
// every rule sees the same values.
class Movement : private Actor {
public:
    Movement(const Actor& actor, const StepView& view)
        : Actor(actor), m_view(view), m_zone(zoneOf(ball.position)), m_distance(distanceToBall()) {}

    void decide() const {
        if (isUser()) {
            noteEndOfSprint();
        }
        // The expected receiver of a pass goes to the ball before anything else, even when he is
        // the user's player and keys are pressed.
        if (number() == match.m_possession.passReceiver) {
            runTo(m_view.ballTarget);
        } else if (!isUser() || !followKeys()) {
            decideAsComputer();
        }
    }

private:
    bool ballIsHeld() const { return match.m_possession.keeperHolds; }
    int awayFromBall() const { return headingTo(ball.position, me.position); }
    void markNearest() const { match.AItoMarkPl(team, slot, opponents().nearest); }
    void sprintAlong(int heading, int busy) const {
        me.FaceAngle(heading);
        request(MOTION_SPRINT, MODE_FREE, busy);
    }

    void noteEndOfSprint() const {
        eSprintLatch& latch = match.m_user.sprintLatch;
        // Acts only when no key is down and he is still sprinting. Without the latch he drops to a
        // run at once; otherwise the latch is marked as ending.
        if (match.m_input.keyNow != GSVK_INVALID || me.motion != MOTION_SPRINT) {
            return;
        }
        if (latch == SPRINT_UNLATCHED) {
            request(MOTION_RUN);
        } else {
            latch = SPRINT_ENDING;
        }
    }

    /// False when the computer is to move him.
    bool followKeys() const {
        const MatchInput& input = match.m_input;
        // Without the ball the pass key means going for it, and a key held for more than 3 counts
        // adds a sprint.
        if (input.keyNow == kPassKey && !teamHasBall()) {
            if (input.holdCount > 3) {
                request(MOTION_SPRINT);
            }
            runTo(m_view.ballTarget);
        } else if (isSteered()) {
            // In this mode the computer moves the user's player whenever he is not the nearest.
            steer();
        } else if (match.isMyLeague() && !isNearest()) {
            return false;
        } else {
            helpIdleUser();
        }
        return true;
    }

    void steer() const {
        runAlong(match.m_input.direction);
        // Close to a free ball that he will reach first, he goes to it, whatever heading the keys
        // gave just before.
        if (m_distance < pixels(40) && ball.touchLock == 0 && isFirstToBall()) {
            runTo(ball.position);
        }
        if (isBeyondOffsideLine()) {
            match.m_input.directionHoldTime = 0;
        }
    }

    void helpIdleUser() const {
        const auto sometimesChase = [this] {
            if (happens(250)) {
                runTo(m_view.ballTarget, MODE_FREE, 1 + Random(2));
            }
        };
        // With the opponents further from the ball and his own team holding it, both tests pass
        // and he gets two separate draws to chase.
        if (opponents().nearestDistance > mates().nearestDistance) {
            sometimesChase();
        }
        if (teamHasBall()) {
            sometimesChase();
        } else if (!happens(500)) {
            return;
        } else if (me.isKeeper() && m_zone == AREA_OWN_BOX) {
            // A keeper guards his goal here instead of marking a man.
            match.AItoKeep(team, slot, m_zone);
        } else {
            markNearest();
        }
    }

    void decideAsComputer() const {
        // The nearest man ends here even if chase leaves him as he is. The rules below are for the
        // others, or for when a keeper holds the ball.
        if (isNearest() && !ballIsHeld()) {
            chase();
            return;
        }
        // The order is the priority. The first rule that returns true stops the rest, so a rule
        // must return false if it wants a later one to have its turn.
        const bool decided = leaveOffside() || support() || goForHeader() || makeRun() || press() ||
                             returnToFormation() || shakeOffMarker();
        if (!decided) {
            idle();
        }
    }

    void chase() const {
        // The condition splits on possession: with the ball in his team he goes for it on a draw,
        // otherwise he goes whenever it is in his own box or he is the keeper.
        if (teamHasBall() ? happens(250) : m_zone == AREA_OWN_BOX || me.isKeeper()) {
            match.TraceBall(team, slot, m_view.ballTarget);
        } else if (teamHasBall()) {
            return;
        } else if (fallsForTrick()) {
            // Runs 60 degrees off to a random side and is held there for 6 steps, which leaves the
            // trickster room to pass.
            sprintAlong(Mod(me.facing + randomSign() * 60, 360), 6);
        } else if (!happens(500)) {
            return;
        } else if (!isUser() && happens(50)) {
            runTo(m_view.ballTarget, MODE_FREE, 20);
        } else {
            markNearest();
        }
    }

    /// Whether a trick of the opponents' nearest, close to the ball, draws him aside.
    bool fallsForTrick() const {
        const CScPlayer& trickster = opponents().player(opponents().nearest);
        if (GetRange3D(trickster.position, ball.position) >= kCrowdingBall) {
            return false;
        }
        // The draw is made only during the trick itself, and a flick fools him more often than a
        // knock-on.
        return (trickster.motion == MOTION_KNOCK_ON && happens(200)) ||
               (trickster.motion == MOTION_FLICK_UP && happens(300));
    }

    bool leaveOffside() const {
        // The draw lets him stay offside now and then.
        if (!isBeyondOffsideLine() || !happens(900)) {
            return false;
        }
        if (m_distance <= kNearBall) {
            // Picks 0 or 180, whichever is closer to the heading away from the ball: 70 gives 0
            // and 110 gives 180.
            runAlong(CScGameState::GetNearAng(0, 180, awayFromBall()).angle, MODE_FREE, 8);
        } else {
            runAlong(retreatHeading(side()), MODE_FREE, 10);
        }
        return true;
    }

    /// Gives a team-mate on the ball some room.
    bool support() const {
        // In the box he tolerates a team-mate up to 60 pixels away, elsewhere he clears off within
        // 100.
        const bool inBox = m_zone == AREA_ATTACK_BOX;
        if (!teamHasBall() || hasBall() || ballIsHeld() ||
            m_distance > (inBox ? kCrowdingBall : kNearBall)) {
            return false;
        }
        const int away = awayFromBall();
        if (inBox) {
            runAlong(away, MODE_STEADY, 8);
        } else if (happens(400)) {
            runAlong(away, MODE_STEADY, 10);
        } else {
            // Sprints to 90 or 270, on whichever side he already is: away at 30 gives 90, at 200
            // gives 270.
            sprintAlong(away < 180 ? 90 : 270, away < 180 ? 10 : 12);
        }
        return true;
    }

    bool goForHeader() const {
        // If the header is refused the result is false and the rules after it still get their
        // turn.
        return m_view.needsJumpingHeader() &&
               tryJumpingHeader(*this, m_view, m_zone == AREA_ATTACK_BOX ? 0 : 3);
    }

    bool makeRun() const {
        const int line = me.place.line;
        if (!teamHasBall()) {
            // Falls back only while no more than 5 defenders are behind, and far more readily as a
            // defender than as a midfielder.
            const bool fallsBack =
                m_view.defendersBehind <= 5 &&
                ((line == LINE_DEFENCE && happens(800)) || (line == LINE_MIDFIELD && happens(200)));
            if (fallsBack) {
                // AItoDef has conditions of its own and may change nothing, but the step still
                // counts as decided.
                match.AItoDef(team, slot, m_zone);
            }
            return fallsBack;
        }
        // With more than 4 already ahead nobody else joins the attack.
        if (m_view.attackersAhead > 4) {
            return false;
        }
        if ((line == LINE_ATTACK && happens(600)) || (line == LINE_MIDFIELD && happens(400))) {
            match.AItoGoal(team, slot, m_zone);
            return true;
        }
        // A forward who failed the draw above gets a second one here, for a straight sprint.
        if (line == LINE_ATTACK && m_zone == AREA_ATTACK_APPROACH && happens(300)) {
            sprintAlong(attackHeading(side()), 8);
            return true;
        }
        return false;
    }

    bool press() const {
        // The closer he is, the more likely he presses: 200 at 20 pixels, 120 at 60 and nothing
        // from 120 on.
        if (!happens((120 - toPixels(m_distance)) * 2) || teamHasBall() || ballIsHeld()) {
            return false;
        }
        runTo(m_view.ballTarget, MODE_FREE, 8);
        return true;
    }

    bool returnToFormation() const {
        const ScP3D place = match.GetDefualtPos(team, slot);
        const int distance = GetRange3D(me.position, place);
        // The further out of place he is, the more surely he goes back: always beyond 300 pixels,
        // with a sprint on a draw beyond 150, and on a draw at a steady pace beyond 75. Nearer
        // than that he is left to the next rule.
        if (distance > pixels(300)) {
            runTo(place, MODE_FREE, 10);
            request(MOTION_SPRINT, MODE_FREE, 10);
        } else if (distance > pixels(150)) {
            const bool hurries = happens(500);
            // One value serves both requests, so that the run and the sprint last equally long.
            const int busy = 6 + Random(5);
            runTo(place, MODE_FREE, busy);
            if (hurries) {
                request(MOTION_SPRINT, MODE_FREE, busy);
            }
        } else if (distance > pixels(75) && happens(250)) {
            runTo(place, MODE_STEADY, 4 + Random(3));
        } else {
            return false;
        }
        return true;
    }

    bool shakeOffMarker() const {
        if (!happens(300) || !teamHasBall() || isNearest() ||
            zoneOf(me.position) == AREA_ATTACK_BOX) {
            return false;
        }
        // Keeps a valid slot if the search finds nobody. The search gives a squared distance,
        // hence the conversion.
        int marker = kKeeperSlot;
        const int distance = rangeFromSquare(
            match.GetPosNearRan(otherTeam(team), me.position, &marker, kNobody, false));
        if (distance < pixels(30)) {
            // With the marker within 30 pixels any heading will do, but up to 70 he runs directly
            // away from him.
            const int heading = Random(360);
            sprintAlong(heading, 10 + Random(5));
        } else if (distance < pixels(70)) {
            sprintAlong(headingTo(opponents().player(marker).position, me.position), 8 + Random(5));
        }
        return distance < pixels(70);
    }

    // The last resort, which always asks for something, so no player is left without a request.
    void idle() const {
        if (!ballIsHeld() && happens(85)) {
            runTo(ball.position, MODE_STEADY, me.place.line == LINE_MIDFIELD ? 6 : 4);
        } else {
            request(happens(250) ? MOTION_RUN : MOTION_STAND, MODE_STEADY, 4);
        }
    }

    // A reference, so the view must outlive this object.
    const StepView& m_view;
    const ePosAreaType m_zone;  ///< The ball's.
    const int m_distance;       ///< To the ball.
};

}  // namespace

void decideMovement(const Actor& actor, const StepView& view) {
    Movement(actor, view).decide();
}

bool tryJumpingHeader(const Actor& actor, const StepView& view, int busy) {
    const CScPlayer& me = actor.me;
    // Compares where both will be: he must come within 20 pixels of the ball ahead in 3 steps, and
    // must not already be in the air. Nothing is changed when it returns false.
    if (me.isAirborne() || GetRange3D(me.GetMoveFramePos(3), view.ballAhead) > pixels(20)) {
        return false;
    }
    // From a standstill he has no run-up and leaps at a quarter of his speed.
    const int speed = me.motion == MOTION_STAND ? me.baseSpeed / 4 : me.baseSpeed;
    actor.match.SetJump(actor.team, actor.slot, pixels(12), pixels(4), speed);
    actor.request(MOTION_JUMPING_HEADER, MODE_STEADY, busy);
    return true;
}
