// One footballer of a squad during a match. The match decides what he does; he moves, tires, and
// finds out whether he reaches the ball.
#pragma once

#include <array>
#include <cstdint>

#include "hollin/gamesys/data/team_tables.h"
#include "hollin/match/match_records.h"
#include "hollin/match/players/appearance.h"
#include "hollin/match/players/motion.h"

class CScBall;
class CScPlayerImg;

struct Abilities {
    int kicking = 0;
    int speed = 0;
    int technique = 0;
    int stamina = 0;
};

enum eAceKind : int {
    ACE_NONE = 0,
    ACE_CREATED = 1,
    ACE_FIRST_NAMED = 2,  ///< And one more for each further ace of the player table.
};

enum eHandsRelease : int {
    RELEASE_NONE = 0,
    RELEASE_FROM_HANDS = 1,
    RELEASE_THROW_IN = 2,
};

/// What `CScPlayer::Update` answers when he does not play the ball. When he does, it is his motion.
enum eContact : int {
    CONTACT_NONE = -1,
    CONTACT_TOO_EARLY = -2,  ///< He reaches it on a tick of his motion that plays no ball.
    CONTACT_DEFLECTED = -3,
};

/// What belongs to a slot of the squad, and stays there when two footballers are swapped.
struct FormationPlace {
    int line = LINE_KEEPER;
    bool wide = false;  ///< One of the two outer midfielders.
    int depth = 0;      ///< Per cent of a half, from his own goal line.
    int width = 0;      ///< Per cent of the way to a touch line.
    int clipSlot = 0;   ///< His play state in `CScPlayerImg`.
};

struct Jump {
    int verticalSpeed = 0;
    int gravity = 0;  ///< 0 on the ground.
    int speed = 0;
};

class CScPlayer {
public:
    static constexpr int kFullSprintGauge = 3200;
    /// Stamina is condition times this.
    static constexpr int kStaminaPerCondition = 32;
    static constexpr int kSliding = 100;
    /// As a dive angle: he has chosen to stay where he is.
    static constexpr int kNoDive = 1000;

    /// Works out this match's abilities from the difficulty, the career's year and his line.
    void SetPlayerSA(int team);
    /// Per cent of his speed that his stamina leaves him.
    int GetHPMov100() const;

    /// Takes effect at the next `Next`.
    void SetMotion(eMotionType newMotion, int mode, int parameter);
    /// Takes effect at once.
    void ForceMotion(CScPlayerImg* images, eMotionType newMotion, int mode = MODE_FREE,
                     int parameter = 0, bool restart = false);
    void Next(CScPlayerImg* images);
    /// Advances his animation. Answers by how much a follow-up motion lowers the possession phase.
    int DoPlay(CScPlayerImg* images);
    /// Negative for an animation that is drawn mirrored.
    int GetAniIdx() const;

    void FaceAngle(int angle);
    void FaceTarget(ScP3D point);
    void TraceTargetAng(int angle, int mode, int parameter);
    void TraceTarget(ScP3D point, int mode, int parameter);
    void SetSpeedStart();
    void SetSpeedAcc();
    void SetSpeedTouch();
    void SetKeyStop(int& counter);

    /// Steps that he needs to get there.
    int GetMoveFrameFr(ScP3D target) const;
    /// Where he will be after that many steps.
    ScP3D GetMoveFramePos(int steps) const;

    /// One step. Answers his motion when he plays the ball, else an `eContact`.
    int Update(CScPlayerImg* images, CScBall* ball, bool canTouch, bool keepOnPitch, bool hasBall);

    /// Within two pixels, on the ground plan.
    bool isAt(ScP3D point) const;
    bool isKeeper() const { return place.line == LINE_KEEPER; }
    bool isAirborne() const { return jump.gravity != 0; }
    int condition() const { return stamina / kStaminaPerCondition; }
    /// Divides a spread, or multiplies a chance: an ability of 400 leaves it as it is.
    static constexpr int kSkillScale = 1500;
    static constexpr int skillFactor(int ability) { return ability + 1100; }

    char name[kPlayerNameBytes + 1] = {};  ///< CP949, always terminated.
    Abilities base;
    Abilities effective;  ///< 100 to 999.
    int duelStrength = 0;
    int naturalLine = LINE_KEEPER;
    Appearance appearance;
    int aceKind = ACE_NONE;
    int specialShots = 0;
    FormationPlace place;

    ScP3D position;
    int facing = 0;
    eMotionType motion = MOTION_STAND;
    eMotionType pendingMotion = MOTION_NONE;
    int motionMode = MODE_FREE;
    int busyCounter = 0;  ///< The parameter of his motion. While above 0 he decides nothing new.
    int possessionPhase = 0;
    Jump jump;
    int currentSpeed = 0;
    int baseSpeed = 0;
    int topSpeed = 0;
    int acceleration = 0;
    int sprintGauge = 0;
    int stamina = 0;

    bool mayCatch = false;
    int diveAngle = kNoHeading;
    eHandsRelease handsRelease = RELEASE_NONE;
    int slideCooldown = 0;
    int slideMarker = 0;  ///< `kSliding` until the slide has met the ball or a leg.

    bool available = true;  ///< False once he has been substituted.
    bool booked = false;
    bool sentOff = false;  ///< Off the pitch; the tutorial hides footballers this way too.
    int goals = 0;
    int assists = 0;

private:
    void startClip(CScPlayerImg& images);
    void advance(const CScPlayerImg& images, const CScBall& ball, int tickEntry);
    void spendOrRecover(bool hasBall);
    int meetBall(const CScPlayerImg& images, CScBall& ball, int tickEntry);
};
