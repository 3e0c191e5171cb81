// Putting the ball and its taker in place.

#include <algorithm>

#include "hollin/match/players/actor.h"
#include "hollin/match/rules/referee.h"

namespace {

constexpr int kRunUp = pixels(12);
constexpr int kTakersRoom = pixels(40);
// Ten rounds of ten steps move the footballers a hundred times, but let them decide just ten
// times.
constexpr int kPlacingRounds = 10;
constexpr int kStepsPerRound = 10;
constexpr int kPenaltyTakerBusy = 16;

struct SetPiece {
    eSetPieceMode mode;
    void (CScGameState::*setUp)(CScPlayer*);
};

SetPiece setPieceOf(eGameStateType restart) {
    switch (restart) {
        case STAGE_THROWIN:
            return {SET_PIECE_THROW_IN, &CScGameState::SettingThrowing};
        case STAGE_GOALKICK:
            return {SET_PIECE_FREE_KICK, &CScGameState::SettingGoalkick};
        case STAGE_CORNERKICK:
            return {SET_PIECE_CORNER, &CScGameState::SettingCornerkick};
        case STAGE_PENALTYKICK:
            return {SET_PIECE_PENALTY, &CScGameState::SettingPenaltykick};
        // Free kicks and offsides both end up here.
        default:
            return {SET_PIECE_FREE_KICK, &CScGameState::SettingFreekick};
    }
}

/// Plays on unseen for a while. Whatever happens to the ball meanwhile does not count.
void letPlayersTakeTheirPlaces(CScGameState& match) {
    // A copy, not a reference: the steps below may change the restart, and it has to be put back
    // as it was.
    const Restart restart = match.m_restart;
    for (int round = 0; round < kPlacingRounds; ++round) {
        match.ProcPlayer(false);
        for (int step = 0; step < kStepsPerRound; ++step) {
            match.UpdatePlayer(false);
        }
    }
    match.m_restart = restart;
    match.m_possession.keeperHolds = false;
}

void clearRoomFor(CScGameState& match, const CScPlayer& taker) {
    const ScP3D away = GetMovePos(GetAngleRange3D(taker.position, {}), kTakersRoom);
    forEachActor(match, [&](const Actor& actor) {
        // Applies to the taker as well. A thrower gets the ball into his hands afterwards, in
        // `SettingThrowing`.
        if (actor.me.motion == MOTION_HOLD_BALL) {
            actor.force(MOTION_STAND);
        }
        // Whoever is too close is set down at exactly the required distance, on the side towards
        // the middle of the pitch.
        if (&actor.me != &taker && GetRange3D(actor.me.position, taker.position) < kTakersRoom) {
            actor.me.position = taker.position + away;
        }
    });
}

/// Moves the taker from the ball to where he waits, facing it.
void standBack(CScGameState& match, CScPlayer& taker, ScP3D offset, eSetPieceMode mode) {
    taker.position += offset;
    // Taken after the move, because the direction to the ball depends on where he now stands.
    taker.facing = headingTo(taker.position, match.ball().position);
    bringToRest(taker, MODE_LOCKED, mode == SET_PIECE_PENALTY ? kPenaltyTakerBusy : 0);
    // Set here too, since the shoot-out comes this way without `setUpSetPiece`.
    match.m_restart.mode = mode;
    if (match.m_stage.type != STAGE_PSO) {
        match.SetChangePlayer();
    }
}

}  // namespace

ScP3D penaltySpot(int side) {
    // A team's own goal lies on the side of `DirF[side]`, so the goal it attacks needs the
    // opposite sign.
    return Sc3DPe(DirF[side] * -1525 / 2, 0);
}

void setUpSetPiece(CScGameState& match, eGameStateType restart) {
    const SetPiece setPiece = setPieceOf(restart);
    CScPlayer* taker = &match.player(match.m_restart.team, match.m_restart.player);
    // The others choose their distance by it.
    match.m_restart.mode = setPiece.mode;
    // Has to precede the set-up function, which measures the taker's place from the ball that this
    // puts down.
    match.SettingInit(taker);
    (match.*setPiece.setUp)(taker);
}

void CScGameState::SettingInit(CScPlayer* kicker) {
    m_possession.flickUpPlayer = kNobody;
    ball().holderTeam = m_restart.team;
    ball().holder = m_restart.player;
    m_offside.watchedTeam = kNobody;
    // While this is set, `ChangePlayer` lets the restart's taker follow a swap of slots.
    m_restart.waiting = true;
    m_restart.waitSteps = 0;
    m_shot.intercept = {};
    // Keys from before the stoppage must not act on the set piece.
    m_input.keyNow = GSVK_INVALID;
    m_input.keyBefore = GSVK_INVALID;
    m_input.direction = kNoHeading;
    // Comes before the ball and the kicker are placed, as these steps move both.
    letPlayersTakeTheirPlaces(*this);

    // The spot may lie beyond the lines, where the ball left the pitch; it is brought back onto
    // them and to the ground.
    ball().position = {std::clamp(m_restart.spot.x, -kGoalLineX, kGoalLineX),
                       std::clamp(m_restart.spot.y, -kTouchLineY, kTouchLineY), 0};
    ball().touchLock = 0;
    bringToRest(*kicker);
    kicker->position = ball().position;
    kicker->facing = headingTo(kicker->position, attackedGoal(team(m_restart.team).side));
    clearRoomFor(*this, *kicker);
    Force(m_restart.team, m_restart.player, 0, 0, 0, 0);
}

// The thrower stays at the ball and does not pass through `standBack`, so the mode and the
// substitutions are seen to here.
void CScGameState::SettingThrowing(CScPlayer* kicker) {
    SetPlayerCatch(m_restart.team, m_restart.player);
    kicker->ForceMotion(&playerImages(), MOTION_THROW_IN);
    m_restart.mode = SET_PIECE_THROW_IN;
    SetChangePlayer();
}

void CScGameState::SettingGoalkick(CScPlayer* kicker) {
    standBack(*this, *kicker, {Sgn(ball().position.x) * kRunUp, 0, 0}, SET_PIECE_FREE_KICK);
}

void CScGameState::SettingCornerkick(CScPlayer* kicker) {
    ScP3D& spot = ball().position;
    // This is the ball's own position, not a copy: it moves slightly inwards, a coordinate of 1000
    // becoming 992, before the taker steps outwards from it.
    spot = spot * 992 / 1000;
    standBack(*this, *kicker, {Sgn(spot.x) * pixels(4), Sgn(spot.y) * pixels(11), 0},
              SET_PIECE_CORNER);
}

void CScGameState::SettingFreekick(CScPlayer* kicker) {
    // `SettingInit` has turned him towards the goal, so a negative distance takes him straight
    // back from the ball.
    standBack(*this, *kicker, GetMovePos(kicker->facing, -kRunUp), SET_PIECE_FREE_KICK);
}

void CScGameState::SettingPenaltykick(CScPlayer* kicker) {
    CScTeam& defenders = team(otherTeam(m_restart.team));
    // Depends on the teams' sides being right already; the shoot-out changes them before it comes
    // here.
    defenders.player(kKeeperSlot).position = Sc3DPe(DirF[defenders.side] * 980, 0);
    // Against the sign of x, so he waits on the side of the ball that is away from the goal.
    standBack(*this, *kicker, {-Sgn(ball().position.x) * kRunUp, 0, 0}, SET_PIECE_PENALTY);
}
