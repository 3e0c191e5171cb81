// A goal and its celebration.

#include "hollin/gamesys/shared/static_data.h"
#include "hollin/gamesys/sound/sound.h"
#include "hollin/match/chance.h"
#include "hollin/match/flow/stage_steps.h"
#include "hollin/match/players/actor.h"
#include "hollin/match/rules/referee.h"

namespace {

constexpr int kHuddleRadius = pixels(85);
// Frames of the goal stage. The vibration and the cheer are tied to a single frame through
// passes(), while the camera follows from its frame onwards.
constexpr int kVibrationFrame = 2;
constexpr int kCheerFrame = 6;
constexpr int kCameraFrame = 9;

// The first answer to a goal, asked for once by enterGoal. It reads the celebrating team and the
// ball's holder, so both must be set before.
void react(const Actor& actor) {
    if (actor.team == actor.match.m_celebration.team) {
        // Adds 0 or 1, so the second cheer must directly follow MOTION_CHEER_A in the enum.
        const int cheer = actor.hasBall() ? MOTION_SCORER_CHEER : MOTION_CHEER_A + Random(2);
        actor.request(static_cast<eMotionType>(cheer));
    } else if (happens(300)) {
        actor.request(MOTION_TIRED, MODE_FREE, Random(15) + 5);
    } else {
        actor.request(MOTION_STAND);
    }
}

ScP3D scattered(ScP3D point, int reach) {
    point.x += randomWithin(reach);
    point.y += randomWithin(reach);
    return point;
}

// Only turns the footballer and sets his speed; UpdatePlayerCele moves him afterwards. The scorer
// heads for the chosen point and his mates for a spot near him, drawn anew at each step.
void celebrate(const Actor& actor) {
    const Celebration& celebration = actor.match.m_celebration;
    // After an own goal there is no scorer to run to.
    const CScPlayer* scorer =
        actor.teamHasBall() ? &actor.mates().player(actor.ball.holder) : nullptr;
    const ScP3D target = actor.hasBall()     ? celebration.point
                         : scorer != nullptr ? scattered(scorer->position, 150)
                                             : scattered(celebration.point, 100);
    // Nearness is measured to the celebration point and not to the scorer. The scorer starts the
    // group cheer, and a mate joins once the scorer's motion has reached MOTION_GROUP_CHEER; until
    // then he goes on with what he was doing. The test relies on no earlier motion having a number
    // that high.
    if (celebration.kind == CELEBRATION_HUDDLE &&
        GetRange3D(actor.me.position, celebration.point) <= kHuddleRadius) {
        const bool gathered =
            actor.hasBall() || (scorer != nullptr && scorer->motion >= MOTION_GROUP_CHEER);
        if (gathered && actor.me.motion < MOTION_GROUP_CHEER) {
            actor.request(MOTION_GROUP_CHEER);
        }
        return;
    }
    actor.me.FaceTarget(target);
    // Keepers turn towards the scene but stay in their goal.
    if (actor.me.isKeeper()) {
        actor.me.currentSpeed = 0;
    } else {
        actor.me.SetSpeedStart();
    }
}

/// Whether the steps of this frame pass that frame of the stage.
bool passes(const MatchStage& stage, int steps, int frame) {
    // Covers `steps` frames from the current one: at frame 1 with two steps, frames 1 and 2 pass
    // and 3 does not. A plain equality test would miss a frame that falls inside a call with
    // several steps.
    return stage.frame <= frame && stage.frame + steps > frame;
}

void endCelebration(CScGameState& match) {
    if (match.m_gameType == GAME_MISSION && CSStatic::SGameDataSet.mission.accomplished) {
        match.ChangeStage(STAGE_MISSION_END);
    } else {
        // The team that conceded kicks off.
        kickOffAgain(match, otherTeam(match.m_celebration.team));
        stopAllSound();
    }
}

}  // namespace

void enterGoal(CScGameState& match) {
    CScBall& ball = match.ball();
    Celebration& celebration = match.m_celebration = {};
    // The ball's end tells who conceded, so an own goal counts for the other team whoever touched
    // it last.
    celebration.team = otherTeam(match.defendersOfEnd(ball.position.x));
    // Before the holder is changed below, so the record gets the one who had the ball as it went
    // in.
    match.RecGoal(celebration.team, ball.holder);
    // The scoring team's last toucher becomes the holder, because hasBall() is how react and
    // celebrate know the scorer. If that team has no last touch, the holder stays as he was and
    // the kind keeps its default.
    if (const int scorer = match.m_touches[celebration.team].last; scorer != kNobody) {
        ball.holderTeam = celebration.team;
        ball.holder = scorer;
        celebration.kind = Random(10) < 5 ? CELEBRATION_RUN : CELEBRATION_HUDDLE;
    }
    ball.position.z = 0;
    const ScP3D place = scattered({}, 800);
    celebration.point = Sc3DPe(place.x, place.y);
    // Last, since react needs the team and the holder set above.
    forEachActor(match, react);
}

void CScGameState::UpdatePlayerCele() {
    forEachActor(*this, [this](const Actor& actor) {
        if (actor.team == m_celebration.team) {
            // Opponents are asked to stand only when they are free and have nothing pending, so
            // the tired motion from react is not cut short.
            celebrate(actor);
        } else if (actor.isFreeToAct() && actor.me.pendingMotion == MOTION_NONE) {
            actor.request(MOTION_STAND);
        }
        actor.moveWithoutBall();
    });
}

void runGoalFrame(CScGameState& match, int steps) {
    MatchStage& stage = match.m_stage;
    CScBall& ball = match.ball();
    if (passes(stage, steps, kVibrationFrame)) {
        vibrate(1000, 80);
    }
    if (passes(stage, steps, kCheerFrame)) {
        CGsSound::instance().Reserve(SOUND_GOAL);
    }
    for (int step = 0; step < steps; ++step) {
        // The first step belongs to the frame that the stage already shows. Three steps from frame
        // 5 therefore end at frame 7.
        stage.frame += step > 0 ? 1 : 0;
        ball.Update(false);
        ball.CheckGoalArea();
        match.UpdatePlayerCele();
        match.CollisionPlayer();
        animate(match);
    }
    // When the holder is not of the celebrating team, as can be after an own goal, the camera is
    // left where it is.
    if (ball.holderTeam == match.m_celebration.team && stage.frame >= kCameraFrame) {
        pointCameraAt(match, match.player(ball.holderTeam, ball.holder).position, false);
    }
    // Checked after the steps, because ending the stage puts the ball and the footballers back for
    // a kick-off.
    if (stage.frame > kCelebrationFrames) {
        endCelebration(match);
    }
}
