// Bringing the ball under control, choosing where to take it, and pushing it along.

#include <cstdlib>
#include <utility>

#include "hollin/gamesys/maths/game_maths.h"
#include "hollin/gamesys/sound/sound.h"
#include "hollin/match/banded.h"
#include "hollin/match/chance.h"
#include "hollin/match/players/actor.h"

namespace {

/// In thousandths, by the ball's pace. The slowest ball needs no trapping.
constexpr Band kControlChance[] = {{160, 0},   {320, 1000}, {480, 950}, {640, 900},
                                   {800, 800}, {960, 600},  {1120, 300}};
// For a pace beyond the last band: 50 in 1000, before the keeper's bonus and the skill factor.
constexpr int kFastestControlChance = 50;

constexpr int kEdgeX = 20384;
constexpr int kEdgeY = 9056;
constexpr int kWingY = 5664;
constexpr int kThreatPixels = 100;
/// How far a steered dribble may bend to either side, by its eighth of a turn from straight out.
constexpr int8_t kEdgeLeeway[8] = {0, -45, 0, 45, 90, 90, 90, 90};

// The directions allowed, running from low up to high. It may wrap past 0, as 180 to 0 does at the
// negative x edge. Without headings it sets no limit.
struct Arc {
    int low = kNoHeading;
    int high = kNoHeading;
};

struct Threat {
    int angle = 0;
    int distance = 0;  ///< Pixels.
};

// A keeper who may catch takes the ball in his hands and no kick follows. Anyone else kills it
// with a soft touch whose power is drawn below two fifths of the ball's speed.
void trap(const Actor& actor) {
    if (actor.me.isKeeper() && actor.me.mayCatch) {
        actor.match.SetPlayerCatch(actor.team, actor.slot);
        actor.me.busyCounter = 15;
        CGsSound::instance().Play(SOUND_CATCH);
        return;
    }
    const int power = Random(actor.ball.speed * 4 / 10);
    actor.kick(actor.me.facing, power, Random(std::abs(actor.ball.verticalSpeed) / 5));
    actor.logTouch(false);
    actor.match.SetBallEff(EFFECT_TRAP, 2);
    actor.me.currentSpeed = 0;
}

// The failed counterpart of trap(): the power can exceed the ball's speed, and both it and the
// lift have a minimum, so the ball always gets away from him a little.
void fumble(const Actor& actor) {
    const int power = Random(actor.ball.speed * 12 / 10) + 32;
    actor.kick(actor.me.facing, power, Random(std::abs(actor.ball.verticalSpeed) * 12 / 20) + 16);
    actor.logTouch(false);
    actor.me.currentSpeed = 0;
}

void parry(const Actor& keeper) {
    // Taken before the kick, which replaces the speeds it is made of.
    const int pace = keeper.ball.pace();
    keeper.me.facing = keeper.bentUpfield(keeper.me.facing);
    // Adds 0, 6 or 12 pixels to the power.
    const int push = Random(3) * pixels(6);
    const int power = push + Random(keeper.ball.speed);
    keeper.kick(keeper.me.facing, power, Random(std::abs(keeper.ball.verticalSpeed)) + 32);
    keeper.logTouch(false);
    keeper.stickBall(35);
    // The pace serves as an angle: it only makes the side of his step look random.
    keeper.request(keeper.sidestepTowards(keeper.bentUpfield(pace)));
    keeper.match.SetBallEff(EFFECT_REBOUND, 2);
    CGsSound::instance().Play(SOUND_PARRY);
}

/// False for a ball that he can take along without stopping it first.
bool triesToControl(const Actor& actor) {
    // A man already on the ball gets chance 0 and goes straight on to dribble. For others the band
    // is scaled: a pace of 900 gives 600, a keeper makes that 900, and technique then raises or
    // lowers it.
    int chance =
        actor.hasBall() ? 0 : banded(actor.ball.pace(), kControlChance, kFastestControlChance);
    if (actor.me.isKeeper()) {
        chance = chance * 3 / 2;
    }
    chance = chance * CScPlayer::skillFactor(actor.me.effective.technique) / CScPlayer::kSkillScale;
    // A ball still in its first fast steps after a kick or a post cannot be brought under control.
    if (chance <= 0 || actor.ball.deflectionCountdown != 0) {
        return false;
    }
    // He turns to meet the ball: one heading 30 is faced at 210.
    actor.me.FaceAngle(Mod(actor.ball.heading + 180, 360));
    // The trapping motion is requested before the outcome is drawn, so success and failure both
    // start from it; parry() then requests a sidestep of its own.
    actor.request(actor.ball.heightInPixels() < 20 ? MOTION_TRAP : MOTION_TRAP_HIGH);
    if (happens(chance)) {
        trap(actor);
    } else if (actor.me.isKeeper()) {
        parry(actor);
    } else {
        fumble(actor);
    }
    // True means that the ball has been dealt with, well or badly, and that the caller must not
    // dribble in this step.
    return true;
}

int naturalDirection(const Actor& actor) {
    const ScP3D position = actor.me.position;
    // A wide player who is already out on his wing keeps to that flank; the sign of y picks which
    // one.
    const bool onWing = actor.me.place.wide && std::abs(position.y) > kWingY;
    return GetAngleRange3D(position, actor.forward(1000, onWing ? Sgn(position.y) * 950 : 0));
}

/// Narrows the arc near the edges of the pitch. False when the user steers straight out.
bool keepOnPitch(ScP3D position, int steered, Arc& arc) {
    // Each edge is paired with the heading that leads straight out over it. Away from all edges
    // the arc passed in is left as it was.
    const std::pair<bool, int> edges[] = {{position.y > kEdgeY, 0},
                                          {position.y < -kEdgeY, 180},
                                          {position.x > kEdgeX, 270},
                                          {position.x < -kEdgeX, 90}};
    for (const auto& [isNear, outward] : edges) {
        if (!isNear) {
            continue;
        }
        // The caller then returns the user's heading untouched, so he can still run the ball out
        // on purpose.
        if (steered == outward) {
            return false;
        }
        // The mask wraps negative differences: steering 45 at the 270 edge gives 1 - 6 = -5, which
        // becomes 3.
        const int eighth = (steered / 45 - outward / 45) & 7;
        // Without steering, the half circle facing infield is allowed. With it, 45 near the 0 edge
        // gives 90 to 135 and 315 gives 225 to 270, so the run bends until it is at least parallel
        // to the line.
        arc = steered == kNoHeading ? Arc{Mod(outward + 90, 360), Mod(outward + 270, 360)}
                                    : Arc{Mod(steered - kEdgeLeeway[eighth], 360),
                                          Mod(steered + kEdgeLeeway[-eighth & 7], 360)};
    }
    return true;
}

// The opponents within 100 pixels of the ball, held by angle and distance for one decision. They
// are sorted by angle because bestGap() treats neighbours in the array as neighbours around the
// ball.
class Threats {
public:
    explicit Threats(const Actor& actor) : m_match(actor.match) {
        for (int slot = 0; slot < kPlayersOnPitch; ++slot) {
            const CScPlayer& opponent = actor.opponents().player(slot);
            const int distance = toPixels(GetRange3D(actor.ball.position, opponent.position));
            if (!opponent.sentOff && distance <= kThreatPixels) {
                m_threats[m_count++] = {GetAngleRange3D(actor.ball.position, opponent.position),
                                        distance};
            }
        }
        sortByAngle();
    }

    // One opponent has no gap beside him to measure, so none, one and several are handled
    // separately. The GetAble calls take the arc's high end before its low end.
    int wayPast(int direction, Arc arc) const {
        if (m_count == 0) {
            return CScGameState::GetAbleAng0(direction, arc.high, arc.low).angle;
        }
        if (m_count == 1) {
            const Threat only = m_threats[0];
            return CScGameState::GetAbleAng1(direction, only.angle, only.distance, arc.high,
                                             arc.low)
                .angle;
        }
        return bestGap(direction, arc);
    }

private:
    // An exchange sort: the order of two opponents in one line must not depend on the library.
    void sortByAngle() {
        for (int i = 0; i < m_count; ++i) {
            for (int j = i + 1; j < m_count; ++j) {
                if (m_threats[j].angle < m_threats[i].angle) {
                    std::swap(m_threats[i], m_threats[j]);
                }
            }
        }
    }

    int bestGap(int direction, Arc arc) const {
        std::array<SSAngle, kPlayersOnPitch> gaps;
        // Starts at the direction opposite to the wanted one, the worst possible, so that a usable
        // gap in nearly any other direction beats it.
        int best = Mod(direction + 180, 360);
        bool found = false;
        for (int i = 0; i < m_count; ++i) {
            const Threat first = m_threats[i];
            // The remainder pairs the last opponent with the first, closing the circle: three
            // opponents give 0-1, 1-2 and 2-0.
            const Threat second = m_threats[(i + 1) % m_count];
            gaps[i] = CScGameState::GetAbleAng2(direction, first.angle, first.distance,
                                                second.angle, second.distance, arc.high, arc.low);
            // Only gaps whose value is 0 or less compete here, and the one nearest to the wanted
            // direction wins. If none does, GetSelectAng picks from all of them.
            if (gaps[i].value <= 0 &&
                std::abs(AngDis(direction, gaps[i].angle)) < std::abs(AngDis(direction, best))) {
                best = gaps[i].angle;
                found = true;
            }
        }
        // Only the first m_count gaps have been filled, so the count must go along with the array.
        return found ? best : m_match.GetSelectAng(gaps.data(), m_count, direction);
    }

    CScGameState& m_match;
    std::array<Threat, kPlayersOnPitch> m_threats;
    int m_count = 0;
};

// He sprints only within 45 degrees of the attacking direction, with the point 75 pixels ahead
// still on the pitch and clear. The room is compared with a square, which avoids a root.
bool hasRoomToSprint(const Actor& actor, int angle) {
    constexpr int kRoom = pixels(75);
    const ScP3D ahead = actor.me.position + GetMovePos(angle, kRoom);
    return std::abs(AngDis(attackHeading(actor.side()), angle)) <= 45 &&
           std::abs(ahead.x) < pixels(658) && std::abs(ahead.y) < pixels(292) &&
           actor.roomAt(ahead) > kRoom * kRoom;
}

int chooseDirection(const Actor& actor, int given, eKeyAIType kind) {
    const bool nearKey = kind == DRIBBLE_NEAR_KEY;
    // A negative heading means that none was given, and the player's own idea of forward replaces
    // it.
    const int wanted = given >= 0 ? given : naturalDirection(actor);
    // Near the key, a wanted heading of 30 allows 330 to 90. Close to an edge keepOnPitch() puts
    // its own arc in place of this one.
    Arc arc = nearKey ? Arc{Mod(wanted - 60, 360), Mod(wanted + 60, 360)} : Arc{};
    if (!keepOnPitch(actor.me.position, nearKey && given >= 0 ? given : kNoHeading, arc)) {
        return given;
    }
    const int way = Threats(actor).wayPast(wanted, arc);
    // A sprinter with a given heading keeps it and does not swerve around opponents.
    const int angle = given >= 0 && actor.me.motion == MOTION_SPRINT ? given : way;
    // The user's motion is left to his own controls; for others it is decided afresh at each
    // choice of direction.
    if (!actor.isUser()) {
        actor.me.motion = hasRoomToSprint(actor, angle) ? MOTION_SPRINT : MOTION_RUN;
    }
    return angle;
}

// Shifts the ball a fixed 5 pixels, so it closes in on his feet over several touches instead of
// jumping there.
void nudgeBall(CScBall& ball, ScP3D towards) {
    ball.position += GetMovePos(GetAngleRange3D(ball.position, towards), pixels(5));
}

// Runs once for each sprinting touch by the user. A sprint marked as ending thus ends at a touch,
// not between two; otherwise the latch is set again.
void stepSprintLatch(const Actor& user) {
    eSprintLatch& latch = user.match.m_user.sprintLatch;
    if (latch == SPRINT_ENDING) {
        latch = SPRINT_UNLATCHED;
        user.force(MOTION_RUN);
    } else {
        latch = SPRINT_LATCHED;
    }
}

void pushBall(const Actor& actor, int angle, int stride) {
    if (actor.me.motion == MOTION_SPRINT && actor.isUser()) {
        stepSprintLatch(actor);
    }
    // The motion is tested again because the latch may just have forced a run. With a stride of
    // 100 a sprint gives a power of 140 to 208, a ball on the ground 80 to 119, and one in the air
    // 100 to 299 with no lift.
    if (actor.me.motion == MOTION_SPRINT) {
        const int power = (stride + Random(stride / 2)) * 7 / 5;
        actor.kick(angle, power, pixels(2 + Random(2)));
        // Moves the ball one extra step at once, to get it ahead of the sprinter.
        actor.ball.Update(false);
    } else if (actor.ball.heightInPixels() <= 4) {
        const int power = (stride + Random(stride / 2)) * 80 / 100;
        actor.kick(angle, power, pixels(1 + Random(2)));
    } else {
        actor.kick(angle, stride + Random(2 * stride));
    }
    // Set after the kick, because a new flight clears the lock. It keeps him from touching the
    // ball again for four steps.
    actor.ball.touchLock = 4;
    actor.logTouch(false);
}

}  // namespace

void CScGameState::SetPlayerDribbleCheck(int team, int slot, int direction, eKeyAIType kind) {
    const Actor actor(*this, team, slot);
    // Control comes first: the dribble, and the choice of its direction, only follow for a ball
    // that needs no trapping or cannot be trapped yet.
    if (triesToControl(actor)) {
        return;
    }
    SetPlayerDribble(team, slot,
                     kind == DRIBBLE_EXACTLY ? direction : chooseDirection(actor, direction, kind));
    // Checked after the dribble, which may have changed his motion; only someone still moving
    // plainly picks the ball up.
    if (actor.me.mayCatch && isPlainMovement(actor.me.motion)) {
        SetPlayerCatch(team, slot);
    }
}

void CScGameState::SetPlayerDribble(int team, int slot, int angle) {
    const Actor actor(*this, team, slot);
    actor.runAlong(angle);
    const ScP3D atFeet = actor.me.position + GetMovePos(angle, pixels(11));
    // Fitness scales the touch: a base speed of 130 with a factor of 100 gives (130 + 20) * 100 /
    // 150 = 100.
    const int stride = (actor.me.baseSpeed + 20) * actor.me.GetHPMov100() / 150;
    // With another motion waiting, the ball is stopped and drawn towards his feet, so that it is
    // there when that motion starts.
    if (actor.me.pendingMotion != MOTION_NONE) {
        actor.kick(actor.me.facing, 0);
        nudgeBall(ball(), atFeet);
        // The ball is 5 pixels or more from his feet: he stops, plays it along and draws it
        // closer. With a stride of 100 the power is 100 to 139.
        actor.me.SetSpeedTouch();
    } else if (GetRange3D(ball().position, atFeet) >= pixels(5)) {
        actor.kick(angle, stride + Random(stride / 2) * 4 / 5);
        nudgeBall(ball(), atFeet);
        actor.me.currentSpeed = 0;
    } else {
        // Near enough to be set exactly at his feet; the height is kept because pushBall() chooses
        // its touch by it.
        ball().position = {atFeet.x, atFeet.y, ball().position.z};
        pushBall(actor, angle, stride);
    }
    m_possession.passReceiver = actor.number();
}
