// What a footballer can be doing. A motion is a row of the animation control table and five
// animations of "player.pza", one for each drawn direction.
#pragma once

enum eMotionType : int {
    MOTION_NONE = -1,
    MOTION_STAND = 0,
    MOTION_RUN = 1,
    MOTION_SPRINT = 2,
    MOTION_KICK = 3,
    MOTION_KICK_VARIANT = 4,
    MOTION_PASS = 5,
    MOTION_LONG_PASS = 6,
    MOTION_HEADER = 7,
    MOTION_SLIDE = 9,
    MOTION_THROW_IN = 10,
    MOTION_GET_UP = 11,  ///< Follows a locked motion that waits for a key; it releases a throw-in.
    MOTION_TRAP = 12,
    MOTION_TRAP_HIGH = 13,
    MOTION_KEEPER_LEAP = 16,  ///< Outside his box, so without hands.
    MOTION_JUMPING_HEADER = 17,
    MOTION_HEADER_VARIANT_A = 18,
    MOTION_HEADER_VARIANT_B = 19,
    MOTION_DIVING_HEADER = 20,
    MOTION_CHEER_A = 21,
    MOTION_CHEER_B = 22,
    MOTION_SCORER_CHEER = 23,
    MOTION_GROUP_CHEER = 24,
    MOTION_FALL_FOULED = 26,
    MOTION_FALL_TACKLED = 27,
    MOTION_HOLD_BALL = 28,
    MOTION_KEEPER_DIVE = 29,
    MOTION_KEEPER_DIVE_CAUGHT = 30,
    MOTION_KEEPER_JUMP = 31,
    MOTION_KEEPER_JUMP_CAUGHT = 32,
    MOTION_SIDESTEP_RIGHT = 33,
    MOTION_SIDESTEP_LEFT = 34,
    MOTION_TURN_KICK_RIGHT = 35,
    MOTION_TURN_KICK_LEFT = 36,
    MOTION_FLICK_UP = 39,
    MOTION_KNOCK_ON = 40,
    MOTION_TURN_PASS_RIGHT = 41,
    MOTION_TURN_PASS_LEFT = 42,
    MOTION_TIRED = 43,
    MOTION_FIRST_WIND_UP = 44,  ///< Each special shot has a wind-up, then a follow-through.
};

inline constexpr int kMotionCount = 54;
inline constexpr int kDrawnDirections = 5;
inline constexpr int kSpecialShotCount = 5;

/// Standing, running or sprinting.
constexpr bool isPlainMovement(int motion) {
    return motion >= MOTION_STAND && motion <= MOTION_SPRINT;
}

constexpr bool isRunning(int motion) {
    return motion == MOTION_RUN || motion == MOTION_SPRINT;
}

constexpr bool isKick(int motion) {
    return motion == MOTION_KICK || motion == MOTION_TURN_KICK_RIGHT ||
           motion == MOTION_TURN_KICK_LEFT;
}

constexpr bool isPass(int motion) {
    return motion == MOTION_PASS || motion == MOTION_LONG_PASS ||
           motion == MOTION_TURN_PASS_RIGHT || motion == MOTION_TURN_PASS_LEFT;
}

constexpr bool isWindUp(int motion) {
    return motion >= MOTION_FIRST_WIND_UP && motion < kMotionCount && motion % 2 == 0;
}

constexpr bool isFollowThrough(int motion) {
    return isWindUp(motion - 1);
}

constexpr eMotionType windUpMotion(int specialShot) {
    return static_cast<eMotionType>(MOTION_FIRST_WIND_UP + 2 * specialShot);
}

constexpr eMotionType followThroughMotion(int specialShot) {
    return static_cast<eMotionType>(windUpMotion(specialShot) + 1);
}

/// How a motion was asked for.
enum eMotionMode : int {
    MODE_KEEP_SPRINTING = -1,  ///< Acts as `MODE_FREE`.
    MODE_FREE = 0,
    MODE_LOCKED = 1,  ///< He neither turns nor takes a request to stand, run or sprint.
    MODE_STEADY = 2,  ///< He does not speed up.
    MODE_AS_PASS = 3,
};

/// The columns of "XlsAniCtrl.zt1", whose row is the motion.
enum eMotionColumn : int {
    MOTION_COLUMN_FIRST_TICK = 0,  ///< One column for each tick of the animation.
    MOTION_COLUMN_LAST_TICK = 11,
    MOTION_COLUMN_REACH_LOW = 12,  ///< Per cent chance to reach a ball up to 12 pixels above him,
    MOTION_COLUMN_REACH_MIDDLE = 13,  ///< up to 26,
    MOTION_COLUMN_REACH_HIGH = 14,    ///< and up to 39.
    MOTION_COLUMN_FOLLOW_UP = 15,
    MOTION_COLUMN_CONTACT_DISTANCE = 16,  ///< Pixels in front of him.
    MOTION_COLUMN_POSSESSION_PHASE = 17,  ///< Its drop between two motions picks a `BallMove`.
    MOTION_COLUMN_LOCK = 18,              ///< 0 free, below 0 played out, above 0 waits for a key.
    MOTION_COLUMN_CHASES_BALL = 19,
    MOTION_COLUMN_COUNT = 20,
};

/// In a tick column: the step in quarters of his speed, and whether he may play the ball.
inline constexpr int kTickSpeedMask = 7;
inline constexpr int kTickPlaysBall = 64;
