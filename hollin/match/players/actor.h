// A footballer together with his match: what every rule about one of the 22 begins from.
#pragma once

#include <cstdlib>

#include "hollin/gamesys/input/keys.h"
#include "hollin/gamesys/maths/game_maths.h"
#include "hollin/gfx/random.h"
#include "hollin/match/draw/player_images.h"
#include "hollin/match/game_state.h"

inline constexpr int kShotKey = GSVK_0;
inline constexpr int kPassKey = GSVK_SELECT;
inline constexpr int kSpecialKey = GSVK_STAR;

constexpr bool isActionKey(int key) {
    return key == kShotKey || key == kPassKey;
}

struct Actor {
    Actor(CScGameState& match, int team, int slot)
        : match(match),
          team(team),
          slot(slot),
          me(match.player(team, slot)),
          ball(match.ball()),
          images(CScGameState::playerImages()) {}

    CScTeam& mates() const { return match.team(team); }
    CScTeam& opponents() const { return match.team(otherTeam(team)); }
    int side() const { return mates().side; }
    int number() const { return playerNumber(team, slot); }
    ScP3D goal() const { return attackedGoal(side()); }
    /// A point in thousandths, where positive x is towards the goal that he attacks.
    ScP3D forward(int xPermille, int yPermille = 0) const {
        return Sc3DPe(DirF[side()] * -xPermille, yPermille);
    }

    bool isUser() const { return match.isUserPlayer(team, slot); }
    /// The user's own footballer in my league.
    bool isStar() const { return isUser() && match.isMyLeague(); }
    bool isSteered() const { return isUser() && match.m_input.direction != kNoHeading; }
    bool hasBall() const { return ball.heldBy(team, slot); }
    bool teamHasBall() const { return ball.holderTeam == team; }
    bool isNearest() const { return mates().nearest == slot; }
    /// His team's nearest, and nearer than the other team's.
    bool isFirstToBall() const {
        return isNearest() && mates().nearestDistance < opponents().nearestDistance;
    }
    bool isBeyondOffsideLine() const {
        const int line = match.m_offside.line[otherTeam(team)];
        return side() == 1 ? me.position.x > line : me.position.x <= line;
    }
    bool isFreeToAct() const { return images.isInterruptible(me.motion) && me.position.z == 0; }
    int distanceToBall() const { return GetRange3D(me.position, ball.position); }
    ePosAreaType zoneOf(ScP3D point) const { return CScGameState::GetPosArea(point, side() != 0); }

    /// The squared distance from the point to the nearest opponent.
    int64_t roomAt(ScP3D point) const {
        return match.GetPosNearRan(otherTeam(team), point, nullptr, kNobody, false);
    }
    /// The heading, turned by chance up to half the way towards the goal that he attacks.
    int bentUpfield(int heading) const {
        const int turn = AngDis(heading, attackHeading(side()));
        return Mod(heading + Sgn(turn) * Random(std::abs(turn) / 2), 360);
    }
    eMotionType sidestepTowards(int heading) const {
        return AngDis(me.facing, heading) < 0 ? MOTION_SIDESTEP_LEFT : MOTION_SIDESTEP_RIGHT;
    }

    void request(eMotionType motion, int mode = MODE_FREE, int busy = 0) const {
        match.SetMotion(team, slot, motion, mode, busy);
    }
    void force(eMotionType motion, int mode = MODE_FREE, int busy = 0) const {
        me.ForceMotion(&images, motion, mode, busy);
    }
    void runTo(ScP3D point, int mode = MODE_FREE, int busy = 0) const {
        match.TraceTarget(team, slot, point, mode, busy);
    }
    void runAlong(int heading, int mode = MODE_FREE, int busy = 0) const {
        match.TraceTargetAng(team, slot, heading, mode, busy);
    }
    void kick(int heading, int power, int lift = 0, int spin = 0) const {
        match.Force(team, slot, heading, power, lift, spin);
    }
    /// A step of a stoppage, in which he may also leave the pitch.
    void moveWithoutBall() const {
        me.Update(&images, &ball, false, false, false);
        me.Next(&images);
    }
    void logTouch(bool clean) const { match.SetTouchLog(team, slot, clean); }
    void stickBall(int heightInPixels) const { match.StickBall(team, slot, heightInPixels); }
    void showHint(eHintKind kind, int frames) const { match.m_hint = {kind, frames, slot}; }

    CScGameState& match;
    const int team;
    const int slot;
    CScPlayer& me;
    CScBall& ball;
    CScPlayerImg& images;
};

/// Visits the footballers who are on the pitch. The teams take turns to go first.
template <class Visit>
void forEachActor(CScGameState& match, Visit visit) {
    const int firstTeam = match.m_stage.frame & 1;
    for (const int team : {firstTeam, otherTeam(firstTeam)}) {
        for (int slot = 0; slot < kPlayersOnPitch; ++slot) {
            if (!match.player(team, slot).sentOff) {
                visit(Actor(match, team, slot));
            }
        }
    }
}
