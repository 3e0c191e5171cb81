// The rules' share of the stages: their entry actions, and their updates of one tick.
#pragma once

#include "hollin/match/game_state.h"

inline constexpr int kCelebrationFrames = 100;
inline constexpr int kRestartBannerFrames = 20;
/// The one item of the statistics screen's cursor that leads on.
inline constexpr int kContinueItem = 2;

int ticksOfMinutes(int minutes);
/// Ends the period once its time and the added time are over.
void checkEndOfPeriod(CScGameState& match);
void whistleForEndOfPeriod(CScGameState& match);
/// After a goal, or at the start of a later period.
void kickOffAgain(CScGameState& match, int team);
void beginNextPeriod(CScGameState& match);
/// The other team wins 3-0, as soon as play has resumed.
void forfeit(CScGameState& match, int team);

void enterGoal(CScGameState& match);
void runGoalFrame(CScGameState& match, int steps);

/// Decides who takes the restart of the current stage, and where.
void enterRestart(CScGameState& match);
void runRestartFrame(CScGameState& match, int steps);
/// Sets up the set piece of a restart stage for `m_restart`'s taker and spot.
void setUpSetPiece(CScGameState& match, eGameStateType restart);
/// The spot in front of the goal that a team of that side attacks.
ScP3D penaltySpot(int side);
/// The facing of a taker at `position` after one turn towards `direction`.
int aimSetPiece(eSetPieceMode mode, ScP3D position, int facing, int direction);

/// The footballer who was shown the red card leaves the pitch.
void dismissPendingPlayer(CScGameState& match);
/// His slot among the user's eleven, or `kNobody` when he is not on the pitch.
int createdPlayerSlot(CScGameState& match);
/// Stands him still at once, whatever he was doing.
void bringToRest(CScPlayer& player, int mode = MODE_FREE, int busy = 0);

void enterShootOut(CScGameState& match);
void runShootOutFrame(CScGameState& match, int steps);

/// The score and the clock with which the mission opens.
void applyMissionStart(CScGameState& match);
void openMission(CScGameState& match);
