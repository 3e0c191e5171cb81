// A stoppage: who restarts and where, the banners of a foul, and the way back into play.

#include <utility>

#include "hollin/gamesys/sound/sound.h"
#include "hollin/match/flow/stage_steps.h"
#include "hollin/match/players/actor.h"
#include "hollin/match/rules/referee.h"

namespace {

/// The banner, and the fade after it.
constexpr int kRestartFrames = kRestartBannerFrames + 5;
constexpr int kKeepersDeputy = 6;

/// The nearest, unless that is the keeper.
int fieldTaker(CScTeam& team) {
    // `team.nearest` may be the keeper, who is replaced by a fixed slot from which the search
    // starts.
    int slot = team.nearest == kKeeperSlot ? kKeepersDeputy : team.nearest;
    for (int tries = 0; tries < kPlayersOnPitch && team.player(slot).sentOff; ++tries) {
        // With eleven on the pitch this runs through 1 to 10 and from 10 back to 1, so it passes
        // over slot 0. The limit on tries ends the loop even if all of them have been sent off.
        slot = slot % (kPlayersOnPitch - 1) + 1;
    }
    return slot;
}

void awardBallOut(CScGameState& match) {
    const ScP3D ball = match.ball().position;
    const auto onBallsSide = [ball](int x, int y) {
        return Sc3DPe(Sgn(ball.x) * x, Sgn(ball.y) * y);
    };
    Restart& restart = match.m_restart;
    // The ball's holder team must still be the one that played it out; `SettingInit` later
    // overwrites it with the taker's team.
    restart.team = otherTeam(match.ball().holderTeam);
    restart.player = fieldTaker(match.team(restart.team));
    if (match.m_stage.type == STAGE_THROWIN) {
        restart.spot = {ball.x, ball.y, 0};
    } else if (match.m_stage.type == STAGE_GOALKICK) {
        // Replaces the outfield taker chosen above. The spot lies in the quarter where the ball
        // went out: for negative x and positive y it is (-875, 275).
        restart.player = kKeeperSlot;
        restart.spot = onBallsSide(875, 275);
    } else {
        restart.spot = onBallsSide(995, 995);
        match.RecCornerKick(restart.team);
    }
}

// Clears one card per call, as each banner ends. A second booking thus leads from the foul to the
// yellow card, then the red, then the kick; a flag left standing would show its banner again and
// again.
eGameStateType nextDecision(CScGameState& match) {
    if (std::exchange(match.m_cards.yellow, false)) {
        return STAGE_YELLOWCARD;
    }
    if (std::exchange(match.m_cards.red, false)) {
        return STAGE_REDCARD;
    }
    const Restart& restart = match.m_restart;
    const bool inBox = CScGameState::GetPosArea(restart.spot, match.team(restart.team).side != 0) ==
                       AREA_ATTACK_BOX;
    return inBox ? STAGE_PENALTYKICK : STAGE_FREEKICK;
}

void resumePlay(CScGameState& match) {
    // Kept because `ChangeStage` replaces it, while the set-up must still run in the restart's own
    // stage.
    const eGameStateType stage = match.m_stage.type;
    setUpSetPiece(match, stage);
    if (stage == STAGE_PENALTYKICK && !match.isMyLeague()) {
        match.m_user.player =
            match.m_restart.team == kUserTeam ? match.m_restart.player : kKeeperSlot;
    }
    match.ChangeStage(STAGE_PLAY);
}

}  // namespace

void enterRestart(CScGameState& match) {
    const eGameStateType stage = match.m_stage.type;
    // A period that is due to end stops here instead of being restarted, but a foul still gets its
    // decision.
    if (stage != STAGE_FOUL && match.m_clock.finalWhistle > 0) {
        whistleForEndOfPeriod(match);
        return;
    }
    // For a foul or an offside, `m_restart` must already hold the team, the taker and the spot.
    if (stage != STAGE_FOUL && stage != STAGE_OFFSIDE) {
        awardBallOut(match);
    }
    CGsSound::instance().Play(SOUND_SHORT_WHISTLE);
    match.m_restart.waiting = true;
}

void runRestartFrame(CScGameState& match, int steps) {
    MatchStage& stage = match.m_stage;
    for (int step = 0; step < steps; ++step) {
        // The first step leaves the frame alone, so a call with three steps adds two here.
        stage.frame += step > 0 ? 1 : 0;
        match.ball().Update(false);
        match.ball().CheckGoalArea2();
        match.ball().CheckUpperFence();
        match.UpdatePlayerThrowin();
        match.CollisionPlayer();
        animate(match);
    }
    // Tested after all the steps, so one call changes the stage at most once. An offside shows no
    // card and goes straight to its free kick through the other branch.
    if (stage.type == STAGE_FOUL || stage.type == STAGE_YELLOWCARD || stage.type == STAGE_REDCARD) {
        if (stage.frame > kRestartBannerFrames) {
            match.ChangeStage(nextDecision(match));
            CGsSound::instance().Play(SOUND_REFEREE_DECISION);
        }
    } else if (stage.frame > kRestartFrames) {
        resumePlay(match);
    }
}
