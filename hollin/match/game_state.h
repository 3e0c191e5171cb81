// One football match, the application's second top state.
//
// The groups of state are public: each source file of the match works on them through small steps
// of its own, which this header need not know.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "hollin/gamesys/state.h"
#include "hollin/gfx/draw_op.h"
#include "hollin/match/ball/ball.h"
#include "hollin/match/draw/match_assets.h"
#include "hollin/match/match_records.h"
#include "hollin/match/players/motion.h"
#include "hollin/match/players/team.h"
#include "hollin/platform/runtime/geometry.h"

class CScPlayerImg;

/// Who chooses the direction of a dribble.
enum eKeyAIType : int {
    DRIBBLE_EXACTLY = 0,
    DRIBBLE_NEAR_KEY = 1,  ///< Within 60 degrees of the user's direction.
    DRIBBLE_FREELY = 2,
};

/// A direction, and how many degrees it lies from the one that was wanted.
struct SSAngle {
    int16_t angle = 0;
    int16_t value = 0;
};

class CScGameState : public CGsState {
public:
    CScGameState();
    ~CScGameState() override;

    CScTeam& team(int index) { return *m_teams[index]; }
    CScPlayer& player(int teamIndex, int slot) { return team(teamIndex).player(slot); }
    CScBall& ball() { return *m_ball; }
    /// The application's sprite set, which also holds the animation control table.
    static CScPlayerImg& playerImages();
    bool isMyLeague() const;
    bool isUserPlayer(int teamIndex, int slot) const {
        return teamIndex == kUserTeam && slot != kNobody && slot == m_user.player;
    }
    /// The team whose goal is on the left of the screen.
    int leftTeam() const { return m_clock.period & 1; }
    /// The team whose goal is on that side of the centre line.
    int defendersOfEnd(int x) const { return x > 0 ? otherTeam(leftTeam()) : leftTeam(); }
    /// Negative when the user's team is behind.
    int userLead() const { return m_records[kUserTeam].goals - m_records[kOpponentTeam].goals; }

    // Life cycle (flow/).
    int Initialize() override;
    int Release() override;
    int KeyProc() override;
    int Update() override;
    int Draw() override;
    int InitKeymap() override;
    void OnSuspend() override {}
    void OnResume() override {}
    void DoChangeState() override {}
    void LoadBack(int palette);
    void FreeBack();
    void LoadPlayer() {}
    void FreePlayer() {}
    void ExceptionExLoop() {}
    void UpdateTeamInfo(CScPlayerImg* images, CScTeam* team0, CScTeam* team1);
    /// The same, for this match. The sprite set must load again before it draws a new look.
    void refreshPlayerLooks();
    /// The value's place in the list, to which it is added if need be; 0 when the list is full.
    static int CheckIdxColl(uint8_t* list, int value, uint8_t* count);
    /// Takes over the direction-hold option, and works out everybody's abilities.
    void refreshOptionsAndAbilities();
    void DoPlay();
    void PlayBackSound();
    void SetBallEff(eBallEffect effect, int frames);
    /// Starts an animation of the effect package from its first frame, if there is one.
    void rewindEffect(int animation);

    // Stages and input (flow/).
    void ChangeStage(eGameStateType stage, int cursor = 0, int argument = 0, int startFrame = 0);
    /// The application has lost the screen: opens the pause menu where the stage allows it.
    void Interrupt() override;
    void ResetTouchInput() override;
    /// In the tutorial and the shoot-out the pause menu has no line-up and no strategy.
    bool hasShortPauseMenu() const;
    int Update_Main();
    int KeyProc_Main();
    void OnKeyPress(int key) override;
    void OnKeyRelease(int key) override;
    void OnPointerPress(GxPointerPos* pointer) override;
    void OnPointerRelease(GxPointerPos* pointer) override;
    void OnPointerMove(GxPointerPos* pointer) override;
    static bool isDpad(int key);

    // Periods, missions and the shoot-out (rules/).
    void InitPeriod(int kickOffTeam);
    int periodSeconds() const;
    bool isDecided() const;
    bool CheckMission();
    bool CheckEndMission();
    void SetPSO();
    void SetPSOResult(bool scored);

    // Restarts and offside (rules/).
    void SettingInit(CScPlayer* kicker);
    void SettingThrowing(CScPlayer* kicker);
    void SettingGoalkick(CScPlayer* kicker);
    void SettingCornerkick(CScPlayer* kicker);
    void SettingFreekick(CScPlayer* kicker);
    void SettingPenaltykick(CScPlayer* kicker);
    void UpdatePlayerThrowin();
    void UpdatePlayerCele();
    void SetOffside(int team, int slot);
    int AngRevise(int heading);

    // Fouls and records (rules/).
    void FoulCheck(int team, int slot, int victim, int force);
    int possessionPercent(int team) const;
    void SetTouchLog(int team, int slot, bool clean);
    void RecGoal(int team, int slot);
    void RecShoot(int team, int slot);
    void RecCornerKick(int team);
    void RecFoul(int team, int slot);
    void RecYellow(int team, int slot);
    void RecRed(int team, int slot);

    // Substitutions and the user's footballer (rules/).
    void SetChangePlayer();
    void CheckAIReplace(int team);
    void AIChangeClear();
    void SetSwapPlayer();
    void ChangePlayer(int team, int a, int b);
    void ChangePlayer(int slot);

    // Kicking the ball (ball/).
    void Force(int team, int slot, int heading, int power, int verticalSpeed, int spin);
    void BallMoveThrowing(int team, int slot);
    void BallMoveKeeper(int team, int slot);
    void BallMoveSapo(int team, int slot);
    void BallMoveHero1(int team, int slot);
    void BallMoveHero2(int team, int slot);
    void BallMoveHero3(int team, int slot);
    void BallMoveHero4(int team, int slot);
    void BallMoveHero5(int /*team*/, int /*slot*/) {}
    /// What happens to a held ball when a motion lets go of it.
    static const std::array<void (CScGameState::*)(int, int), 8> BallMove;

    // Playing the ball (ball/).
    /// False when the pass is not played: a computer's throw-in that would be too long.
    bool SetPlayerPass(int team, int slot, int motion);
    int GetPassPlayer(int team, int passer, int motion, int angle, int power, int* distance);
    int AIPassSelect(int team, int passer);
    void SetPlayerKick(int team, int slot, bool retry);
    void SetPlayerHeading(int team, int slot);
    void SetPlayerDHeading(int team, int slot);
    void SetPlayerSliding(int team, int slot);
    void SetPlayerDiving(int team, int slot, eMotionType caught);
    void SetPlayerCatch(int team, int slot);
    void SetReleaseCatch(int team, int slot);
    void SetPlayerDribbleCheck(int team, int slot, int direction, eKeyAIType kind);
    void SetPlayerDribble(int team, int slot, int angle);
    void StickBall(int team, int slot, int heightInPixels);

    // Finding a way past opponents (ball/).
    static bool IsClockWise(int a, int b, int c);
    static SSAngle GetNearAng(int a, int b, int reference);
    static SSAngle GetAbleAng0(int direction, int high, int low);
    static SSAngle GetAbleAng1(int direction, int angle, int distance, int high, int low);
    static SSAngle GetAbleAng2(int direction, int angle1, int distance1, int angle2, int distance2,
                               int high, int low);
    int GetSelectAng(const SSAngle* candidates, int count, int direction);
    static int GetDribbleAngP1(int a, int b, int limit);

    // Moving the footballers (players/).
    static ePosAreaType GetPosArea(ScP3D point, bool side);
    void SetMotion(int team, int slot, eMotionType motion, int mode, int parameter);
    void TraceTargetAng(int team, int slot, int angle, int mode, int parameter);
    void TraceTarget(int team, int slot, ScP3D point, int mode, int parameter);
    void SetJump(int team, int slot, int verticalSpeed, int gravity, int speed);
    void UpdatePlayer(bool noRestartClear);
    void CollisionPlayer();

    // Decisions (ai/).
    void CheckValue();
    void ProcPlayer(bool noActions);
    ScP3D GetDefualtPos(int team, int slot);
    /// Draws a point in front of the thrower, and answers the slot of the team-mate nearest to it.
    int drawThrowInReceiver(ScP3D& point);
    /// The smallest squared distance of a team's footballers to the point.
    int64_t GetPosNearRan(int team, ScP3D point, int* slot, int excluded, bool skipKeeper);
    void TraceBall(int team, int slot, ScP3D target);
    void AItoKeep(int team, int slot, ePosAreaType zone);
    void AItoKeepDiving(int team, int slot);
    void AItoKeepPunching(int team, int slot);
    void AItoDef(int team, int slot, ePosAreaType zone);
    void AItoGoal(int team, int slot, ePosAreaType zone);
    void AItoMarkCut(int team, int slot, ePosAreaType zone);
    void AItoMarkPl(int team, int slot, int marked);

    // Drawing (draw/). It is part of the game: it ends the freeze after a substitution, picks the
    // pass target, moves the phantom balls and draws random numbers.
    int DrawMain();
    void DrawMainAll(int shootOut);
    void SetBackScr(int x, int y, bool snap);
    void DrawBack();
    void DrawObject();
    int DrawParticle();
    void DrawPlayerShadow(int team, int slot);
    void DrawUserArrow(int team, int slot);
    void DrawPlayer(int team, int slot);
    void DrawBall();
    void DrawCurDir(int x, int y, int animation, int edgeFrameBase, bool callMarker);
    void DrawBallOutEff(int animation, int frame, enumDrawOP op, int param, bool flash);
    void DrawTopUI();
    void DrawMiniMap(int centreX, int centreY);
    void DrawInfoBox(int side, int y, int team, int slot);
    void DrawChangeBox(int x, int y, int team, int first, int second);
    void DrawPSOBox(int x, int y);
    void DrawTutCur(TGXRECT area);
    void DrawEngChar(const char* text, int x, int y, enumDrawOP op, int param);

    /// My league's fast-forward: whether it is on, and whether its button is showing.
    static inline bool s_bMyAcc = false;
    static inline bool s_bShowAccBtn = false;

    PerTeam<std::unique_ptr<CScTeam>> m_teams;
    PerTeam<TeamKits> m_kits{};
    std::unique_ptr<CScBall> m_ball;
    /// The decoys of the second special shot; null outside it.
    std::array<std::unique_ptr<CScBall>, 5> m_phantomBalls;
    MatchAssets m_assets;

    int m_gameType = 0;
    int m_stadium = 0;
    int m_strategy = 0;
    int m_stepsPerFrame = 1;
    /// While above 0 nothing is simulated and no key is read. The drawing counts it and ends it.
    int m_freeze = 0;
    int m_missionGoals = 0;

    MatchStage m_stage;
    /// The stage that a suspend interrupted, which the pause menu goes back to.
    MatchStage m_interrupted;
    MatchClock m_clock;
    PerTeam<TeamRecord> m_records;
    CreatedPlayerRecord m_created;
    MatchInput m_input;
    UserControl m_user;
    Restart m_restart;
    Cards m_cards;
    Offside m_offside;
    PerTeam<TouchLog> m_touches;
    Possession m_possession;
    Shot m_shot;
    BallEffect m_ballEffect;
    CutIn m_cutIn;
    Hint m_hint;
    Celebration m_celebration;
    ShootOut m_shootOut;
    Tutorial m_tutorial;
    Substitutions m_substitutions;
    Camera m_camera;
    Display m_display;
};
