// Where the taker of a set piece may face, and where his ball may go.

#include <algorithm>

#include "hollin/gamesys/maths/game_maths.h"
#include "hollin/match/rules/referee.h"

namespace {

constexpr int kAimStep = 15;

int snapped(int facing) {
    // Rounds to the nearest step: 97 becomes 90 and 98 becomes 105. From 353 on the result is 360,
    // which the caller has to wrap.
    return (facing + kAimStep / 2) / kAimStep * kAimStep;
}

/// A facing that points off the pitch is mirrored in the touch line.
int limitThrowIn(ScP3D position, int facing) {
    const bool outwards =
        position.y >= 0 ? facing <= 90 || facing > 270 : facing > 90 && facing < 270;
    // At positive y, 30 becomes 150 and 300 becomes 240.
    return outwards ? (facing <= 180 ? 180 : 540) - facing : facing;
}

// Each corner leaves a quarter circle into the pitch. At negative y that quarter touches 0, where
// a turn past the end wraps round: at positive x, 0 less a step is 345, which is above 225 and so
// returns to 0.
int limitCorner(ScP3D position, int facing) {
    if (position.y >= 0) {
        return position.x >= 0 ? std::clamp(facing, 90, 180) : std::clamp(facing, 180, 270);
    }
    if (position.x >= 0) {
        return facing > 225 ? 0 : std::min(facing, 90);
    }
    return facing < 75 ? 0 : std::max(facing, 270);
}

int limitFacing(eSetPieceMode mode, ScP3D position, int facing) {
    switch (mode) {
        case SET_PIECE_THROW_IN:
            return limitThrowIn(position, facing);
        case SET_PIECE_CORNER:
            return limitCorner(position, facing);
        case SET_PIECE_PENALTY:
            // On the grid of 15 degrees this leaves three facings: straight at the goal and one
            // step to either side.
            return position.x <= 0 ? std::clamp(facing, 75, 105) : std::clamp(facing, 255, 285);
        default:
            return facing;
    }
}

int reviseThrowIn(ScP3D ball, int heading) {
    if (ball.y >= 0) {
        // Keeps the ball at least 3 degrees off the touch line, whose own directions are 90 and
        // 270.
        return std::clamp(heading, 93, 267);
    }
    return heading < 180 ? std::min(heading, 87) : std::max(heading, 273);
}

/// Only the goal line's side is limited.
int reviseCorner(ScP3D ball, int heading) {
    if (ball.y >= 0) {
        return ball.x >= 0 ? std::min(heading, 178) : std::max(heading, 183);
    }
    if (ball.x >= 0) {
        return heading < 3 || heading > 285 ? 3 : heading;
    }
    return heading > 357 || (heading > 0 && heading < 75) ? 357 : heading;
}

}  // namespace

int aimSetPiece(eSetPieceMode mode, ScP3D position, int facing, int direction) {
    const int turned = Mod(facing + kAimStep * Sgn(AngDis(facing, direction)), 360);
    // The limits are multiples of `kAimStep`, so snapping after limiting can't push a facing back
    // over them. `Mod` comes last because snapping can yield 360.
    return Mod(snapped(limitFacing(mode, position, turned)), 360);
}

// Judges by where the ball lies, not the taker, and depends on `m_restart.mode` still naming the
// set piece. Other modes leave the heading as it is.
int CScGameState::AngRevise(int heading) {
    if (m_restart.mode == SET_PIECE_THROW_IN) {
        return reviseThrowIn(ball().position, heading);
    }
    return m_restart.mode == SET_PIECE_CORNER ? reviseCorner(ball().position, heading) : heading;
}
