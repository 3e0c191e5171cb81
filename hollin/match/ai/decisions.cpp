// The thinking half of a step: every footballer chooses a movement, then whether to play the ball.
#include "hollin/match/ai/decisions.h"

#include "hollin/gamesys/shared/static_data.h"
#include "hollin/match/chance.h"
#include "hollin/match/draw/match_screen.h"

namespace {

constexpr int kKeeperRespect = pixels(80);
constexpr int kSetPieceRespect = pixels(100);
/// When the two chasers' distances differ by less, they meet a high ball before it lands.
constexpr int kContestedBall = pixels(200);

// ProcPlayer calls this only for a pitch that is not dry, so anything but wet means snow.
void startWeather(int condition) {
    const bool rain = condition == PITCH_WET;
    const int y = screenHeight() / 2 - (rain ? 40 : 60);
    for (const int offset : {-120, -60, 60, 120}) {
        emitParticles(rain ? "010.ptc" : "011.ptc", rain ? PARTICLE_RAIN : PARTICLE_SNOW,
                      {screenWidth() / 2 + offset, y});
    }
}

// Made once per step, before anyone moves, so all footballers judge the same forecasts.
StepView lookAround(CScGameState& match) {
    const CScBall& ball = match.ball();
    StepView view;
    // countAheadOfBall looks up the holder's team, so it must not be called while nobody has the
    // ball. Both counts then stay 0.
    if (ball.holderTeam != kNobody) {
        view.attackersAhead = countAheadOfBall(match, ball.holderTeam);
        view.defendersBehind = countAheadOfBall(match, otherTeam(ball.holderTeam));
    }
    view.ballTarget = view.ballAhead = ball.GetMoveFramePos(6);
    if (ball.isFlyingHigh()) {
        const int lead = match.team(0).nearestDistance - match.team(1).nearestDistance;
        view.ballTarget =
            std::abs(lead) < kContestedBall ? ball.forecast.low : ball.forecast.landing;
    }
    if (match.m_restart.mode == SET_PIECE_THROW_IN) {
        // Drawn again in each step while the throw-in lasts, so the point and the receiver can
        // change between steps.
        const int receiver = match.drawThrowInReceiver(view.throwInPoint);
        view.throwInReceiver = playerNumber(match.m_restart.team, receiver);
    }
    return view;
}

// Only two take part: the kicker of the team whose kick it is and the keeper of the other.
bool takesPartInShootOut(const Actor& actor) {
    const Restart& kick = actor.match.m_restart;
    return actor.slot == (actor.team == kick.team ? kick.player : kKeeperSlot);
}

bool mustKeepAway(const Actor& actor) {
    const CScGameState& match = actor.match;
    // The test for no holder must stay ahead of the motion test, which looks the holder up. A
    // flick-up lifts the ban, so opponents may close in on him.
    if (actor.teamHasBall() || actor.ball.holderTeam == kNobody ||
        actor.match.player(actor.ball.holderTeam, actor.ball.holder).motion == MOTION_FLICK_UP) {
        return false;
    }
    const int distance = actor.distanceToBall();
    return (match.m_possession.keeperHolds && distance <= kKeeperRespect) ||
           (match.m_restart.waiting && distance < kSetPieceRespect);
}

bool isStillBusy(const Actor& actor) {
    // Steering clears the counter, so the user's footballer obeys at once.
    if (actor.isSteered()) {
        actor.me.busyCounter = 0;
    }
    if (actor.me.busyCounter <= 0) {
        return false;
    }
    // A counter of 5 runs 3, 1, -1 and so costs a field player three steps. A keeper's runs down
    // as well but never holds him back.
    actor.me.busyCounter -= 2;
    return !actor.me.isKeeper();
}

/// In a motion that goes on until he chooses to end it, as the thrower's does.
void waitForRelease(const Actor& actor) {
    const bool settled = actor.match.m_stage.frame > 2;
    if (actor.isUser()) {
        if (actor.isSteered() && settled) {
            actor.me.FaceAngle(actor.match.m_input.direction);
        }
        if (isActionKey(actor.match.m_input.keyBefore)) {
            actor.request(MOTION_GET_UP);
        }
    } else if (happens(100)) {
        actor.request(MOTION_GET_UP);
    } else if (happens(80) && settled) {
        actor.me.FaceTarget({});
    }
}

/// Answers whether he is free to play the ball in this step.
bool chooseMovement(const Actor& actor, const StepView& view) {
    // Keeping away comes before the busy and lock tests, so it applies even to a footballer who
    // would otherwise be held by his motion.
    if (mustKeepAway(actor)) {
        actor.runAlong(headingTo(actor.ball.position, actor.me.position), MODE_STEADY, 8);
        return true;
    }
    if (isStillBusy(actor)) {
        return false;
    }
    // A positive lock marks a motion that waits for his decision to end it. Any other value but 0
    // also keeps him from moving, without that choice.
    const int lock = actor.images.control(MOTION_COLUMN_LOCK, actor.me.motion);
    if (lock > 0) {
        waitForRelease(actor);
    }
    if (lock != 0 || actor.me.isAirborne()) {
        return false;
    }
    if (actor.number() == view.throwInReceiver) {
        actor.runTo(view.throwInPoint, MODE_STEADY, 4);
    } else if (!actor.me.isKeeper() || !decideAsKeeper(actor)) {
        decideMovement(actor, view);
    }
    return true;
}

}  // namespace

int countAheadOfBall(CScGameState& match, int team) {
    // The sign comes from the holder's side even when the other team is counted, so both counts
    // face the same goal. Someone level with the ball is not counted.
    const int sign = DirF[match.team(match.ball().holderTeam).side];
    int count = 0;
    for (int slot = 0; slot < kPlayersOnPitch; ++slot) {
        const CScPlayer& player = match.player(team, slot);
        count += !player.sentOff && sign * (match.ball().position.x - player.position.x) > 0;
    }
    return count;
}

int CScGameState::drawThrowInReceiver(ScP3D& point) {
    // Mod brings the heading back into 0 to 359, since the random part can take it below 0.
    const int heading =
        Mod(player(m_restart.team, m_restart.player).facing - randomWithin(15), 360);
    point = ball().position + GetMovePos(heading, pixels(Random(40) + 50));
    // The keeper is the receiver unless GetPosNearRan puts another slot here.
    int receiver = kKeeperSlot;
    GetPosNearRan(m_restart.team, point, &receiver, m_restart.player, false);
    return receiver;
}

void CScGameState::ProcPlayer(bool noActions) {
    const int condition = CSStatic::SGameDataSet.pitchCondition;
    // True in frames 1, 9, 17 and so on, so the emitters are renewed every eighth frame.
    if ((m_stage.frame & 7) == 1 && condition > PITCH_DRY) {
        startWeather(condition);
    }
    StepView view = lookAround(*this);
    forEachActor(*this, [&](const Actor& actor) {
        if (m_stage.type == STAGE_PSO && !takesPartInShootOut(actor)) {
            return;
        }
        actor.me.possessionPhase =
            actor.images.control(MOTION_COLUMN_POSSESSION_PHASE, actor.me.motion);
        // With noActions set, everyone still moves but nobody starts to play the ball.
        if (chooseMovement(actor, view) && !noActions) {
            decideBallAction(actor, view);
        }
        // Comes after movement and action, and also for those who were not free to act.
        if (m_restart.waiting) {
            keepDistanceFromSetPiece(actor);
        }
    });
    // Cleared only after the loop, so the bonus counts for each computer player's draw in this
    // step and not in the next.
    m_shot.aiBonus = 0;
}
