// Kicks: shots, penalties, clearances and the keeper's kick from his hands.

#include <cstdlib>

#include "hollin/gamesys/maths/game_maths.h"
#include "hollin/gamesys/maths/integer_maths.h"
#include "hollin/gamesys/sound/sound.h"
#include "hollin/match/chance.h"
#include "hollin/match/players/actor.h"

namespace {

// Decides how a kick is struck and then strikes it. `SetPlayerKick` builds a `Kick`, and `play`
// picks a kick from the hands, a clearance or a shot; the numbers gathered in the members go to
// `kick` together. The kick fills in the match's forecast of the shot, which the later steps read
// to tell whether it goes wide and which sound and effect suit it. A shot that would miss may be
// taken once more through a second `Kick`.
constexpr int kDiveFar = 180;
constexpr int kDiveNear = 0;
/// In thousandths of the way to the touch line: just inside a post, and well outside it.
constexpr int kCornerY = 105;
constexpr int kAvoidKeeperY = 560 / 3;
constexpr int kHighestGoodShot = pixels(55);

// Any key outside the two rows, 4 to 6 included, means no dive.
int diveForKey(int key) {
    if (key >= GSVK_1 && key <= GSVK_3) {
        return kDiveFar;
    }
    return key >= GSVK_7 && key <= GSVK_9 ? kDiveNear : CScPlayer::kNoDive;
}

int randomDive() {
    constexpr int kChoices[] = {kDiveFar, kDiveNear, CScPlayer::kNoDive};
    // Each choice has one chance in three: 0 to 99 picks the first, 100 to 199 the second, the
    // rest the third.
    return kChoices[Random(300) / 100];
}

class Kick : private Actor {
public:
    Kick(const Actor& kicker, bool retry)
        : Actor(kicker),
          m_retry(retry),
          m_penalty(match.m_restart.mode == SET_PIECE_PENALTY),
          m_power(isUser() ? match.m_user.chargeCopy * 8 + 14 : (Random(4) + 8) * 4 + 14) {}

    void play() {
        if (m_penalty) {
            letKeeperChoose();
        }
        if (me.handsRelease == RELEASE_FROM_HANDS) {
            // Defenders clear the ball only in their own half, where the sign of x matches their
            // side.
            kickFromHands();
        } else if (me.place.line <= LINE_DEFENCE && Sgn(me.position.x) == DirF[side()]) {
            clear();
        } else if (!shoot()) {
            // The second try draws everything afresh. With `retry` set `shoot` cannot answer
            // false, so this goes no deeper than one call.
            match.SetPlayerKick(team, slot, true);
            return;
        }
        finish();
    }

private:
    int kicking() const { return me.effective.kicking; }
    // Only `aimAtCorner` sets the curl. A user who gives no aim is therefore treated as automatic
    // too, while penalties and told shots are not.
    bool isAutomatic() const { return m_curl != 0; }

    void letKeeperChoose() const {
        // The dive is settled before the kick is worked out, so it does not depend on where the
        // ball goes.
        const bool userKeeps = match.isUserPlayer(otherTeam(team), kKeeperSlot);
        opponents().player(kKeeperSlot).diveAngle =
            userKeeps ? diveForKey(match.m_input.keyNow) : randomDive();
    }

    void aimUpfield(int wildness) {
        const int aim = match.m_user.aim;
        // From the hands at power 46 the wildness is 9 * 2000 + 20000 = 38000. A kicking of 400
        // makes that a spread of 19, and the heading ends up between 9 degrees below and 10 above
        // the wanted one.
        const int spread = wildness / (kicking() + 1600);
        const int wanted = aim != kNoHeading ? aim : GetAngleRange3D(me.position, goal());
        m_angle = Mod(wanted + Random(spread + 1) - spread / 2, 360);
    }

    void kickFromHands() {
        aimUpfield(m_power / 5 * 2000 + 20000);
        const int power = pixels(m_power / 5 + 32 + Random(4));
        const int lift = pixels(m_power / 6 + 9 + Random(4));
        kick(m_angle, power, lift, randomSigned(300));
        me.handsRelease = RELEASE_NONE;
    }

    void clear() {
        aimUpfield(m_power / 4 * 2000 + 30000);
        // Shorter than a kick from the hands: at power 46 it gets 34 to 36 pixels here against 41
        // to 44 there.
        const int power = pixels(m_power / 6 + 27 + Random(3));
        const int lift = pixels(m_power / 7 + 8 + Random(4));
        kick(m_angle, power, lift, randomSigned(300));
    }

    /// False when the shot would go wide and he gets a second try.
    bool shoot() {
        const int spread = m_penalty                        ? aimPenalty()
                           : match.m_user.aim != kNoHeading ? aimAsTold()
                                                            : aimAtCorner();
        // Tested before scatter and `AngRevise` can change the heading, as it stands for what was
        // chosen.
        const bool straightPenalty = m_penalty && m_angle % 180 == 90;
        if (spread > 0) {
            m_angle += randomWithin(2 * spread / 3);
        }
        m_angle = match.AngRevise(Mod(m_angle, 360));
        // Force comes before spin, because a turning kick reduces the speed and lift set here.
        chooseForce(straightPenalty);
        chooseSpin();
        const bool mayCorrect = isAutomatic() && !m_retry;
        if (mayCorrect) {
            avoidKeeper();
        }
        kick(m_angle, m_speed, m_lift, m_spin);
        // The forecast exists only once the ball has been kicked, so the test has to follow the
        // kick. Leaving here skips `RecShoot`, and the shot is recorded once, on the second try.
        if (mayCorrect && goesWide() && outdraws(kicking(), 700)) {
            return false;
        }
        match.RecShoot(team, slot);
        if (isAutomatic()) {
            addSting();
        }
        return true;
    }

    // Each of these sets the angle and answers its spread.
    int aimPenalty() {
        int& aim = match.m_user.aim;
        if (aim == kNoHeading) {
            // Rounds his facing to the nearest 45 degrees, 100 becoming 90; a computer player then
            // adds -15, 0 or 15.
            aim = (me.facing + 23) / 45 * 45 + (isUser() ? 0 : randomWithin(1) * 15);
            aim = Mod(aim, 360);
        }
        m_angle = aim;
        if (aim % 90 == 0) {
            return 0;
        }
        // Brings the aim to 11 degrees beside the straight line: 75 becomes 79 and 105 becomes
        // 101.
        m_angle = Mod((aim + 45) / 90 * 90 - 11 * Sgn(aim % 90 - 45), 360);
        return Random(match.m_user.chargeCopy + 1) / 2;
    }

    int aimAsTold() {
        m_angle = Mod(match.m_user.aim + randomWithin(2), 360);
        return spreadFor(15);
    }

    int aimAtCorner() {
        const int turn = AngDis(GetAngleRange3D(me.position, goal()), me.facing);
        m_curl = side() == (turn < 0 ? 1 : 0) ? -1 : 1;
        const int corner = GetAngleRange3D(me.position, forward(1000, m_curl * kCornerY));
        // Lets the shot drift towards the side he faces. A turn of 54 degrees gives the root of
        // 36, so 0 to 5 degrees are added.
        m_angle = Mod(corner + Sgn(turn) * Random(GsSqrt(std::abs(2 * turn / 3))), 360);
        return spreadFor(m_power / 9 + 10);
    }

    int spreadFor(int wildness) const {
        return (wildness * CScPlayer::kSkillScale / CScPlayer::skillFactor(kicking()) + 5) / 2;
    }

    void chooseForce(bool straightPenalty) {
        // With kicking 400 and power 46 the drive is 46, for a speed of 39 to 43 pixels. Better
        // kicking raises the drive but lowers the loft below.
        const int drive = (kicking() + 800) * m_power / 1200;
        m_speed = pixels(drive / 4 + 28 + Random(drive / 20 + 3));
        if (m_penalty) {
            m_speed = m_speed * 4 / 5;
        }
        const int loft = m_power * 1600 / (kicking() + 1200);
        m_lift = pixels(loft / 28 + 2 + Random(loft / 16 + 6));
        if (straightPenalty) {
            m_lift = pixels(3);
        }
    }

    void chooseSpin() {
        if (me.motion != MOTION_TURN_KICK_RIGHT && me.motion != MOTION_TURN_KICK_LEFT) {
            m_spin = randomSigned(m_penalty ? 150 : 300);
            return;
        }
        m_spin = (me.motion == MOTION_TURN_KICK_RIGHT ? 1 : -1) * (200 + Random(200));
        // The spin is 200 to 399 in size, so the heading is turned 5 to 9 degrees against its
        // sign.
        m_angle = Mod(m_angle - m_spin / 40, 360);
        m_speed = m_speed * 9 / 10;
        m_lift = m_lift * 9 / 10;
    }

    void avoidKeeper() {
        const int skill = Random(kicking());
        const int toKeeper = GetAngleRange3D(me.position, opponents().player(kKeeperSlot).position);
        // A low draw sends a shot within 19 degrees of the keeper well outside the post. The
        // higher the kicking, the rarer this is.
        if (skill < Random(300) && std::abs(AngDis(m_angle, toKeeper)) <= 19) {
            m_angle = headingTo(me.position, forward(1000, m_curl * kAvoidKeeperY));
            m_spin = 0;
        }
    }

    bool goesWide() const {
        const Shot& shot = match.m_shot;
        return shot.underWay() &&
               (std::abs(shot.target.y) > kGoalPostY || shot.target.z > kHighestGoodShot);
    }

    /// A good kicker's shot stays too hot to hold for longer.
    void addSting() const {
        if (ball.deflectionCountdown > 0) {
            // At kicking 700 the first 2 steps come with a chance of 70 percent and the second 2
            // with 49.
            ball.deflectionCountdown += happens(kicking()) ? 2 : 0;
            ball.deflectionCountdown += happens(kicking() * kicking() / 1000) ? 2 : 0;
        }
    }

    void finish() const {
        logTouch(true);
        stickBall(28);
        me.FaceAngle(m_angle);
        ball.touchLock = 6;
        // Set after the kick, because `Force` clears the lock each time the ball is played.
        match.m_shot.diveLock = m_penalty;
        match.m_user.charge = 0;

        const bool atGoal = match.m_shot.underWay();
        const int charge = match.m_user.chargeCopy;
        CGsSound& sound = CGsSound::instance();
        match.SetBallEff(atGoal ? EFFECT_SHOT : EFFECT_STRONG_KICK, atGoal ? 8 : 2);
        sound.Play(atGoal ? SOUND_SHOT : SOUND_KICK);
        if (isUser()) {
            sound.Vibrator(atGoal ? charge * 60 + 600 : 600, atGoal ? charge * 5 + 60 : 80);
        }
    }

    const bool m_retry;
    // Remembered from the start, since a kick of enough power ends the set piece before `finish`
    // asks.
    const bool m_penalty;
    const int m_power;
    int m_curl = 0;  ///< The sign of y at the corner that an automatic shot is meant for.
    int m_angle = 0;
    int m_speed = 0;
    int m_lift = 0;
    int m_spin = 0;
};

}  // namespace

void CScGameState::SetPlayerKick(int team, int slot, bool retry) {
    Kick(Actor(*this, team, slot), retry).play();
}
