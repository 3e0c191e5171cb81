// Whether a footballer starts to play the ball in this step, and how.

#include <algorithm>

#include "hollin/gamesys/shared/static_data.h"
#include "hollin/gamesys/sound/sound.h"
#include "hollin/match/ai/decisions.h"
#include "hollin/match/banded.h"
#include "hollin/match/chance.h"

namespace {

constexpr int kInReach = pixels(11);
/// In pixels: a lower ball is played with the foot.
constexpr int kFootHeight = 20;
/// The action timer is above this while it runs for the shot key.
constexpr int kShotTimerFloor = 99;

/// Thousandths by which nearness to a goal line hurries the computer, by hundredths of a pixel.
constexpr Band kUrgency[] = {{55441, 0}, {58906, 350}, {62371, 600}, {65836, 800}};
constexpr int kUrgencyOnGoalLine = 1000;

// The rows must rise by distance, because shotOdds takes the first one whose limit is above the
// distance.
struct ShotOdds {
    int below;  ///< Distance to the goal.
    Band byAngle[4];
};

/// In thousandths, by the degrees between the line to the goal and the pitch's long axis.
constexpr ShotOdds kShotOdds[] = {
    {9600, {{30, 850}, {45, 750}, {60, 500}, {70, 250}}},
    {11200, {{30, 550}, {45, 500}, {60, 300}, {70, 120}}},
    {12640, {{30, 350}, {45, 300}, {60, 100}, {70, 50}}},
    {13920, {{30, 200}, {45, 120}, {60, 50}, {70, 15}}},
    {15040, {{30, 80}, {45, 50}, {60, 20}, {70, 10}}},
};

/// How far the ball will be from where the motion meets it.
int gapToBall(const Actor& actor, const StepView& view, eMotionType motion) {
    // Both sides are forecasts: his place from GetMoveFramePos(3), moved by the reach of the
    // motion, against the ball's from GetMoveFramePos(6).
    return GetRange3D(actor.me.GetMoveFramePos(3) + actor.images.reachOf(motion, actor.me.facing),
                      view.ballAhead);
}

// The conditions that the user and the computer share. Each caller adds its own, such as the
// sprint gauge for the user.
bool canWindUp(const Actor& actor) {
    return actor.me.specialShots > 0 && actor.match.m_cutIn.countdown <= 0 && actor.hasBall() &&
           actor.ball.heightInPixels() < kFootHeight && actor.distanceToBall() < pixels(20);
}

// Spends a special shot without checking that one is left, so canWindUp must have agreed first. A
// named ace's shot is his offset from ACE_FIRST_NAMED, so the first has shot 0, while a created
// one takes his from the game data.
void windUp(const Actor& actor) {
    const int shot = actor.me.aceKind == ACE_CREATED ? CSStatic::SGameDataSet.created.specialSkill
                                                     : actor.me.aceKind - ACE_FIRST_NAMED;
    --actor.me.specialShots;
    actor.match.m_cutIn = {CutIn::number(actor.team, actor.slot), shot, CutIn::kFrames};
    actor.request(windUpMotion(shot));
}

void slideAtBall(const Actor& actor, const StepView& view) {
    actor.me.FaceTarget(view.ballAhead);
    actor.request(MOTION_SLIDE);
}

// Until his foot would reach a low ball he only runs to it. The kick-off then stays pending and
// decideBallAction comes back here in the next step; KICK_OFF_PASSING ends that.
void kickOff(const Actor& actor, const StepView& view) {
    const ScP3D foot = actor.me.position + actor.images.reachOf(MOTION_PASS, actor.me.facing);
    if (view.targetHeight() < kFootHeight && GetRange3D(foot, view.ballTarget) <= pixels(15)) {
        actor.request(MOTION_PASS);
        actor.match.m_restart.kickOff = KICK_OFF_PASSING;
    } else {
        actor.me.TraceTarget(actor.ball.position, MODE_FREE, 0);
    }
}

// Turns the user's keys into at most one way of playing the ball per step. The members are
// references, so the const methods still change the shared view, the input and the user's charge
// and timer.
class UserAction : private Actor {
public:
    UserAction(const Actor& actor, StepView& view)
        : Actor(actor), m_view(view), m_input(match.m_input), m_user(match.m_user) {}

    void decide() const {
        // Forgetting the earlier key during a slide keeps it from counting as a released pass or
        // shot below.
        if (me.motion == MOTION_SLIDE) {
            m_input.keyBefore = GSVK_INVALID;
        }
        // This must come before the key tests, since gap, canStart and start all read the motion
        // it leaves in the view.
        chooseMotion();
        const bool released = isActionKey(m_input.keyBefore);
        if (m_input.keyNow == kSpecialKey) {
            useSpecialKey();
        } else if (m_input.keyNow == kShotKey && m_input.holdCount == 1 && !teamHasBall()) {
            // A hold count of 1 limits this to the first step of a press, so keeping the shot key
            // down does not ask for another slide.
            slide();
        } else if (released && m_user.charge > 0) {
            playCharged();
        } else if (released && m_user.actionTimer > 0) {
            playFirstTime();
        }
    }

private:
    int gap() const { return gapToBall(*this, m_view, m_view.action); }
    bool canStart() const { return m_view.action != MOTION_NONE && gap() < kInReach; }

    void start(bool asPass) const {
        // Only a header needs the mode to tell a pass from a shot, because on the ground the two
        // are separate motions.
        request(m_view.action, asPass && m_view.action == MOTION_HEADER ? MODE_AS_PASS : MODE_FREE);
    }

    // From 50 pixels up the action is left alone. It is then MOTION_NONE, which canStart refuses,
    // or whatever an earlier footballer chose in this step, as all share one view.
    void chooseMotion() const {
        if (m_view.targetHeight() < kFootHeight) {
            m_view.action = m_input.keyBefore == kShotKey ? MOTION_KICK : MOTION_PASS;
        } else if (m_view.targetHeight() < 50) {
            m_view.action = MOTION_HEADER;
        }
    }

    void useSpecialKey() const {
        if (canWindUp(*this) && me.sprintGauge > 64) {
            // During a set piece the special key does no trick, but an action key released just
            // before still gets its first-time ball. In open play a trick is open only to a player
            // with no special shots left.
            windUp(*this);
        } else if (match.m_restart.mode != SET_PIECE_NONE) {
            if (isActionKey(m_input.keyBefore) && m_user.actionTimer > 0) {
                playFirstTime();
            }
        } else if (me.specialShots <= 0) {
            doTrick();
        }
    }

    void doTrick() const {
        if (me.isKeeper() || me.base.technique <= 300 || !hasBall() ||
            distanceToBall() >= pixels(18) || ball.heightInPixels() > 4) {
            return;
        }
        // A technique of 301 to 500 gives the knock-on and anything higher the flick-up; 300 or
        // less has already returned.
        if (me.base.technique <= 500) {
            request(MOTION_KNOCK_ON);
            kick(me.facing, pixels(4));
        } else if (match.m_possession.supportShotCountdown <= 0) {
            request(MOTION_FLICK_UP);
            kick(me.facing, pixels(5));
        }
        logTouch(false);
    }

    void slide() const {
        if (distanceToBall() <= pixels(80) && ball.heightInPixels() <= 9 && me.slideCooldown <= 0 &&
            !match.m_restart.waiting && !isFirstToBall()) {
            slideAtBall(*this, m_view);
            CGsSound::instance().Vibrator(800, 65);
        }
    }

    // Between reach and 60 pixels neither branch runs, so the charge is kept and can still be
    // played in a later step. Farther away it is dropped.
    void playCharged() const {
        if (canStart()) {
            start(m_input.keyBefore == kPassKey);
            m_user.chargeCopy = m_user.charge;
        } else if (gap() > pixels(60)) {
            m_user.charge = 0;
        }
    }

    /// Without a charge, the strength comes from how squarely he meets the ball.
    void playFirstTime() const {
        const bool shooting = m_user.actionTimer > kShotTimerFloor;
        const int height = ball.heightInPixels();
        if (canStart()) {
            start(!shooting);
            // An angle of 100 between his facing and the ball's heading gives 100 / 46 + 1 = 3,
            // and 4 for a kick.
            m_user.chargeCopy = std::abs(AngDis(me.facing, ball.heading)) / 46 + 1 +
                                (m_view.action == MOTION_KICK ? 1 : 0);
        } else if (shooting && zoneOf(ball.position) == AREA_ATTACK_BOX && height >= 16 &&
                   height < BallForecast::kReachableHeight && gap() < pixels(15)) {
            // For a shot in the box this stretches the reach from 11 pixels to 15.
            request(MOTION_DIVING_HEADER);
        } else if (m_view.needsJumpingHeader()) {
            tryJumpingHeader(*this, m_view, 3);
        } else if (gap() > pixels(50)) {
            m_user.charge = 0;
        }
        // The timer is cleared whatever happened, so a first-time ball gets one attempt, unlike a
        // charged one, which can wait.
        m_user.actionTimer = 0;
    }

    StepView& m_view;
    MatchInput& m_input;
    UserControl& m_user;
};

// Plays the ball for everyone the user does not steer. It first decides whether to leave the ball,
// then draws whether to act in this step, and only then picks a motion and starts it or runs
// closer. The zone is taken once, when the object is made.
class ComputerAction : private Actor {
public:
    ComputerAction(const Actor& actor, StepView& view)
        : Actor(actor), m_view(view), m_zone(zoneOf(ball.position)) {}

    void decide() const {
        if (leavesBall()) {
            return;
        }
        const bool ready =
            happens(eagerness() + 75) && m_view.targetHeight() < BallForecast::kReachableHeight;
        // A request from the user gets past both the draw and the height test.
        if (!ready && !askedToPass() && !askedToShoot()) {
            return;
        }
        if (me.aceKind >= ACE_FIRST_NAMED && canWindUp(*this) && m_zone <= AREA_ATTACK_FLANK &&
            !match.m_restart.waiting) {
            windUp(*this);
            return;
        }
        // The choice is stored in the shared view, where start may still swap it.
        m_view.action = chooseMotion();
        const bool onBall = ball.position.x == me.position.x && ball.position.y == me.position.y;
        // Standing exactly on the ball counts as in reach, whatever the forecasts say.
        if (onBall || gapToBall(*this, m_view, m_view.action) < kInReach) {
            start();
        } else if (distanceToBall() < pixels(25) && !match.m_restart.waiting && !ballIsHeld()) {
            runTo(m_view.ballTarget, MODE_STEADY, 3);
        }
    }

private:
    bool ballIsHeld() const { return match.m_possession.keeperHolds; }
    bool askedToPass() const { return team == kUserTeam && match.m_user.passRequest; }
    bool askedToShoot() const { return team == kUserTeam && match.m_user.shotRequest; }

    bool leavesBall() const {
        // isStillBusy lets a busy keeper through, so his counter is tested here. It has already
        // dropped by 2 in this step: 7 becomes 5 and stops him, 6 becomes 4 and does not.
        if (me.isKeeper() && (match.m_shot.underWay() || me.busyCounter >= 5)) {
            return true;
        }
        // A restart or a held ball is its holder's to play, however near the user stands.
        const bool mustPlay = hasBall() && (match.m_restart.waiting || ballIsHeld());
        const int user = match.m_user.player;
        return team == kUserTeam && user != kNobody && !mustPlay &&
               GetRange3D(mates().player(user).position, ball.position) < pixels(50);
    }

    // The chance to act in this step, in thousandths, before decide adds its 75. With 30 of room
    // around the ball the pressure is 70 - 30 = 40; from 70 on it is 0.
    int eagerness() const {
        int pressure = std::max(0, 70 - rangeFromSquare(roomAt(ball.position)));
        if (me.isKeeper() && ballIsHeld() && hasBall()) {
            // A keeper with the ball in his hands turns this round: he waits while there is
            // pressure and is readier to release it when there is none.
            pressure = pressure > 0 ? 0 : 50;
        }
        return pressure + match.m_shot.aiBonus + urgency();
    }

    int urgency() const {
        if (match.m_restart.waiting) {
            // A restart grows more likely the longer it waits: after 50 steps this adds 200.
            return match.m_restart.waitSteps * 4;
        }
        if (ballIsHeld()) {
            return 10;
        }
        // A target 600 pixels from the centre line gives 60000, which falls in the band worth 600.
        const int depth = toPixels(std::abs(m_view.ballTarget.x)) * 100;
        const int nearGoalLine = banded(depth, kUrgency, kUrgencyOnGoalLine);
        // In the box but still short of the first urgent band, 125 takes the place of 0.
        return nearGoalLine == 0 && m_zone == AREA_ATTACK_BOX ? 125 : nearGoalLine;
    }

    eMotionType chooseMotion() const {
        if (m_view.targetHeight() >= kFootHeight) {
            return MOTION_HEADER;
        }
        // The draws are made in turn, so a failed one leaves a second chance. In the attacking box
        // with shot odds of 200, he kicks in 925 + 75 * 0.2 = 940 cases of a thousand.
        const bool kicks = match.m_restart.mode == SET_PIECE_PENALTY ||
                           (m_zone == AREA_OWN_BOX && happens(800)) ||
                           (m_zone == AREA_ATTACK_BOX && happens(925)) || happens(shotOdds());
        return kicks ? MOTION_KICK : MOTION_PASS;
    }

    int shotOdds() const {
        const int distance = GetRange3D(ball.position, goal());
        // The remainder folds both directions of play together, and 90 is straight along the
        // pitch. Headings of 120 and 300 both give 30.
        const int angle = std::abs(GetAngleRange3D(ball.position, goal()) % 180 - 90);
        for (const ShotOdds& row : kShotOdds) {
            // A distance of 10000 passes the first row and stops at the second, where an angle of
            // 40 gives 500. Beyond the last row the odds are 0.
            if (distance < row.below) {
                return banded(angle, row.byAngle, 0);
            }
        }
        return 0;
    }

    void start() const {
        eMotionType& motion = m_view.action;
        // In a shoot-out the requests do not change the motion. Elsewhere they swap only kick and
        // pass; a header stays a header and becomes a pass through its mode.
        if (match.m_stage.type != STAGE_PSO) {
            if (askedToPass() && motion == MOTION_KICK) {
                motion = MOTION_PASS;
            } else if (askedToShoot() && motion == MOTION_PASS) {
                motion = MOTION_KICK;
            }
        }
        // Outside the attacking box a header is played as a pass; inside it is a shot unless the
        // user asked for a pass.
        const bool headedPass =
            motion == MOTION_HEADER && (m_zone != AREA_ATTACK_BOX || askedToPass());
        request(motion, headedPass ? MODE_AS_PASS : MODE_FREE);
        if (match.isMyLeague() && (askedToShoot() || askedToPass())) {
            showHint(askedToShoot() ? HINT_SHOOT : HINT_PASS, 8);
        }
    }

    StepView& m_view;
    const ePosAreaType m_zone;  ///< The ball's.
};

// Needs a slow, low ball 20 to 33 pixels away with an opponent close to it, and then a draw of 120
// in a thousand. The last test rules out a slide in nearly the direction in which the ball is
// moving.
bool seesChanceToSlide(const Actor& actor) {
    const int distance = actor.distanceToBall();
    return actor.ball.heightInPixels() < 15 && distance > pixels(20) && distance < pixels(33) &&
           actor.ball.speed < pixels(5) && actor.opponents().nearestDistance < pixels(16) &&
           happens(120) && std::abs(AngDis(actor.me.facing, actor.ball.heading)) > 55;
}

bool isHeldBackByTutorial(const Actor& actor) {
    return actor.match.m_stage.type == STAGE_TUTORIAL && actor.match.m_tutorial.opponentsHeld &&
           actor.team == kOpponentTeam && !actor.me.isKeeper();
}

}  // namespace

// The order matters: a pending kick-off is taken automatically, even by the user's footballer, and
// comes before the tutorial's hold on opponents. That hold also covers the slide.
void decideBallAction(const Actor& actor, StepView& view) {
    if (actor.match.m_restart.kickOff == KICK_OFF_PENDING && actor.teamHasBall() &&
        actor.isNearest()) {
        kickOff(actor, view);
    } else if (actor.isUser()) {
        UserAction(actor, view).decide();
    } else if (!isHeldBackByTutorial(actor)) {
        ComputerAction(actor, view).decide();
        // Tested whatever ComputerAction decided, so the slide is requested last.
        if (seesChanceToSlide(actor)) {
            slideAtBall(actor, view);
        }
    }
}
