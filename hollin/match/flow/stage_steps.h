// What the stage machine calls in the files beside it. A "frame" function is one tick's update.
#pragma once

#include "hollin/match/game_state.h"

inline bool isNewKey(const MatchInput& input, int key) {
    return input.keyNow == key && input.holdCount == 1;
}

/// A key that is still down does nothing more.
void forgetKeys(CScGameState& match);
void stopAllSound();
/// Only with the vibration option on.
void vibrate(int milliseconds, int strength);
void pointCameraAt(CScGameState& match, ScP3D point, bool snap);
/// The end of every step: the footballers' animations and the interface's.
void animate(CScGameState& match);

void runPlayFrame(CScGameState& match, int steps);
/// The beginning of a step of play or of the shoot-out.
void assessBall(CScGameState& match);
/// A step has two of these.
void moveBallHalfStep(CScGameState& match);
/// Whether the ball has crossed a goal line between the posts; it then flies on into the net.
bool takeBallIntoNet(CScBall& ball);
/// Makes the user's footballer play the ball as if the shot key had just been released.
void forceUserKick(CScGameState& match);
void pointCameraAtPenalty(CScGameState& match);

void handlePlayControls(CScGameState& match);

void enterPause(CScGameState& match);
void handlePauseKeys(CScGameState& match);
void handleSettingKeys(CScGameState& match);

void runTutorialFrame(CScGameState& match, int steps);
void handleTutorialKeys(CScGameState& match);
/// The ball has left the pitch during an exercise.
void noteTutorialBallOut(CScGameState& match);

/// Writes the cards, goals and assists of the user's squad into the shared result.
void reportSquadRecords(CScGameState& match);
/// Writes the results of a match that has been played out, and returns to the menus.
void handBackResults(CScGameState& match);
void quitMatch();
void returnToMenus();
