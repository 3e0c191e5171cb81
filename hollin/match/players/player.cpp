// A footballer's motions, his turning and his running.
#include "hollin/match/players/player.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "hollin/gamesys/maths/game_maths.h"
#include "hollin/match/draw/player_images.h"

namespace {

// Keeps the motion a footballer plays apart from the one he is to play next. SetMotion queues a
// motion, Next makes it current and starts its clip, and DoPlay advances the clip and queues the
// follow-up when it ends. The turning and running methods change facing and speed at once, without
// waiting for Next.
constexpr int kSlideCooldownSteps = 20;
/// A sharper turn costs speed.
constexpr int kEasyTurn = 60;
constexpr int kArrivedPixels = 2;

/// Per cent of his speed in the steps after a stop.
constexpr std::array<int8_t, 10> CON_STOP_KEY_FRAME = {5, 10, 30, 100, 0, 0, 0, 0, 0, 0};

}  // namespace

void CScPlayer::SetMotion(eMotionType newMotion, int mode, int parameter) {
    // A lock holds off standing, running and sprinting only; another motion, such as a slide,
    // still replaces the locked one.
    if (isPlainMovement(newMotion) && motionMode == MODE_LOCKED) {
        return;
    }
    busyCounter = parameter;
    motionMode = mode;
    // Mode and counter are renewed even when the motion stays the same, but its clip is not
    // started again.
    if (newMotion == motion) {
        return;
    }
    slideMarker = newMotion == MOTION_SLIDE ? kSliding : 0;
    pendingMotion = newMotion;
    if (mode == MODE_LOCKED) {
        handsRelease = RELEASE_FROM_HANDS;
    }
    if (newMotion == MOTION_STAND) {
        currentSpeed = 0;
    } else if (isRunning(newMotion) || newMotion == MOTION_SLIDE) {
        SetSpeedStart();
    }
    if (newMotion == MOTION_SLIDE) {
        slideCooldown = kSlideCooldownSteps;
    }
}

void CScPlayer::ForceMotion(CScPlayerImg* images, eMotionType newMotion, int mode, int parameter,
                            bool restart) {
    if (newMotion != motion || restart) {
        motion = newMotion;
        motionMode = mode;
        busyCounter = parameter;
        startClip(*images);
    }
    // Drops a queued motion in either case, or the next `Next` would replace the forced one.
    pendingMotion = MOTION_NONE;
}

void CScPlayer::Next(CScPlayerImg* images) {
    if (pendingMotion != MOTION_NONE) {
        motion = std::exchange(pendingMotion, MOTION_NONE);
        startClip(*images);
    } else if (motion == MOTION_SPRINT) {
        // A sprint gains speed here, and not in the step in which it starts.
        SetSpeedAcc();
    }
}

void CScPlayer::startClip(CScPlayerImg& images) {
    images.restart(place.clipSlot, std::abs(GetAniIdx()));
}

int CScPlayer::DoPlay(CScPlayerImg* images) {
    // The old clip stands still until `Next` has taken over the queued motion.
    if (pendingMotion != MOTION_NONE) {
        return 0;
    }
    images->DoPlay(place.clipSlot, std::abs(GetAniIdx()));
    const eMotionType followUp = images->followUp(motion);
    if (!images->hasEnded(place.clipSlot) || followUp == motion) {
        return 0;
    }
    SetMotion(followUp, motionMode, busyCounter);
    // `motion` is still the old one, since SetMotion has only queued the follow-up. A phase that
    // goes from 3 to 1 answers 2.
    return images->control(MOTION_COLUMN_POSSESSION_PHASE, motion) -
           images->control(MOTION_COLUMN_POSSESSION_PHASE, followUp);
}

int CScPlayer::GetAniIdx() const {
    const int direction = Get8Dir(facing);
    const int first = motion * kDrawnDirections;
    // Running in direction 2 gives 7 and mirrored -7, so the absolute value names the same clip
    // for both.
    return direction >= 0 ? first + direction : direction - first;
}

void CScPlayer::FaceAngle(int angle) {
    if (motionMode == MODE_LOCKED) {
        return;
    }
    if (std::abs(AngDis(facing, angle)) > kEasyTurn) {
        if (motion == MOTION_SPRINT) {
            // Set directly, so the clip is not restarted. The facing has to be compared before it
            // is overwritten below.
            motion = MOTION_RUN;
        }
        SetSpeedTouch();
    }
    facing = Mod(angle, 360);
}

void CScPlayer::FaceTarget(ScP3D point) {
    FaceAngle(headingTo(position, point));
}

void CScPlayer::TraceTargetAng(int angle, int mode, int parameter) {
    FaceAngle(angle);
    SetMotion(motion == MOTION_SPRINT ? MOTION_SPRINT : MOTION_RUN, mode, parameter);
    SetSpeedStart();
}

void CScPlayer::TraceTarget(ScP3D point, int mode, int parameter) {
    if (isAt(point)) {
        FaceTarget(point);
        SetMotion(MOTION_STAND, MODE_FREE, 0);
    } else {
        TraceTargetAng(headingTo(position, point), mode, parameter);
    }
}

bool CScPlayer::isAt(ScP3D point) const {
    return toPixels(GetRange3D(position, point)) <= kArrivedPixels;
}

void CScPlayer::SetSpeedStart() {
    // Lifts a slow man to his base speed and leaves a faster one alone.
    currentSpeed = std::max(currentSpeed, baseSpeed);
}

void CScPlayer::SetSpeedAcc() {
    SetSpeedStart();
    if (motionMode != MODE_STEADY) {
        currentSpeed = std::min(currentSpeed + acceleration, topSpeed);
    }
}

void CScPlayer::SetSpeedTouch() {
    // Takes off an eighth but stops at the base speed. With a base of 180, 216 becomes 189 and 200
    // becomes 180.
    currentSpeed = std::max(currentSpeed * 7 >> 3, baseSpeed);
}

void CScPlayer::SetKeyStop(int& counter) {
    if (counter >= 0 && counter < static_cast<int>(CON_STOP_KEY_FRAME.size())) {
        // Each cut applies to the speed left by the one before: 200 becomes 10, then 1, then 0.
        // Once the counter is past the table, the speed is left alone.
        currentSpeed = CON_STOP_KEY_FRAME[counter++] * currentSpeed / 100;
    }
}

int CScPlayer::GetMoveFrameFr(ScP3D target) const {
    const ScP3D way = target - position;
    if (way.x == 0 && way.y == 0) {
        return 0;
    }
    const ScP3D tenSteps = GetMovePos(GetAngleRange3D(position, target), baseSpeed * 10);
    // If ten steps cover 200 along x, a way of 600 gives 30. With nothing along y the answer is
    // 31, so it is at least 1 unless he is already there.
    const int byX = tenSteps.x != 0 ? way.x * 10 / tenSteps.x : 0;
    const int byY = tenSteps.y != 0 ? way.y * 10 / tenSteps.y : 0;
    return byX != 0 && byY != 0 ? std::min(byX, byY) : byX + byY + 1;
}

ScP3D CScPlayer::GetMoveFramePos(int steps) const {
    if (!isRunning(motion)) {
        return position;
    }
    // Reckons with the base speed and his stamina, even for a sprinter.
    return position + GetMovePos(facing, baseSpeed * steps * GetHPMov100() / 100);
}
