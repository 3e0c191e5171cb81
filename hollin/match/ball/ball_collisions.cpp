// The ball against posts, nets and walls.

#include <cstdlib>

#include "hollin/gamesys/maths/game_maths.h"
#include "hollin/match/ball/ball.h"
#include "hollin/match/ball/surface.h"
#include "hollin/match/chance.h"

namespace {

// One less than 160 squared, so the ball touches when its centre is nearer than 160 units to the
// post's.
constexpr int kPostRadiusSquared = 25599;
constexpr int kPostDeflectionSteps = 8;
constexpr int kStepParts = 20;

constexpr int kFenceY = -11136;
constexpr int kFenceHeight = 1760;
constexpr int kEndWallX = 38176;

constexpr int kNetDamping = 6;
constexpr int kFenceDamping = 4;

ScP3D nearestPost(ScP3D point) {
    return {Sgn(point.x) * kGoalLineX, Sgn(point.y) * kGoalPostY, 0};
}

/// A post has no top.
bool touchesPost(ScP3D point) {
    // Folding the point into one quarter of the pitch lets a single comparison serve all four
    // posts.
    const ScP3D mirrored(std::abs(point.x), std::abs(point.y), 0);
    return GetRange3DPow(mirrored, {kGoalLineX, kGoalPostY, 0}) <= kPostRadiusSquared;
}

// Heading 0 points along positive y and 90 along negative x, so this swaps 90 and 270 and leaves 0
// alone. Its partner below swaps 0 and 180.
int mirroredInX(int heading) {
    return Mod(360 - heading, 360);
}

int mirroredInY(int heading) {
    return Mod(180 - heading, 360);
}

}  // namespace

void CScBall::rebound(int newHeading, int speedDivisor) {
    heading = newHeading;
    speed /= speedDivisor;
    verticalSpeed /= speedDivisor;
}

// Update() calls this straight after move(), so taking back the whole step gives the previous
// position. A ball without speed has no step to take back and is skipped.
bool CScBall::CheckGoalPost() {
    if (speed == 0 || !touchesPost(position)) {
        return false;
    }
    const ScP3D step = GetMovePos(heading, speed);
    const auto backedOff = [&](int parts) { return position - step * parts / kStepParts; };
    int parts = 0;
    // Walks back in twentieths while the ball still touches. If it touches after 7 parts but not
    // after 8, it is put 7 twentieths back, about where it first met the post.
    while (parts < kStepParts && touchesPost(backedOff(parts + 1))) {
        ++parts;
    }
    position = backedOff(parts);

    // The ball leaves straight away from the post's centre, whatever angle it came in at.
    heading = GetAngleRange3D(nearestPost(position), position);
    deflectionCountdown = kPostDeflectionSteps;
    speed = speed * (60 + Random(20)) / 100;
    verticalSpeed = verticalSpeed * (60 + Random(20)) / 100;
    EndSpecialBall();
    return true;
}

// Expects a ball already inside the goal. Each surface is tested by itself, so a ball in a corner
// is damped twice: speed 360 becomes 60 and then 10.
void CScBall::CheckGoalArea() {
    if (std::abs(position.x) > kNetBackX) {
        position.x = Sgn(position.x) * kNetBackX;
        rebound(mirroredInX(heading), kNetDamping);
    }
    if (std::abs(position.y) > kGoalPostY) {
        position.y = Sgn(position.y) * kGoalPostY;
        rebound(mirroredInY(heading), kNetDamping);
    }
    if (position.z > kCrossbarZ) {
        position.z = kCrossbarZ;
        rebound(heading, kNetDamping);
        verticalSpeed = -std::abs(verticalSpeed);
    }
}

void CScBall::CheckGoalArea2() {
    const int depth = std::abs(position.x);
    if (depth <= kGoalLineX || depth >= kNetBackX || position.z >= kCrossbarZ ||
        std::abs(position.y) >= kGoalPostY) {
        return;
    }
    // Undoes the last airborne step. Gravity was taken off after the move, so it is allowed for
    // here: height 900, vertical speed -130 and gravity 10 give 1020 before the step.
    const int heightBefore = position.z - verticalSpeed - currentSurface().C_SPEEDZ_AIR_REG;
    if (heightBefore < kCrossbarZ) {
        position.y = Sgn(position.y) * kGoalPostY;
        rebound(mirroredInY(heading), kNetDamping);
    } else {
        // One unit above the bar lies outside the test at the top, so the ball is not handled
        // again while it stays there.
        position.z = kCrossbarZ + 1;
        verticalSpeed = std::abs(verticalSpeed / kNetDamping);
        speed /= 2;
    }
}

void CScBall::CheckUpperFence() {
    if (position.y < kFenceY && position.z < kFenceHeight) {
        position.y = kFenceY;
        rebound(mirroredInY(heading), kFenceDamping);
    } else if (position.y < kFenceY) {
        // A spectator throws it back.
        heading = randomSigned(60);
        // The heading just drawn lies around 0, which points from this fence back to the pitch.
        speed = speed / 6 + pixels(3);
        verticalSpeed = Random(pixels(3)) + pixels(3);
    }
    if (std::abs(position.x) > kEndWallX) {
        rebound(mirroredInX(heading), kNetDamping);
    }
}

void CScBall::StickMove(int lineX) {
    ScP3D step = GetMovePos(heading, speed);
    step.z = verticalSpeed;
    const int gap = lineX - position.x;
    if (step.x == 0 || Sgn(gap) == -Sgn(step.x) || std::abs(gap) > std::abs(step.x)) {
        return;
    }
    // The share of the step is taken in hundredths and applied to all three axes: a gap of 30 in a
    // step of 120 moves the ball by a quarter of the step. Speed and heading stay unchanged.
    position += step * std::abs(gap * 100 / step.x) / 100;
}
