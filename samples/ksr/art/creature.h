// Glumph: a lilac, pear-shaped creature with long ears, a tufted tail and a sweet tooth.
#pragma once

#include "samples/toolkit/canvas.h"

namespace samples::art {

/// The default is at rest. Angles are in degrees; the rest runs from 0, or -1, to 1.
struct Pose {
    double stretch = 0;  ///< Taller and thinner, as a share of its height.
    double lean = 0;
    double hop = 0;   ///< Logical units off the ground.
    double gape = 0;  ///< How far the mouth is open.
    double smile = 1;
    double cheeks = 0;  ///< How full they are.
    Point gaze{};
    double lids = 0;
    double worry = 0;     ///< Shows and tilts the brows.
    double leftEar = 16;  ///< Outward from upright.
    double rightEar = 24;
    double leftArm = 0;  ///< Outward from hanging.
    double rightArm = 0;
    double tail = 0;
};

/// The mouth is at the origin.
void drawCreature(Canvas& canvas, const Pose& pose);

}  // namespace samples::art
