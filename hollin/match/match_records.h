// The state of a match, in groups. `CScGameState` has one of each.
//
// Team 0 is the user's. A slot is a place in a squad: 0 the keeper, up to 10 on the pitch, the rest
// on the bench. A step is one round of the simulation; a frame is one tick of the application.
#pragma once

#include <array>
#include <cstdint>

#include "hollin/match/pitch.h"

inline constexpr int kUserTeam = 0;
inline constexpr int kOpponentTeam = 1;
inline constexpr int kTeamCount = 2;
inline constexpr int kKeeperSlot = 0;
inline constexpr int kPlayersOnPitch = 11;
inline constexpr int kSubstitutionLimit = 3;

/// For a team, a slot or a player number. It matches nobody, not even another `kNobody`.
inline constexpr int kNobody = -1;
inline constexpr int kNoHeading = -1;

constexpr int otherTeam(int team) {
    return team ^ 1;
}

/// One number for a footballer on the pitch, 0 to 21.
constexpr int playerNumber(int team, int slot) {
    return team * kPlayersOnPitch + slot;
}

template <class T>
using PerTeam = std::array<T, kTeamCount>;

enum eGameStateType : int {
    STAGE_NONE = 0,
    STAGE_PLAY = 1,
    STAGE_KICKOFF = 2,
    STAGE_PERIOD_END = 3,
    STAGE_PERIOD_RESULT = 4,
    STAGE_GOAL = 5,
    STAGE_THROWIN = 6,
    STAGE_GOALKICK = 7,
    STAGE_CORNERKICK = 8,
    STAGE_FOUL = 9,
    STAGE_FREEKICK = 10,
    STAGE_OFFSIDE = 11,
    STAGE_YELLOWCARD = 12,
    STAGE_REDCARD = 13,
    STAGE_PENALTYKICK = 14,
    STAGE_PSO = 16,
    STAGE_MISSION_START = 17,
    STAGE_MISSION_END = 18,
    STAGE_PAUSE = 19,
    STAGE_SETTING = 20,
    STAGE_FROZEN = 21,
    STAGE_TUTORIAL = 22,
};

constexpr bool isRestartStage(eGameStateType stage) {
    return stage >= STAGE_THROWIN && stage <= STAGE_PENALTYKICK;
}

struct MatchStage {
    eGameStateType type = STAGE_NONE;
    int frame = 0;   ///< Counts steps in the stages that simulate, frames in the others.
    int cursor = 0;  ///< The stage's first argument.
    int argument = 0;
};

enum ePeriod : int {
    PERIOD_FIRST_HALF = 0,
    PERIOD_SECOND_HALF = 1,
    PERIOD_FIRST_EXTRA = 2,
    PERIOD_SECOND_EXTRA = 3,
    PERIOD_SHOOT_OUT = 4,  ///< And one more for each kick, so that its parity is the kicking team.
};

struct MatchClock {
    int period = PERIOD_FIRST_HALF;
    int ticks = 0;         ///< Steps of open play in this period.
    int finalWhistle = 0;  ///< Counts steps once the referee has decided to end the period.
    bool firstWhistleDue = false;
};

struct TeamRecord {
    int goals = 0;  ///< Those of the shoot-out included.
    std::array<int, PERIOD_SHOOT_OUT> periodGoals{};
    int possession = 0;  ///< Steps.
    int shots = 0;
    int shotsOnTarget = 0;
    int fouls = 0;
    int yellowCards = 0;
    int redCards = 0;
    int corners = 0;
};

/// What the user's own footballer has done in a my-league match.
struct CreatedPlayerRecord {
    int shots = 0;
    int shotsOnTarget = 0;
    int goals = 0;
    int ownGoals = 0;
    int assists = 0;
    int fouls = 0;
    int cardState = 0;  ///< Yellow cards; 2 once he is sent off.
    int passes = 0;
    int passesCompleted = 0;
    int tacklesWon = 0;
    int tacklesLost = 0;
    bool passUnderWay = false;  ///< He passed, and nobody has touched the ball since.
    bool scoredGoAhead = false;
    bool completedComeback = false;
    bool teamHasBeenBehind = false;
};

enum eSprintLatch : int {
    SPRINT_UNLATCHED = 0,
    SPRINT_LATCHED = 1,  ///< He sprints with the ball.
    SPRINT_ENDING = 2,   ///< The key is up; his next touch ends the sprint.
};

/// The keys as the match sees them: `GsVKey` values, -1 for none.
struct MatchInput {
    int keyNow = -1;
    int keyBefore = -1;  ///< The key last released; none from a new press on.
    int holdCount = 0;   ///< 1 on the frame in which a key becomes active.
    bool touchKeyPending = false;
    int16_t touchX = 0;
    int16_t touchY = 0;

    int direction = kNoHeading;
    int heldDirection = kNoHeading;
    int directionHoldTime = 0;
    int aimHoldOption = 1;  ///< 1 or 2: how long a released direction key keeps acting.
};

/// What the user has asked of his footballer.
struct UserControl {
    /// Where `actionTimer` starts for each key. Both run out after the same time.
    static constexpr int kShotTimer = 130;
    static constexpr int kPassTimer = 30;

    int player = kNobody;  ///< A slot of team 0.
    int actionTimer = 0;
    int charge = 0;      ///< 0 to 7.
    int chargeCopy = 0;  ///< The charge when the kick began; the computer's passes set it too.
    bool chargeAllowed = false;
    eSprintLatch sprintLatch = SPRINT_UNLATCHED;
    int aim = kNoHeading;      ///< Of a set piece, or of a pass played while turning.
    int passTarget = kNobody;  ///< The slot that his pass would reach; the drawing picks it.
    bool passRequest = false;  ///< In my league: a team-mate is asked to pass to him,
    bool shotRequest = false;  ///< or to shoot.
};

enum eSetPieceMode : int {
    SET_PIECE_NONE = 0,
    SET_PIECE_THROW_IN = 1,
    SET_PIECE_FREE_KICK = 2,  ///< A goal kick too.
    SET_PIECE_CORNER = 3,
    SET_PIECE_PENALTY = 4,
    SET_PIECE_DECIDED = 5,  ///< A kick of the shoot-out has been scored or missed.
};

enum eKickOff : int {
    KICK_OFF_PLAYED = -1,
    KICK_OFF_NONE = 0,
    KICK_OFF_PENDING = 1,
    KICK_OFF_PASSING = 2,
};

struct Restart {
    int team = 0;
    int player = 0;
    ScP3D spot;
    eSetPieceMode mode = SET_PIECE_NONE;
    bool waiting = false;
    int waitSteps = 0;
    eKickOff kickOff = KICK_OFF_NONE;
};

struct Cards {
    bool yellow = false;  ///< For the current foul, until it has been shown.
    bool red = false;
    int pendingSentOff = kNobody;  ///< A player number; he leaves when play resumes.
};

struct Offside {
    PerTeam<int> line{};  ///< The x of each team's deepest field player.
    int watchedTeam = kNobody;
    int watchedLine = 0;  ///< The line when that team last kicked.
    std::array<bool, kPlayersOnPitch> beyond{};
    bool exempt = false;
};

/// Decides scorers and assists.
struct TouchLog {
    int last = kNobody;
    int previous = kNobody;
    int age = 0;
};

struct Possession {
    bool keeperHolds = false;  ///< Also while a thrower, a trick or a wind-up holds the ball.
    int keeperHoldSteps = 0;
    int sameHolder = 0;  ///< A player number.
    int sameHolderSteps = 0;
    int passReceiver = kNobody;   ///< A player number.
    int flickUpPlayer = kNobody;  ///< A player number.
    int supportShotCountdown = 0;
};

struct Shot {
    ScP3D target;     ///< Where the ball will cross the goal line.
    ScP3D intercept;  ///< Where it comes closest to the keeper.
    int interceptCountdown = 0;
    bool diveLock = false;
    int aiBonus = 0;  ///< Added to the computer's chance to shoot, for one step.

    bool underWay() const { return target.x != 0; }
    bool hasIntercept() const { return intercept.x != 0; }
};

/// Animations of "gameeff.pzx".
enum eBallEffect : int {
    EFFECT_FIRST_SPRINT = 0,  ///< Eight directions each.
    EFFECT_FIRST_SLIDE = 8,
    EFFECT_SHOT = 16,
    EFFECT_STRONG_KICK = 17,
    EFFECT_PASS = 18,
    EFFECT_TRAP = 19,
    EFFECT_DEFLECTION = 20,
    EFFECT_REBOUND = 21,
    EFFECT_TACKLE = 22,
    EFFECT_HEADER = 23,
    EFFECT_SHOT_TRAIL = 24,
};

struct BallEffect {
    ScP3D point;
    int animation = 0;
    int countdown = 0;  ///< Frames.
};

/// The pause before a special shot, while the shooter's picture is shown.
struct CutIn {
    static constexpr int kFrames = 12;
    /// Unlike a player number, this counts 12 to a team.
    static constexpr int kTeamStride = 12;
    static constexpr int number(int team, int slot) { return team * kTeamStride + slot; }

    int player = 0;
    int animation = 0;
    int countdown = 0;
};

enum eHintKind : int {
    HINT_OFFSIDE = 0,
    HINT_PASS = 1,
    HINT_TIRED = 2,
    HINT_SHOOT = 3,
};

/// A call shown over a footballer of team 0 in my league.
struct Hint {
    eHintKind kind = HINT_OFFSIDE;
    int countdown = 0;
    int player = 0;
};

enum eCelebration : int {
    CELEBRATION_RUN = 1,
    CELEBRATION_HUDDLE = 2,
};

struct Celebration {
    int team = 0;  ///< That scored.
    eCelebration kind = CELEBRATION_RUN;
    ScP3D point;
};

struct ShootOut {
    int kick = -1;  ///< -1 before the first; team 0 takes the even ones.
    PerTeam<int> nextKicker{};
    std::array<bool, 10> results{};  ///< A window that slides from the eleventh kick on.
    int waitFrames = 0;
    bool scored = false;

    bool underWay() const { return kick >= 0; }
    /// The kick that `results` begins with.
    int windowStart() const { return kick < 10 ? 0 : (kick - 8) / 2 * 2; }
};

struct Tutorial {
    static constexpr int kShowingMessage = -1;

    int step = 0;  ///< A row of "XlsTutorialT.zt1".
    int progress = kShowingMessage;
    bool controlsShown = false;
    bool opponentsHeld = false;
};

struct SlotPair {
    int first = kNobody;
    int second = kNobody;
};

struct Substitutions {
    PerTeam<int> left{kSubstitutionLimit, kSubstitutionLimit};
    PerTeam<std::array<SlotPair, kSubstitutionLimit>> planned{};
    int changeBoxTimer = 0;  ///< Counts frames up from 1 while changes are announced.
    int fatigueMessageTimer = 0;
};

struct Camera {
    static constexpr int kShakeFrames = 12;

    ScP2D centre;  ///< Pixels of the pitch drawing.
    ScP2D origin;  ///< Where the centre spot is on the screen.
    int shotShake = 0;
    bool followsUser = false;
};

struct Display {
    /// The halfway line, the penalty box and the goal area of one half, four corners each.
    std::array<ScP2D, 12> markings{};
    bool ballBehindGoalLine = false;
    bool specialButton = false;
    bool specialShotReady = false;
    bool specialBlink = false;
    int introPicture = 0;
};
