#pragma once

#include <cstdint>

#include "hollin/gamesys/shared/match_exchange.h"

/// The entry chosen in the main menu, and the kind of match being set up.
enum MenuMode : int {
    MODE_NAME_EDITING = 0,
    MODE_EXHIBITION = 1,
    MODE_MY_LEAGUE = 2,
    MODE_SEASON = 3,
    MODE_CUP = 4,
    MODE_MISSION = 5,
    MODE_TUTORIAL = 7,  ///< Of a match only.
};

/// The bits of a kit choice.
enum KitChoiceBit : int {
    KIT_CHOICE_OPPONENT_AWAY = 1,
    KIT_CHOICE_USER_AWAY = 2,
};

constexpr Kit kitOf(int kitChoice, int side) {
    const int awayBit = side == 0 ? KIT_CHOICE_USER_AWAY : KIT_CHOICE_OPPONENT_AWAY;
    return (kitChoice & awayBit) != 0 ? KIT_AWAY : KIT_HOME;
}

struct Tactics {
    int formationIndex = 0;
    int strategy = 0;
};

/// The choices of the pre-match screens, until they are copied into the match's set-up.
struct PreMatchArea {
    static constexpr int kNotChosen = -1;
    static constexpr int kRandomPitch = 0;

    /// Makes everything but the mode `kNotChosen`; an unsigned field gets all its bits set.
    void reset();
    /// The nearest that exist, for a side that has none.
    Tactics tacticsOf(int side) const;

    int8_t mode = 0;         ///< A `MenuMode`.
    UserFirst<int8_t> team;  ///< Rows of the team table.
    UserFirst<SquadConditions> condition;
    UserFirst<FormationDigits> formation;
    UserFirst<LineUp> lineUp;
    uint8_t squadSize = 0;    ///< The user's: 18, 19 with an ace, 20 with the created player too.
    int8_t kitChoice = 0;     ///< Of `KitChoiceBit`s.
    int8_t lengthOption = 0;  ///< An index of `kMatchLengthFactors`.
    int8_t difficulty = 0;
    int8_t tieBreak = 0;
    int8_t pitchOption = 0;  ///< `kRandomPitch`, or a `PitchCondition` plus 1.
    int8_t stadium = 0;
    UserFirst<int8_t> strategy;
    UserFirst<int16_t> formationIndex;  ///< Of `kFormations`.
};
