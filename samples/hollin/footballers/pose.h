// The poses of "poses.csv", which explains the angles.
#pragma once

#include <map>
#include <string>

#include "samples/toolkit/csv.h"

namespace samples {

struct LimbPose {
    double swing = 0;
    double spread = 0;
    double bend = 0;
};

enum class HeldBall { kNone, kInHands, kInAir };

struct Pose {
    double turn = 0;
    double pitch = 0;
    double roll = 0;
    double lean = 0;
    double nod = 0;
    LimbPose rightArm;
    LimbPose leftArm;
    LimbPose rightLeg;
    LimbPose leftLeg;
    double rise = 0;
    double aura = 0;
    HeldBall ball = HeldBall::kNone;
    double ballAhead = 0;
    double ballHeight = 0;
};

/// By name; each is also there with left and right swapped, under its name with "~" before it.
std::map<std::string, Pose> posesOf(const Csv& csv);

}  // namespace samples
