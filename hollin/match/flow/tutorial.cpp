// The tutorial: each step shows a message, and may then watch the user do an exercise.

#include <algorithm>
#include <utility>

#include "hollin/gamesys/app/application.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/match/flow/stage_steps.h"
#include "hollin/match/flow/tutorial_scenes.h"
#include "hollin/match/players/actor.h"
#include "hollin/match/tutorial_table.h"
#include "hollin/platform/jni/java_bridge.h"

namespace {

constexpr int kPlaygroundRadius = pixels(250);
constexpr int kShootingRangeX = pixels(350);
constexpr int kChallengeRange = pixels(65);
constexpr int kSlideRange = pixels(100);
constexpr int kDuellist = 10;
constexpr int kLongPassCharge = 5;

/// The progress at which an exercise is done.
constexpr int kGoals[EXERCISE_END] = {15, 13, 10, 10, 10, 10, 7, 10};

int cell(CScGameState& match, TutorialColumn column) {
    // The current step is the row of the table.
    return match.m_assets.loadTutorialTable().GetVal(column, match.m_tutorial.step);
}

/// A table that runs out, or is missing, ends the tutorial.
int exerciseOf(CScGameState& match) {
    const bool inTable = match.m_tutorial.step < match.m_assets.loadTutorialTable().GetY();
    return inTable ? cell(match, TUTORIAL_COLUMN_EXERCISE) : EXERCISE_END;
}

void showMessage(CScGameState& match, int step) {
    match.m_tutorial.step = step;
    match.m_tutorial.progress = Tutorial::kShowingMessage;
    // The next tick makes this frame 1, on which `runTutorialFrame` sets the scene again. A failed
    // exercise therefore starts from its original positions.
    match.m_stage.frame = 0;
}

/// Each answers the exercise's progress after this frame, or `kFailed`.
class Exercise : private Actor {
public:
    static constexpr int kFailed = -1;

    explicit Exercise(CScGameState& match)
        : Actor(match, kUserTeam, match.m_user.player), m_progress(match.m_tutorial.progress) {}

    // Called once per frame on a fresh object, so `m_progress` is what the previous frame left
    // behind. The result is either stored as the new progress or ends the attempt.
    int judge(int exercise) const {
        switch (exercise) {
            case EXERCISE_RUN:
                // Frames without steering keep the progress, so the run may be interrupted.
                return strays() ? kFailed : m_progress + (isSteered() ? 1 : 0);
            case EXERCISE_SPRINT:
                // One frame without sprinting sets the progress back to 0: the sprint has to be
                // unbroken.
                return strays() ? kFailed : me.motion == MOTION_SPRINT ? m_progress + 1 : 0;
            case EXERCISE_PASS:
                return pass(isPass(me.motion));
            case EXERCISE_LONG_PASS:
                // A plain `MOTION_PASS` does not count here, nor does another pass charged to less
                // than 5.
                return pass(isPass(me.motion) && me.motion != MOTION_PASS &&
                            match.m_user.chargeCopy >= kLongPassCharge);
            case EXERCISE_SHOT:
                return shoot(isKick(me.motion));
            case EXERCISE_CHALLENGE:
                return winBall(kChallengeRange, true);
            case EXERCISE_SLIDE:
                // The ball must be won while the slide is still the current motion; winning it any
                // other way fails.
                return winBall(kSlideRange, me.motion == MOTION_SLIDE);
            default:
                return shoot(me.motion == followThroughMotion(0));
        }
    }

private:
    bool strays() const { return GetRange3D(me.position, {}) > kPlaygroundRadius; }

    int pass(bool passing) const {
        if (m_progress == 0) {
            return passing ? 1 : 0;
        }
        // Waits at 1 until the footballer the user now controls traps the ball, then jumps to 3.
        // With a goal of 10, seven more frames finish the exercise.
        if (m_progress == 1) {
            return me.motion == MOTION_TRAP || me.motion == MOTION_TRAP_HIGH ? 3 : 1;
        }
        return m_progress + 1;
    }

    int shoot(bool shooting) const {
        // Checked on every frame, also after the shot: a ball that falls back behind the range
        // spoils the attempt.
        if (ball.position.x < kShootingRangeX) {
            return kFailed;
        }
        if (m_progress == 0) {
            return shooting ? 1 : 0;
        }
        // After the shot the progress rises by itself. It skips 2 if the ball has already left the
        // team, so a goal of 10 is reached in eight frames instead of nine.
        return m_progress == 1 && !teamHasBall() ? 3 : m_progress + 1;
    }

    int winBall(int range, bool inTheRightWay) const {
        // The two duellists must stay within range, even after the ball has been won. The scene
        // has to place them closer than this, or the exercise fails on its first frame.
        if (GetRange3D(mates().player(kDuellist).position, opponents().player(kDuellist).position) >
            range) {
            return kFailed;
        }
        if (m_progress > 0) {
            return m_progress + 1;
        }
        if (!teamHasBall()) {
            return 0;
        }
        return inTheRightWay ? 2 : kFailed;
    }

    const int m_progress;
};

/// False when the exercise is over, done or not.
bool watchExercise(CScGameState& match) {
    const int exercise = exerciseOf(match);
    // Steps without an exercise, and the end of the tutorial, are played without being judged.
    if (exercise < EXERCISE_RUN || exercise >= EXERCISE_END) {
        return true;
    }
    Tutorial& tutorial = match.m_tutorial;
    tutorial.progress = Exercise(match).judge(exercise);
    // `kGoals` is indexed by the exercise's number. An exercise added without an entry would have
    // a goal of 0 and be done on its first frame.
    const bool done = tutorial.progress >= kGoals[exercise];
    if (done || tutorial.progress == Exercise::kFailed) {
        // Success moves on to the next step, failure shows the same message again. Either way
        // `showMessage` replaces the progress just stored.
        showMessage(match, tutorial.step + (done ? 1 : 0));
        return false;
    }
    return true;
}

void ignoreKey(MatchInput& input, int key, bool alsoReleased) {
    if (input.keyNow == key) {
        input.keyNow = GSVK_INVALID;
    }
    // Play also acts on a key's release, as with the shot, so hiding only the pressed key would
    // still let the kick through.
    if (alsoReleased && input.keyBefore == key) {
        input.keyBefore = GSVK_INVALID;
    }
}

void ignoreKeysNotTaught(CScGameState& match, int exercise) {
    MatchInput& input = match.m_input;
    switch (exercise) {
        case EXERCISE_RUN:
        case EXERCISE_SPRINT:
        case EXERCISE_SPECIAL_SHOT:
            ignoreKey(input, kShotKey, true);
            return ignoreKey(input, kPassKey, true);
        case EXERCISE_PASS:
        case EXERCISE_LONG_PASS:
        case EXERCISE_CHALLENGE:
            ignoreKey(input, kShotKey, true);
            return ignoreKey(input, kSpecialKey, false);
        case EXERCISE_SHOT:
            // The shot key is withheld only while the opponents have the ball.
            if (match.ball().holderTeam == kOpponentTeam) {
                ignoreKey(input, kShotKey, false);
            }
            return ignoreKey(input, kSpecialKey, false);
        default:
            return;
    }
}

void confirmMessage(CScGameState& match) {
    // A negative exercise marks a step that is only a message, so the next one follows at once.
    if (exerciseOf(match) < 0) {
        showMessage(match, match.m_tutorial.step + 1);
        return;
    }
    // Progress 0 starts the exercise, and frame 0 has the scene set afresh. At the end of the
    // table the same value lets `handleTutorialKeys` close the tutorial.
    match.m_tutorial.progress = 0;
    match.m_stage.frame = 0;
    forgetKeys(match);
}

}  // namespace

void runTutorialFrame(CScGameState& match, int steps) {
    Tutorial& tutorial = match.m_tutorial;
    const int command = cell(match, TUTORIAL_COLUMN_COMMAND);
    // Runs both when a message appears and when its exercise begins, since both reset the frame.
    // The scene is set before the check for a message, so it is already in place behind the text.
    if (match.m_stage.frame == 1) {
        if (std::exchange(tutorial.controlsShown, false)) {
            changeUIStatus(UI_STATUS_MATCH_NO_CONTROLS);
        }
        setTutorialScene(match, command);
    }
    if (tutorial.progress == Tutorial::kShowingMessage) {
        return;
    }
    if (command != TUTORIAL_FAREWELL) {
        tutorial.controlsShown = true;
        changeUIStatus(UI_STATUS_MATCH_CONTROLS);
    }
    // The step of play gives it back, so the clock stands still.
    match.m_clock.ticks = std::max(match.m_clock.ticks - 1, 0);
    // Judges what the previous frame left. When the attempt has just ended, play is skipped, so
    // nothing moves before the scene is set again.
    if (watchExercise(match)) {
        runPlayFrame(match, steps);
    }
}

void handleTutorialKeys(CScGameState& match) {
    if (match.m_tutorial.progress == Tutorial::kShowingMessage) {
        // Only a fresh press counts; a key held down would otherwise run through several messages.
        if (isNewKey(match.m_input, GSVK_SELECT)) {
            confirmMessage(match);
        }
    } else if (const int exercise = exerciseOf(match); exercise == EXERCISE_END) {
        // Assigned directly, because `ChangeStage` would also run the entry steps of a stoppage.
        match.m_stage.type = STAGE_NONE;
        CSStatic::SGameReturnSet.tutorialCompleted = true;
        CSStartUp::instance().ChangeState(TOP_STATE_MENUS);
    } else {
        ignoreKeysNotTaught(match, exercise);
        handlePlayControls(match);
    }
}

void noteTutorialBallOut(CScGameState& match) {
    const int exercise = exerciseOf(match);
    // Once a shot has been taken the ball is expected to leave the pitch, so the progress goes on
    // counting. In other exercises, or before the shot, a ball that goes out repeats the step.
    const bool hasShot = (exercise == EXERCISE_SHOT || exercise == EXERCISE_SPECIAL_SHOT) &&
                         match.m_tutorial.progress > 0;
    if (!hasShot && exercise != EXERCISE_END) {
        showMessage(match, match.m_tutorial.step);
    }
}
