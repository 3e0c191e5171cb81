// How far a pass goes.
#pragma once

#include "hollin/match/pitch.h"

constexpr int passPower(int charge) {
    return charge * 130 + 90;
}

inline ScP3D passLanding(ScP3D from, int heading, int power) {
    return from + GetMovePos(heading, power * pixels(40) / 100);
}
