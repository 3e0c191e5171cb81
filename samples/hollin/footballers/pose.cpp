/*
 * Turns each row of the table into a Pose and stores it twice, as written and mirrored. Cells for
 * angles hold several numbers, which readNumbers takes apart; an empty one leaves the zeros that a
 * new Pose starts with.
 */
#include "samples/hollin/footballers/pose.h"

#include <sstream>
#include <utility>

namespace samples {
namespace {

/// An empty cell leaves the values alone.
void readNumbers(const Csv& csv, size_t row, const std::string& column,
                 std::initializer_list<double*> values) {
    std::istringstream words(csv.text(row, column));
    for (double* value : values) {
        // A limb with "30 10" fails at the third number.
        if (!csv.text(row, column).empty() && !(words >> *value)) {
            csv.fail(row, column + " needs " + std::to_string(values.size()) + " numbers");
        }
    }
}

LimbPose readLimb(const Csv& csv, size_t row, const std::string& column) {
    LimbPose limb;
    readNumbers(csv, row, column, {&limb.swing, &limb.spread, &limb.bend});
    return limb;
}

Pose readPose(const Csv& csv, size_t row) {
    Pose pose;
    readNumbers(csv, row, "body", {&pose.turn, &pose.pitch, &pose.roll});
    readNumbers(csv, row, "back", {&pose.lean, &pose.nod});
    pose.rightArm = readLimb(csv, row, "right arm");
    pose.leftArm = readLimb(csv, row, "left arm");
    pose.rightLeg = readLimb(csv, row, "right leg");
    pose.leftLeg = readLimb(csv, row, "left leg");
    pose.rise = csv.number(row, "rise");
    pose.aura = csv.number(row, "aura");
    if (csv.text(row, "ball") == "hands") {
        pose.ball = HeldBall::kInHands;
    } else if (!csv.text(row, "ball").empty()) {
        // Other text is read as two numbers: "6 20" puts the ball 6 ahead of him and 20 above the
        // ground.
        pose.ball = HeldBall::kInAir;
        readNumbers(csv, row, "ball", {&pose.ballAhead, &pose.ballHeight});
    }
    return pose;
}

// Pitch, lean and nod stay, as they go forwards and not sideways. A limb's spread keeps its sign
// too, because Figure measures it outwards on either side.
Pose mirrored(Pose pose) {
    pose.turn = -pose.turn;
    pose.roll = -pose.roll;
    std::swap(pose.rightArm, pose.leftArm);
    std::swap(pose.rightLeg, pose.leftLeg);
    return pose;
}

}  // namespace

std::map<std::string, Pose> posesOf(const Csv& csv) {
    std::map<std::string, Pose> poses;
    for (size_t row = 0; row < csv.rowCount(); ++row) {
        const Pose pose = readPose(csv, row);
        // A later row with the same name replaces both entries.
        poses[csv.text(row, "pose")] = pose;
        poses["~" + csv.text(row, "pose")] = mirrored(pose);
    }
    return poses;
}

}  // namespace samples
