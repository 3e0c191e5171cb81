// The three records through which the menus and the match exchange everything: the set-up of the
// match to play, and its results. `CSStatic` holds one of each.
//
// Side 0 is the user's team and side 1 the opponent.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

/// The slots of a squad: the eleven, seven substitutes, an ace and the created player.
inline constexpr int kSquadSlots = 20;
inline constexpr int kAceSlot = 18;
inline constexpr int kCreatedPlayerSlot = 19;

/// A player id is a row of the player table, team * `kSquadSlots` + slot, or one of these.
inline constexpr int kNoPlayerId = -1;
inline constexpr int kFirstAceId = 1600;
inline constexpr int kAceCount = 4;
inline constexpr int kCreatedPlayerId = 9999;

constexpr bool isAceId(int id) {
    return id >= kFirstAceId && id < kFirstAceId + kAceCount;
}

inline constexpr int kFullCondition = 9999;

/// Player ids by slot.
using LineUp = std::array<int32_t, kSquadSlots>;

/// 18, 19 with an ace, or 20 with the created player too.
constexpr int squadSizeOf(const LineUp& lineUp) {
    if (lineUp[kAceSlot] == kNoPlayerId) {
        return kAceSlot;
    }
    return lineUp[kCreatedPlayerSlot] == kNoPlayerId ? kCreatedPlayerSlot : kSquadSlots;
}

/// 0 to `kFullCondition`, by slot.
using SquadConditions = std::array<uint16_t, kSquadSlots>;

/// Defenders, midfielders, forwards and a fourth digit that is 0.
using FormationDigits = std::array<int32_t, 4>;
enum FormationDigit : int {
    DIGIT_DEFENDERS = 0,
    DIGIT_MIDFIELDERS = 1,
    DIGIT_FORWARDS = 2,
    DIGIT_EXTRA = 3,
};

/// By formation index.
inline constexpr std::array<FormationDigits, 6> kFormations = {
    {{4, 4, 2, 0}, {3, 5, 2, 0}, {3, 6, 1, 0}, {4, 3, 3, 0}, {4, 5, 1, 0}, {5, 3, 2, 0}}};

/// The index in `kFormations`, or `otherwise` for digits that are not there.
int formationIndexOf(const FormationDigits& digits, int otherwise);

/// Strategies run from the most defensive, 0, to the most attacking.
inline constexpr int kStrategyCount = 5;
inline constexpr int kBalancedStrategy = 2;

inline constexpr int kStadiumCount = 3;

/// By length option. The match clock runs 5 / factor seconds a tick.
inline constexpr std::array<int32_t, 4> kMatchLengthFactors = {4, 5, 7, 9};

/// A value for each side, reached by name or by the side's number.
template <class T>
struct UserFirst {
    T user{};
    T opponent{};

    T& operator[](int side) { return side == 0 ? user : opponent; }
    const T& operator[](int side) const { return side == 0 ? user : opponent; }
};

/// The same, lying the other way round in memory.
template <class T>
struct OpponentFirst {
    T opponent{};
    T user{};

    T& operator[](int side) { return side == 0 ? user : opponent; }
    const T& operator[](int side) const { return side == 0 ? user : opponent; }
};

enum GameType : int32_t {
    GAME_EXHIBITION = 0,
    GAME_MY_LEAGUE = 1,
    GAME_SEASON = 2,
    GAME_CUP = 3,
    GAME_MISSION = 4,
    GAME_TUTORIAL = 5,
};

enum Difficulty : int {
    DIFFICULTY_EASY = 0,
    DIFFICULTY_NORMAL = 1,
    DIFFICULTY_HARD = 2,
};

/// What follows a draw.
enum TieBreakRule : int {
    TIE_BREAK_NONE = 0,
    TIE_BREAK_EXTRA_TIME = 1,
    TIE_BREAK_SHOOT_OUT = 2,  ///< After extra time.
};

enum PitchCondition : int {
    PITCH_DRY = 0,
    PITCH_WET = 1,
};

enum Kit : int {
    KIT_HOME = 0,
    KIT_AWAY = 1,
};

/// The restart with which a mission opens.
enum MissionRestart : uint8_t {
    MISSION_FREE_KICK = 0,
    MISSION_PENALTY = 1,
    MISSION_THROW_IN = 2,
    MISSION_GOAL_KICK = 3,
    MISSION_KICK_OFF = 4,
    MISSION_CORNER = 5,
};

/// What the user must do. The wins are judged at the final whistle, the rest at each of his goals.
enum MissionAim : uint8_t {
    AIM_SCORE_ONE = 0,
    AIM_SCORE_TWO = 1,
    AIM_SCORE_THREE = 2,
    AIM_EQUALISE = 3,
    AIM_TAKE_THE_LEAD = 4,
    AIM_KEEPER_SCORES = 5,
    AIM_WIN = 6,
    AIM_WIN_BY_TWO = 7,
    AIM_WIN_BY_THREE = 8,
};

/// The footballer whom the user has made in my league. He also plays in a season.
struct CreatedPlayerSetup {
    char name[20] = {};
    int32_t kicking = 0;
    int32_t speed = 0;
    int32_t technique = 0;
    int32_t stamina = 0;
    int32_t myLeagueYear = 0;
    int32_t head = 0;          ///< His look of image kind 0. Above 6 it is headgear, in colour 0.
    int32_t staminaItem = 0;   ///< Above 0, image kinds 2 and 4 take the colour item + 1.
    int32_t headColour = 0;    ///< Of image kind 0.
    int32_t skinColour = 0;    ///< Of image kinds 1 and 3.
    int32_t specialSkill = 0;  ///< Negative when he has no special shot.
    int32_t specialShots = 0;
    int32_t speedItem = 0;    ///< Above 0, image kind 5 takes the colour item + 1.
    int32_t kickingItem = 0;  ///< The match does not read it.
};

struct MissionSetup {
    int8_t ballX = 0;  ///< Hundredths of the way to the goal line,
    int8_t ballY = 0;  ///< and to the touch line.
    UserFirst<uint8_t> goals;
    uint8_t startMinute = 0;
    MissionRestart restart = MISSION_FREE_KICK;
    uint8_t restartSide = 0;
    uint8_t kicker = 0;  ///< A slot.
    MissionAim aim = AIM_SCORE_ONE;
    char title[40] = {};        ///< A title that fills the field has no terminator.
    bool accomplished = false;  ///< The only field of the set-up that the match writes.
    int16_t number = 0;
    bool played = false;  ///< Set with the set-up; the mission menu clears it on its return.
};

/// Fields that a game type does not use keep the values of an earlier match.
struct MatchSetup {
    OpponentFirst<int32_t> team;  ///< Rows of the team table.
    int32_t lengthFactor = 0;     ///< One of `kMatchLengthFactors`.
    int32_t difficulty = DIFFICULTY_EASY;
    int32_t tieBreak = TIE_BREAK_NONE;
    int32_t pitchCondition = PITCH_DRY;
    int32_t stadium = 0;
    OpponentFirst<uint8_t> kit;
    uint8_t padding[2] = {};
    OpponentFirst<FormationDigits> formation;
    OpponentFirst<LineUp> lineUp;
    int32_t strategy = 0;  ///< The user's, 0 to 4.
    GameType gameType = GAME_EXHIBITION;
    int32_t spare = 0;
    CreatedPlayerSetup created;
    int32_t seasonYear = 0;
    int32_t seasonSpare[5] = {};
    UserFirst<SquadConditions> condition;
    MissionSetup mission;
};

static_assert(sizeof(MatchSetup) == 468);
static_assert(offsetof(MatchSetup, team.opponent) == 0 && offsetof(MatchSetup, team.user) == 4);
static_assert(offsetof(MatchSetup, lengthFactor) == 8);
static_assert(offsetof(MatchSetup, difficulty) == 12);
static_assert(offsetof(MatchSetup, tieBreak) == 16);
static_assert(offsetof(MatchSetup, pitchCondition) == 20);
static_assert(offsetof(MatchSetup, stadium) == 24);
static_assert(offsetof(MatchSetup, kit.opponent) == 28 && offsetof(MatchSetup, kit.user) == 29);
static_assert(offsetof(MatchSetup, formation.opponent) == 32);
static_assert(offsetof(MatchSetup, formation.user) == 48);
static_assert(offsetof(MatchSetup, lineUp.opponent) == 64);
static_assert(offsetof(MatchSetup, lineUp.user) == 144);
static_assert(offsetof(MatchSetup, strategy) == 224);
static_assert(offsetof(MatchSetup, gameType) == 228);
static_assert(offsetof(MatchSetup, created.name) == 236);
static_assert(offsetof(MatchSetup, created.kicking) == 256);
static_assert(offsetof(MatchSetup, created.stamina) == 268);
static_assert(offsetof(MatchSetup, created.myLeagueYear) == 272);
static_assert(offsetof(MatchSetup, created.head) == 276);
static_assert(offsetof(MatchSetup, created.staminaItem) == 280);
static_assert(offsetof(MatchSetup, created.headColour) == 284);
static_assert(offsetof(MatchSetup, created.skinColour) == 288);
static_assert(offsetof(MatchSetup, created.specialSkill) == 292);
static_assert(offsetof(MatchSetup, created.specialShots) == 296);
static_assert(offsetof(MatchSetup, created.speedItem) == 300);
static_assert(offsetof(MatchSetup, created.kickingItem) == 304);
static_assert(offsetof(MatchSetup, seasonYear) == 308);
static_assert(offsetof(MatchSetup, condition.user) == 332);
static_assert(offsetof(MatchSetup, condition.opponent) == 372);
static_assert(offsetof(MatchSetup, mission.ballX) == 412);
static_assert(offsetof(MatchSetup, mission.ballY) == 413);
static_assert(offsetof(MatchSetup, mission.goals) == 414);
static_assert(offsetof(MatchSetup, mission.startMinute) == 416);
static_assert(offsetof(MatchSetup, mission.restart) == 417);
static_assert(offsetof(MatchSetup, mission.restartSide) == 418);
static_assert(offsetof(MatchSetup, mission.kicker) == 419);
static_assert(offsetof(MatchSetup, mission.aim) == 420);
static_assert(offsetof(MatchSetup, mission.title) == 421);
static_assert(offsetof(MatchSetup, mission.accomplished) == 461);
static_assert(offsetof(MatchSetup, mission.number) == 462);
static_assert(offsetof(MatchSetup, mission.played) == 464);

/// How the match ended, and what each slot of the user's squad did in it.
struct MatchResult {
    GameType gameType = GAME_EXHIBITION;
    bool resultPresent = false;  ///< A match of my league, a season or a cup has been played out.
    bool noMatchYet = false;     ///< From start-up until a match ends or is quit.
    uint8_t padding[2] = {};
    /// `kAtStartUp`, then `kLeftWithoutResult` after an exhibition or a match that was quit.
    std::array<int32_t, 3> completion{};
    bool tutorialCompleted = false;
    uint8_t morePadding[3] = {};
    std::array<int32_t, kSquadSlots> goals{};
    std::array<int32_t, kSquadSlots> assists{};
    std::array<uint8_t, kSquadSlots> yellowCards{};
    std::array<uint8_t, kSquadSlots> sentOff{};
    SquadConditions condition{};

    static constexpr std::array<int32_t, 3> kAtStartUp = {0, 0, 1};
    static constexpr std::array<int32_t, 3> kLeftWithoutResult = {1, 0, 1};
};

static_assert(sizeof(MatchResult) == 264);
static_assert(offsetof(MatchResult, resultPresent) == 4);
static_assert(offsetof(MatchResult, noMatchYet) == 5);
static_assert(offsetof(MatchResult, completion) == 8);
static_assert(offsetof(MatchResult, tutorialCompleted) == 20);
static_assert(offsetof(MatchResult, goals) == 24);
static_assert(offsetof(MatchResult, assists) == 104);
static_assert(offsetof(MatchResult, yellowCards) == 184);
static_assert(offsetof(MatchResult, sentOff) == 204);
static_assert(offsetof(MatchResult, condition) == 224);

/// The score, and figures that are the created player's in my league. In a season the shots, goals,
/// fouls and possession are those of the user's team; a cup match gives the score alone.
struct MatchFigures {
    UserFirst<int32_t> score;
    int32_t shots = 0;
    int32_t shotsOnTarget = 0;
    int32_t goals = 0;
    int32_t ownGoals = 0;
    int32_t assists = 0;
    int32_t fouls = 0;
    int32_t yellowCards = 0;  ///< 2 once he is sent off.
    int32_t passes = 0;
    int32_t passesCompleted = 0;
    int32_t tacklesWon = 0;
    int32_t tacklesLost = 0;
    int32_t possessionPercent = 0;
    bool scoredGoAhead = false;
    bool completedComeback = false;
    uint8_t padding[2] = {};
};

static_assert(sizeof(MatchFigures) == 60);
static_assert(offsetof(MatchFigures, score.user) == 0 &&
              offsetof(MatchFigures, score.opponent) == 4);
static_assert(offsetof(MatchFigures, shots) == 8);
static_assert(offsetof(MatchFigures, goals) == 16);
static_assert(offsetof(MatchFigures, fouls) == 28);
static_assert(offsetof(MatchFigures, tacklesLost) == 48);
static_assert(offsetof(MatchFigures, possessionPercent) == 52);
static_assert(offsetof(MatchFigures, scoredGoAhead) == 56);
static_assert(offsetof(MatchFigures, completedComeback) == 57);
