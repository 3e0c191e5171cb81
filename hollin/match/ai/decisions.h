// The parts of one footballer's decision in a step. `ProcPlayer` puts them together.
#pragma once

#include "hollin/match/players/actor.h"

/// At a penalty the field players stay nearer to the centre line than this.
inline constexpr int kPenaltyWaitingX = 13280;

/// What all footballers see at the start of a step.
struct StepView {
    ScP3D ballAhead;   ///< A few steps from now.
    ScP3D ballTarget;  ///< The same, or where a high ball comes down.
    int attackersAhead = 0;
    int defendersBehind = 0;
    int throwInReceiver = kNobody;  ///< A player number.
    ScP3D throwInPoint;
    /// The last way of playing the ball that anyone chose in this step.
    eMotionType action = MOTION_NONE;

    int targetHeight() const { return toPixels(ballTarget.z); }
    bool needsJumpingHeader() const {
        return ballTarget.z > pixels(40) && ballTarget.z < pixels(80);
    }
};

/// False when the keeper is to move like a field player.
bool decideAsKeeper(const Actor& keeper);
void decideMovement(const Actor& actor, const StepView& view);
/// Takes off if the ball will be over him, and answers whether he did.
bool tryJumpingHeader(const Actor& actor, const StepView& view, int busy);
void decideBallAction(const Actor& actor, StepView& view);
void keepDistanceFromSetPiece(const Actor& actor);
/// How many of a team are between the ball and the goal that its holder attacks.
int countAheadOfBall(CScGameState& match, int team);
