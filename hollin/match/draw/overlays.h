// The layers that `CScGameState::DrawMain` puts over the pitch, and the pieces that they share.
#pragma once

#include "hollin/match/pitch.h"

class CScGameState;

/// Whatever the current stage shows.
void drawStageOverlay(CScGameState& match);

// Scores and results (result_overlays.cpp).
void drawGoalCelebration(CScGameState& match);
void drawShootOutScore(CScGameState& match);
void drawFullTime(CScGameState& match);
void drawStatistics(CScGameState& match);

// Controls and coaching (control_overlays.cpp).
void drawPad(CScGameState& match);
void drawFastForwardButton(CScGameState& match);
void drawPauseMenu(CScGameState& match);
void drawTutorialPanel(CScGameState& match);
void drawFatigueMessage(CScGameState& match);

/// A team's small flag, centred on `at`, over its short name (heads_up_display.cpp).
void drawTeamBadge(CScGameState& match, int team, ScP2D at, int nameIndent = 9);
