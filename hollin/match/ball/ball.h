// The match ball: a point with drag, gravity, curl and bounce, moved once per step.
#pragma once

#include <array>

#include "hollin/gfx/package/package_manager.h"
#include "hollin/match/match_records.h"
#include "hollin/match/players/motion.h"

enum eSpecialBall : int {
    SPECIAL_BALL_NONE = -1,
    SPECIAL_BALL_CANNON = 0,
    SPECIAL_BALL_PHANTOM = 1,   ///< Flies among five decoys.
    SPECIAL_BALL_DRIFTING = 2,  ///< Stuns the other team, and is fired again at its end.
    SPECIAL_BALL_DASH = 3,      ///< The shooter first dashes towards the goal.
};

/// Where the ball will come down.
struct BallForecast {
    static constexpr int kNoApex = -1;
    /// In pixels: a ball above this cannot be played.
    static constexpr int kReachableHeight = 40;

    ScP3D low;           ///< Where it falls below `kReachableHeight`.
    ScP3D landing;       ///< Both lie on the ground.
    int apex = kNoApex;  ///< Pixels.
};

/// All of a ball but its pictures. Predictions run on copies of this.
struct BallState {
    ScP3D position;
    BallForecast forecast;
    int speed = 0;          ///< Along the ground, per step.
    int verticalSpeed = 0;  ///< Positive upwards.
    int spin = 0;
    int holderTeam = kNobody;  ///< Who played it last.
    int holder = 0;
    int heading = 0;
    int touchLock = 0;            ///< Steps in which the holder cannot play it again.
    int deflectionCountdown = 0;  ///< Steps in which it can only bounce off a footballer.
    eSpecialBall specialKind = SPECIAL_BALL_NONE;
    int specialTimer = 0;  ///< Steps left of a special shot's straight flight.

    bool heldBy(int team, int slot) const { return holderTeam == team && holder == slot; }
    int heightInPixels() const { return toPixels(position.z); }
    /// Out of reach now, on a flight that was foreseen to go that high.
    bool isFlyingHigh() const {
        return forecast.apex > BallForecast::kReachableHeight &&
               heightInPixels() > BallForecast::kReachableHeight;
    }
    int pace() const;
    /// One step in which nothing is hit and nothing is foreseen.
    void predictStep();

protected:
    void move();
    /// Answers whether the ball met the ground.
    bool applyForces();
    void finishStep();
};

class CScBall : public BallState {
public:
    CScBall() = default;
    CScBall(const CScBall&) = delete;
    /// Copies the state and not the pictures.
    CScBall& operator=(const CScBall& other);

    void init();
    /// One step. Answers whether the ball hit a post, which a predicting ball never does.
    bool Update(bool predict);
    void SetBoundPos();
    /// The position after `frame` - 1 steps.
    ScP3D GetMoveFramePos(int frame) const;

    /// A kick. The ball's speed becomes half the power.
    void Force(int team, int slot, int newHeading, int power, int lift, int curl);
    /// A deflection off a footballer.
    void Bound(int team, int slot, int newHeading);

    bool CheckGoalPost();
    /// The net from inside, and from outside.
    void CheckGoalArea();
    void CheckGoalArea2();
    void CheckUpperFence();
    /// Moves the ball along its path onto a line across the pitch, if this step would pass it.
    void StickMove(int lineX);

    void SetSpecialBall(eSpecialBall kind, int steps);
    void EndSpecialBall();
    bool hasSpecialPictures() const { return static_cast<bool>(m_specialPackage); }
    /// For a drawn direction of 0 to 4; null when the picture is missing.
    CGxPZxAni* specialAnimation(int direction) const;

private:
    void noteNewFlight();
    void rebound(int newHeading, int speedDivisor);

    Ref<CGxPZxMgr> m_specialPackage;
    std::array<Ref<CGxPZxAni>, kDrawnDirections> m_specialClips;
};
