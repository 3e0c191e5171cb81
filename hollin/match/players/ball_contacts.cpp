// The bodily half of a step: every footballer moves, and whoever meets the ball plays it.

#include "hollin/gamesys/shared/static_data.h"
#include "hollin/match/chance.h"
#include "hollin/match/players/actor.h"

namespace {

// Measured between the two footballers, not from the ball.
constexpr int kTackleRange = pixels(20);
constexpr int kSpentGauge = 200;
constexpr int kFastBall = 96;
/// A standing footballer leaves a slower ball lying.
constexpr int kRollingBall = 33;

// One footballer's step, built afresh from his `Actor`, whose references make each change land in
// the match itself. `run` moves him, lets the set piece, his tiredness and the user's controls
// react to the contact, then has `resolve` play the ball and `startNextMotion` advance the
// animation.
class BodyStep : private Actor {
public:
    explicit BodyStep(const Actor& actor) : Actor(actor) {}

    void run(bool keepSetPiece) {
        me.mayCatch = me.isKeeper() && !teamHasBall() && zoneOf(me.position) == AREA_OWN_BOX;
        const ScP3D start = me.position;
        int contact = move();
        // `MOTION_RUN` equals his motion here, so `resolve` takes it for a contact of his own and
        // he dribbles towards the key.
        if (turnsWithBall()) {
            contact = MOTION_RUN;
        }
        respectSetPiece(contact, start, keepSetPiece);
        tire();
        noteForUser(contact != CONTACT_NONE);
        // The ball is put on him after his move, so that it does not lag a step behind.
        if (me.motion == MOTION_HOLD_BALL) {
            ball.position = me.position;
            kick(0, 0);
        }
        resolve(contact);
        startNextMotion();
    }

private:
    int move() const {
        const eGameStateType stage = match.m_stage.type;
        const bool inPlay = stage == STAGE_PLAY || stage == STAGE_PSO || stage == STAGE_TUTORIAL;
        // The touch lock binds the holder alone; the others may still meet the ball.
        const bool barred = match.m_possession.keeperHolds || (hasBall() && ball.touchLock > 0);
        return me.Update(&images, &ball, inPlay && !barred, true, inPlay && hasBall());
    }

    bool turnsWithBall() const {
        // Each point of difficulty takes a pixel off the reach: at 2 the ball must lie within 14
        // pixels, or 448 units.
        return isSteered() && hasBall() && me.motion == MOTION_RUN &&
               distanceToBall() <= pixels(16 - CSStatic::SGameDataSet.difficulty) &&
               ball.heightInPixels() <= 9 && ball.speed < pixels(7) &&
               Get8Dir(match.m_input.direction) != Get8Dir(me.facing);
    }

    void respectSetPiece(int contact, ScP3D start, bool keepSetPiece) const {
        // Running into the ball does not take a set piece: he goes back to where the step began
        // and faces the ball.
        if (isRunning(contact) && match.m_restart.waiting) {
            me.position = start;
            me.FaceTarget(ball.position);
            // Only the taker is ever freed again, by his kick.
            force(MOTION_STAND, hasBall() ? MODE_LOCKED : MODE_FREE);
        }
        // Footballers visited later in the same step already see the wait as over.
        if (contact > MOTION_STAND && !keepSetPiece) {
            match.m_restart.waiting = false;
        }
    }

    void tire() const {
        // The gauge is put back to 0, which is still below `kSpentGauge`, so the next test can
        // turn the run into a rest at once.
        if (me.sprintGauge < 0) {
            force(MOTION_RUN);
            me.sprintGauge = 0;
            if (isStar()) {
                showHint(HINT_TIRED, 8);
            }
        }
        if (me.sprintGauge < kSpentGauge && mustRest()) {
            force(MOTION_TIRED, MODE_FREE, 12);
        }
    }

    bool mustRest() const {
        // Below 16000 he must rest. From there to 31999 he gets two draws, since the last
        // condition holds as well, and from 32000 to 47999 one.
        return me.stamina < 16000 || (me.stamina < 32000 && happens(250)) ||
               (me.stamina < 48000 && happens(250));
    }

    // Runs for the footballers of both teams, and before `resolve`, while the ball still names the
    // holder from before this contact.
    void noteForUser(bool touched) const {
        UserControl& user = match.m_user;
        if (touched && !teamHasBall()) {
            clearCharge();
        }
        if (isStar() && !hasBall() && isBeyondOffsideLine()) {
            showHint(HINT_OFFSIDE, 2);
        }
        if (match.isMyLeague() && ball.holderTeam == kOpponentTeam) {
            user.passRequest = false;
            user.shotRequest = false;
        }
        // Anybody's touch ends the latch, except the user's own while the sprint is ending.
        if (touched && !(isUser() && user.sprintLatch == SPRINT_ENDING)) {
            user.sprintLatch = SPRINT_UNLATCHED;
        }
    }

    void clearCharge() const {
        match.m_user.charge = 0;
        match.m_user.actionTimer = 0;
    }

    void resolve(int contact) const {
        if (contact == CONTACT_NONE) {
            return;
        }
        // Counted before the motion is compared, so a contact that leads to nothing else still
        // closes the pass.
        countCompletedPass();
        if (contact == CONTACT_TOO_EARLY) {
            stickBall(38);
            kick(me.facing, 0);
        } else if (contact == CONTACT_DEFLECTED) {
            // The remaining case asks that he is still in the motion that met the ball; if the set
            // piece or tiredness has changed it, the contact is dropped.
            deflect();
        } else if (contact == me.motion) {
            // Must come before `takeOver` and `play`, because the tackle depends on who held the
            // ball until now.
            const bool tackled = isRunning(contact) && winsTackle();
            takeOver();
            play(tackled ? MOTION_TRAP : contact);
        }
    }

    void countCompletedPass() const {
        CreatedPlayerRecord& record = match.m_created;
        // A touch by the opponents closes the pass too, but without counting it.
        if (record.passUnderWay && !isUser()) {
            record.passUnderWay = false;
            record.passesCompleted += team == kUserTeam ? 1 : 0;
        }
    }

    bool winsTackle() const {
        // Also ensures that `holder` below is built from a real team number.
        if (ball.holderTeam != otherTeam(team)) {
            return false;
        }
        const Actor holder(match, ball.holderTeam, ball.holder);
        // The duel is drawn only within range. False does not stop him: `resolve` goes on to play
        // his running contact.
        if (GetRange3D(me.position, holder.me.position) > kTackleRange ||
            !outdraws(me.duelStrength - 100, holder.me.duelStrength - 100)) {
            return false;
        }
        force(MOTION_TRAP);
        holder.force(MOTION_FALL_TACKLED);
        // Drawn in a statement of its own because C++ does not fix the order in which arguments
        // are evaluated; this way the power is drawn before the lift.
        const int power = Random(pixels(4));
        kick(me.facing, power, Random(pixels(3)));
        logTouch(false);
        match.SetBallEff(EFFECT_TACKLE, 1);
        match.m_created.tacklesWon += isStar() ? 1 : 0;
        match.m_created.tacklesLost += holder.isStar() ? 1 : 0;
        return true;
    }

    // Comes before `play`, since `dribble` asks whether he is the user's footballer, which
    // `ChangePlayer` may have just decided.
    void takeOver() const {
        match.m_possession.passReceiver = kNobody;
        match.SetOffside(team, slot);
        if (team == kUserTeam) {
            match.ChangePlayer(slot);
        }
    }

    void play(int motion) const {
        if (isRunning(motion) || (motion == MOTION_STAND && ball.speed >= kRollingBall)) {
            // Tested before the kicks, so that a kicking motion in this mode becomes a pass and
            // hands on its own motion instead of `MOTION_PASS`.
            dribble(isRunning(motion));
        } else if (me.motionMode == MODE_AS_PASS) {
            match.SetPlayerPass(team, slot, motion);
        } else if (isKick(motion)) {
            match.SetPlayerKick(team, slot, false);
        } else if (isPass(motion)) {
            match.SetPlayerPass(team, slot, MOTION_PASS);
        } else {
            playWithoutFoot(motion);
        }
    }

    void playWithoutFoot(int motion) const {
        switch (motion) {
            case MOTION_HEADER:
            case MOTION_JUMPING_HEADER:
            case MOTION_HEADER_VARIANT_A:
            case MOTION_HEADER_VARIANT_B:
                return match.SetPlayerHeading(team, slot);
            case MOTION_SLIDE:
                return match.SetPlayerSliding(team, slot);
            case MOTION_DIVING_HEADER:
                return match.SetPlayerDHeading(team, slot);
            case MOTION_KEEPER_DIVE:
                return match.SetPlayerDiving(team, slot, MOTION_KEEPER_DIVE_CAUGHT);
            case MOTION_KEEPER_JUMP:
                return match.SetPlayerDiving(team, slot, MOTION_KEEPER_JUMP_CAUGHT);
            // Other motions leave the ball as it is, such as standing beside a slow one.
            default:
                return;
        }
    }

    void dribble(bool running) const {
        if (!isSteered()) {
            match.SetPlayerDribbleCheck(team, slot, kNoHeading, DRIBBLE_FREELY);
            return;
        }
        // The key's exact direction is used only at a run and with the longer hold option.
        const bool exactly = running && match.m_input.aimHoldOption == 2;
        match.SetPlayerDribbleCheck(team, slot, match.m_input.direction,
                                    exactly ? DRIBBLE_EXACTLY : DRIBBLE_NEAR_KEY);
    }

    void deflect() const {
        if (isUser() &&
            (isKick(me.motion) || isPass(me.motion) || me.motion == MOTION_KICK_VARIANT)) {
            clearCharge();
        }
        match.m_possession.passReceiver = kNobody;
        match.SetOffside(team, slot);
        // With x at 0 `underWay` and `hasIntercept` answer false, so the shot is over.
        match.m_shot.intercept = {};
        match.m_shot.target = {};

        // Read before `Bound`, which sends the ball off anew; a speed of exactly 96 is not fast.
        const bool fast = ball.speed > kFastBall;
        const int heading = deflectionHeading();
        if (me.isKeeper() && isPlainMovement(me.motion)) {
            force(sidestepTowards(heading));
        }
        ball.Bound(team, slot, heading);
        ball.touchLock = fast ? 4 : 0;
        match.SetBallEff(EFFECT_DEFLECTION, 1);
    }

    int deflectionHeading() const {
        int heading = headingTo(me.position, ball.position);
        // The second draw is made only when the first fails. Otherwise the ball leaves straight
        // away from his body.
        if (happens(400)) {
            heading = Mod(heading + randomWithin(60), 360);
        } else if (happens(100)) {
            heading = Random(360);
        }
        // A keeper of side 0 attacks towards 90, so his heading of 30 ends up no further round
        // than 60.
        return me.isKeeper() ? bentUpfield(heading) : heading;
    }

    void startNextMotion() const {
        me.Next(&images);
        // `Next` has run, so the column is read for the motion he is in now. A negative remainder
        // can start a catch; a positive one picks the ball move, 1 standing for the first entry; 0
        // does nothing.
        me.possessionPhase -= images.control(MOTION_COLUMN_POSSESSION_PHASE, me.motion);
        const int drop = me.possessionPhase;
        if (drop < 0 && me.mayCatch && isPlainMovement(me.motion)) {
            match.SetPlayerCatch(team, slot);
        } else if (drop > 0 && drop <= static_cast<int>(CScGameState::BallMove.size()) &&
                   match.m_possession.keeperHolds) {
            (match.*CScGameState::BallMove[drop - 1])(team, slot);
        }
    }
};

}  // namespace

// Each footballer finishes his whole step before the next begins, so an earlier one can take the
// ball from under a later one. While the freeze lasts nobody moves.
void CScGameState::UpdatePlayer(bool noRestartClear) {
    if (m_freeze <= 0) {
        forEachActor(*this, [&](const Actor& actor) { BodyStep(actor).run(noRestartClear); });
    }
}
