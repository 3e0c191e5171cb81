// A pass: to whom, where exactly, how high and how accurately.

#include <algorithm>
#include <cstdlib>

#include "hollin/gamesys/maths/game_maths.h"
#include "hollin/gamesys/sound/sound.h"
#include "hollin/match/ball/pass_reach.h"
#include "hollin/match/banded.h"
#include "hollin/match/chance.h"
#include "hollin/match/players/actor.h"

namespace {

// Plays one pass from the choice of a receiver to the sound of the kick. `SetPlayerPass` builds a
// `Pass` and calls `play`, whose steps hand on their results through the members: aim and receiver
// fix target and length, these show whether the way is blocked, and that decides height, spread
// and speed. The order therefore matters. The user's charge copy serves computer players too:
// `takeAim` fills it for them and `finish` clears it.
constexpr int kFullCharge = 5;
constexpr int kFastestPass = 1100;
constexpr int kFastestFromHands = 1200;
constexpr int kFastestThrow = 400;
constexpr int kFastestGroundPass = 449;
/// Steps.
constexpr int kThrowInPatience = 100;
/// A receiver is not led further from the centre line than this, in pixels.
constexpr int kFurthestLead = 555;

/// Degrees beside the pass within which an opponent blocks it, by his distance in pixels.
constexpr Band kBlockingAngle[] = {{20, 35}, {30, 22}, {50, 16}, {70, 12}};
// Holds from 70 pixels on, where the table above ends.
constexpr int kFarBlockingAngle = 9;
/// Degrees, by the distance in pitch units: nearly every pass has the widest.
constexpr Band kSpread[] = {{50, 1}, {100, 2}, {150, 3}, {250, 5}};
constexpr int kWidestSpread = 8;

// Made for a single pass and used once. It is an `Actor` itself, so the passer's own data, the
// ball and the match are at hand in every step.
class Pass : private Actor {
public:
    Pass(const Actor& passer, int motion) : Actor(passer), m_motion(motion) {}

    // False means that the throw is put off: the ball has not been played and the hands keep their
    // mark, though receiver and charge copy may already have been set.
    bool play() {
        takeAim();
        const int receiver = chooseReceiver();
        // The user's own aim overrules the receiver just chosen, but the choice still has to run
        // because it also moves the kick-off state on.
        if (isUser() && match.m_user.aim != kNoHeading) {
            aimIntoSpace(match.m_user.aim);
        } else {
            aimAt(receiver);
        }
        m_high = isBlocked();
        chooseSpread();
        const int speed = speedNeeded();
        if (speed > kFastestThrow && waitsForShorterThrow()) {
            return false;
        }
        // Read before the hands are cleared on the next line; afterwards a throw-in would get the
        // limit of a kick, 1100 instead of 400.
        const int limit = speedLimit();
        me.handsRelease = RELEASE_NONE;
        turnToTarget();
        launch(std::min(speed, limit));
        finish();
        return true;
    }

private:
    int charge() const { return match.m_user.chargeCopy; }

    /// Not for ever: his favourite receiver may never come nearer.
    bool waitsForShorterThrow() const {
        return me.handsRelease == RELEASE_THROW_IN && team == kOpponentTeam &&
               match.m_possession.sameHolderSteps <= kThrowInPatience;
    }

    bool servesRequest() const {
        return match.isMyLeague() && match.m_user.player != kNobody && match.m_user.passRequest;
    }

    void takeAim() {
        if (match.m_restart.kickOff == KICK_OFF_PASSING) {
            // The kick-off pass goes back towards the passer's own goal, within 5 degrees, with a
            // power of 400 to 449 whatever the charge.
            m_angle = GetAngleRange3D(me.position, ownGoal(side())) + randomWithin(5);
            m_power = 400 + Random(50);
            return;
        }
        if (isUser()) {
            m_angle = isSteered() ? match.m_input.direction : me.facing;
        } else {
            m_angle = GetAngleRange3D(me.position, goal()) + randomWithin(22);
            match.m_user.chargeCopy = randomCharge();
        }
        // A charge of 3 gives 3 * 130 + 90 = 480. This power serves the choice of receiver, the
        // landing point in space and the test for a high ball; the speed of the kick comes from
        // the length of the pass.
        m_power = passPower(charge());
    }

    // Gives 1 to 7, with the middle values likelier than the ends. The draws stand in separate
    // statements because C++ does not fix the order in which the operands of one expression are
    // evaluated.
    static int randomCharge() {
        int result = Random(2);
        result *= Random(3);
        result += Random(3);
        return result + Random(3) + 1;
    }

    int chooseReceiver() {
        if (isUser() || match.m_restart.kickOff > KICK_OFF_NONE) {
            match.m_restart.kickOff = KICK_OFF_PLAYED;
            return match.GetPassPlayer(team, slot, m_motion, m_angle, m_power, &m_spreadDistance);
        }
        // A teammate of the user's footballer who has been asked for the ball passes to him
        // instead of choosing for himself.
        const int receiver = team == kUserTeam && servesRequest() ? match.m_user.player
                                                                  : match.AIPassSelect(team, slot);
        m_spreadDistance = GetRange3D(me.position, match.player(team, receiver).position);
        return receiver;
    }

    void aimIntoSpace(int heading) {
        // At a power of 480 the ball is meant to land 480 * 40 / 100 = 192 pixels away. No
        // receiver is named, since the pass is meant for a place.
        m_target = passLanding(ball.position, heading, m_power);
        m_angle = heading;
        m_length = m_spreadDistance = GetRange3D(ball.position, m_target);
        match.m_possession.passReceiver = kNobody;
    }

    void aimAt(int receiver) {
        const ScP3D feet = match.player(team, receiver).position;
        // The lead is a tenth of the distance, towards the goal he attacks. Close to that end or
        // to his own it is dropped, and both candidates are then the same point.
        const int lead = GetRange3D(ball.position, feet) / 10;
        ScP3D ahead = feet;
        if (toPixels(lead) + toPixels(std::abs(feet.x)) < kFurthestLead) {
            ahead.x -= DirF[side()] * lead;
        }
        // The point ahead is preferred unless the receiver's feet have at least a third more room:
        // against 90 ahead, the feet need 120.
        m_target = roomAt(feet) < roomAt(ahead) * 4 / 3 ? ahead : feet;
        m_angle = headingTo(ball.position, m_target);
        m_length = GetRange3D(ball.position, m_target);
        match.m_possession.passReceiver = playerNumber(team, receiver);
    }

    // Only opponents nearer than the target count, and the closer one stands, the wider he blocks:
    // at 25 pixels within 22 degrees, at 60 within 12. Needs the final target, so it runs after
    // the aiming.
    bool isBlocked() const {
        for (int index = 0; index < kPlayersOnPitch; ++index) {
            const CScPlayer& opponent = opponents().player(index);
            const int distance = toPixels(GetRange3D(ball.position, opponent.position));
            const int beside = AngDis(m_angle, GetAngleRange3D(ball.position, opponent.position));
            if (!opponent.sentOff && distance < toPixels(m_length) &&
                std::abs(beside) <= banded(distance, kBlockingAngle, kFarBlockingAngle)) {
                return true;
            }
        }
        return false;
    }

    void chooseSpread() {
        m_spread = banded(m_spreadDistance, kSpread, kWidestSpread);
        if (charge() >= kFullCharge) {
            // A charge of 6 gives an excess of 2: two degrees more spread and a heading off by up
            // to 2. Only a ball played with the feet is lifted for its power, and a kick-off pass
            // stays below the 500 needed.
            const int excess = charge() - kFullCharge + 1;
            m_spread += excess;
            m_angle += randomWithin(excess);
            m_high = m_high || (m_power > 500 && me.handsRelease == RELEASE_NONE);
        }
        if (m_high) {
            m_angle += randomWithin(3);
            m_spread *= 2;
        }
        // Replaces the errors gathered so far by the exact heading to the target.
        if (me.motion == MOTION_GET_UP) {
            m_angle = GetAngleRange3D(ball.position, m_target);
            m_spread = randomWithin(1);
        }
        if (servesRequest()) {
            m_angle += randomWithin(3);
            m_spread += randomWithin(3);
            // The request is used up here, so it must come after the receiver has been chosen by
            // it.
            match.m_user.passRequest = false;
        }
        m_angle = Mod(m_angle, 360);
    }

    int bySkill(int amount) const {
        return amount * CScPlayer::kSkillScale / CScPlayer::skillFactor(me.effective.technique);
    }

    // The reverse of `passLanding`: 192 pixels need 192 * 100 / 40 = 480, before skill alters it.
    int speedNeeded() const { return bySkill(toPixels(m_length * 100 / 40)); }

    int speedLimit() const {
        if (me.handsRelease == RELEASE_NONE) {
            return kFastestPass;
        }
        return me.handsRelease == RELEASE_THROW_IN ? kFastestThrow : kFastestFromHands;
    }

    void turnToTarget() {
        if (m_motion != MOTION_HEADER) {
            me.FaceAngle(m_angle);
            stickBall(28);
            return;
        }
        // A header faces where the ball comes from and turns at most 45 degrees towards the
        // target. With the ball heading 0 and a pass to 270, he would face 180 + 45 = 225.
        const int incoming = Mod(ball.heading + 180, 360);
        me.FaceAngle(Mod(incoming + std::clamp(AngDis(incoming, m_angle), -45, 45), 360));
        stickBall(35);
    }

    void launch(int speed) {
        const int spread = bySkill(m_spread);
        const int heading = match.AngRevise(Mod(m_angle + randomWithin(spread), 360));
        if (!m_high && speed <= kFastestGroundPass) {
            kick(heading, pixels(speed / 55 + 10 + Random(3)));
            CGsSound::instance().Play(SOUND_SOFT_KICK);
            return;
        }
        // A high pass at speed 770 gets 21 to 23 pixels of power and 12 to 15 of lift; a low one
        // gets 22 to 24 and 8 or 9.
        const int power = speed / 70 + (m_high ? 10 : 11) + Random(3);
        const int lift = m_high ? speed / 85 + 3 + Random(4) : speed / 110 + 1 + Random(2);
        kick(heading, pixels(power), pixels(lift), randomSigned(speed / 5));
        CGsSound::instance().Play(SOUND_KICK);
    }

    void finish() {
        logTouch(true);
        ball.touchLock = 6;
        // The effect depends on the charge, so the charge is cleared only after this.
        match.SetBallEff(charge() < kFullCharge ? EFFECT_PASS : EFFECT_STRONG_KICK, 2);
        match.m_user.charge = 0;
        match.m_user.chargeCopy = 0;
        if (isStar()) {
            ++match.m_created.passes;
            match.m_created.passUnderWay = true;
        }
    }

    const int m_motion;
    int m_angle = 0;
    int m_power = 0;
    ScP3D m_target;
    int m_length = 0;  ///< From the ball to the target.
    // What the spread is judged by: the distance from `GetPassPlayer`, from passer to receiver, or
    // from ball to landing point.
    int m_spreadDistance = 0;
    int m_spread = 0;
    bool m_high = false;
};

}  // namespace

bool CScGameState::SetPlayerPass(int team, int slot, int motion) {
    return Pass(Actor(*this, team, slot), motion).play();
}
