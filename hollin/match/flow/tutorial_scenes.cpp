/*
 * Sets up the pitch for a step of the tutorial. The step's command picks a scene, and a scene is a
 * ball position with a short cast of footballers; everyone else except the keepers is taken off
 * through the `sentOff` flag. A command that names no scene leaves the footballers where they are.
 * In each case the camera then jumps to the ball and the user's unfinished kick is cleared, so
 * that every attempt begins alike.
 */
#include "hollin/match/flow/tutorial_scenes.h"

#include <initializer_list>

#include "hollin/match/flow/stage_steps.h"
#include "hollin/match/rules/referee.h"
#include "hollin/match/tutorial_table.h"

namespace {

constexpr int kWinger = 8;
constexpr int kAce = 9;
constexpr int kStriker = 10;
/// Tired enough to be caught.
constexpr int kOpponentCondition = 999;

struct Placement {
    int team;
    int slot;
    ScP3D position;
};

/// Only the keepers and the cast are on the pitch. The first of the cast has the ball.
void arrange(CScGameState& match, ScP3D ballPosition, std::initializer_list<Placement> cast) {
    // The cast must not be empty, as its first member becomes the holder. The position is assigned
    // after `init`, so that the reset cannot undo it.
    CScBall& ball = match.ball();
    ball.EndSpecialBall();
    ball.init();
    ball.position = ballPosition;
    ball.holderTeam = cast.begin()->team;
    ball.holder = cast.begin()->slot;
    match.m_possession = {};
    match.m_shot = {};

    for (int team = 0; team < kTeamCount; ++team) {
        for (int slot = 0; slot < kPlayersOnPitch; ++slot) {
            // Everyone but the keepers is sent off first, and the cast is brought back below.
            // Keepers are brought to rest but stay where they were.
            match.player(team, slot).sentOff = slot != kKeeperSlot;
            bringToRest(match.player(team, slot));
        }
    }
    for (const Placement& placement : cast) {
        CScPlayer& player = match.player(placement.team, placement.slot);
        player.sentOff = false;
        player.position = placement.position;
        // Turning comes after placing, because the direction to the ball depends on where the
        // footballer stands.
        player.FaceTarget(ballPosition);
    }
}

void arrangeShot(CScGameState& match, int shooter) {
    // The ball lies 10 units in front of the shooter, towards the keeper at 980. The keeper is
    // placed separately, since he is not in the cast.
    arrange(match, Sc3DPe(610, 0), {{kUserTeam, shooter, Sc3DPe(600, 0)}});
    match.player(kOpponentTeam, kKeeperSlot).position = Sc3DPe(980, 0);
}

void arrangeDuel(CScGameState& match) {
    // The opponent is named first and so has the ball, with the user's footballer 1920 units
    // behind him.
    arrange(match, {1280, 0, 0},
            {{kOpponentTeam, kStriker, {960, 0, 0}}, {kUserTeam, kStriker, {-960, 0, 0}}});
    CScPlayer& opponent = match.player(kOpponentTeam, kStriker);
    opponent.sprintGauge = 0;
    opponent.stamina = kOpponentCondition * CScPlayer::kStaminaPerCondition;
    match.m_tutorial.opponentsHeld = true;
}

void arrangeScene(CScGameState& match, int command) {
    switch (command) {
        case TUTORIAL_SCENE_RUN:
        case TUTORIAL_SCENE_SPRINT:
            return arrange(match, {}, {{kUserTeam, kStriker, {-320, 0, 0}}});
        case TUTORIAL_SCENE_PASS:
            return arrange(match, {},
                           {{kUserTeam, kStriker, {-3200, 3200, 0}},
                            {kUserTeam, kAce, {-320, 0, 0}},
                            {kUserTeam, kWinger, {-3200, -3200, 0}}});
        case TUTORIAL_SCENE_LONG_PASS:
            return arrange(match, {-9280, 0, 0},
                           {{kUserTeam, kStriker, {-9600, 0, 0}},
                            {kUserTeam, kAce, {-6400, 0, 0}},
                            {kUserTeam, kWinger, {}}});
        case TUTORIAL_SCENE_SHOT:
            return arrangeShot(match, kStriker);
        case TUTORIAL_SCENE_CHALLENGE:
        case TUTORIAL_SCENE_SLIDE:
            return arrangeDuel(match);
        case TUTORIAL_SCENE_SPECIAL_SHOT:
            return arrangeShot(match, kAce);
        default:
            return;
    }
}

}  // namespace

void setTutorialScene(CScGameState& match, int command) {
    // On the first step the two forwards stand beside the ball. A scene set afterwards overrides
    // these places.
    if (match.m_tutorial.step == 0) {
        match.player(kUserTeam, kAce).position = match.ball().position + ScP3D(-192, -384, 0);
        match.player(kUserTeam, kStriker).position = match.ball().position + ScP3D(-640, 800, 0);
    }
    arrangeScene(match, command);
    // Has to follow the scene, which may have moved the ball. Snapping spares the user a long pan
    // across the pitch.
    pointCameraAt(match, match.ball().position, true);
    match.CheckValue();
    match.m_restart.kickOff = KICK_OFF_NONE;
    // A charge or action left over from a failed attempt would otherwise run on into the new one.
    match.m_user.charge = 0;
    match.m_user.actionTimer = 0;
    match.m_user.chargeAllowed = true;
}
