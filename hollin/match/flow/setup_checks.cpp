/*
 * Checks a match set-up field by field and puts a default where a number lies outside its range.
 * repairMatchSetup() goes through both sides first and then the settings they share, and repair()
 * makes the test for nearly all of them. A side's team must be put right before its line-up,
 * because the default players are worked out from the team's row.
 */
#include "hollin/match/flow/setup_checks.h"

#include <algorithm>

#include "hollin/match/ball/surface.h"
#include "hollin/match/match_records.h"

namespace {

/// Keeps a value of 0 to `count` - 1.
template <class Value>
void repair(Value& value, int64_t count, int fallback) {
    // Widened to 64 bits, so a negative number and a large unsigned one both fail the test.
    if (const int64_t number = value; number < 0 || number >= count) {
        value = static_cast<Value>(fallback);
    }
}

/// An unknown player of the eleven gives way to the team's own; one on the bench to nobody.
void repairLineUp(LineUp& ids, int team, int playerRows) {
    for (int slot = 0; slot < kSquadSlots; ++slot) {
        // The created player's id is let through untouched; the range of table rows does not apply
        // to him.
        if (ids[slot] != kCreatedPlayerId) {
            repair(ids[slot], playerRows,
                   slot < kPlayersOnPitch ? team * kSquadSlots + slot : kNoPlayerId);
        }
    }
}

void repairMission(MissionSetup& mission) {
    repair(mission.restart, MISSION_CORNER + 1, MISSION_KICK_OFF);
    repair(mission.restartSide, kTeamCount, kUserTeam);
    repair(mission.kicker, kPlayersOnPitch, kPlayersOnPitch - 1);
}

}  // namespace

void repairMatchSetup(MatchSetup& setup, int teamRows, int playerRows) {
    for (int side = 0; side < kTeamCount; ++side) {
        repair(setup.team[side], teamRows, 0);
        repair(setup.kit[side], KIT_AWAY + 1, KIT_HOME);
        repairLineUp(setup.lineUp[side], setup.team[side], playerRows);
        for (uint16_t& condition : setup.condition[side]) {
            repair(condition, kFullCondition + 1, kFullCondition);
        }
    }
    // The factors are a list of allowed values and not a range, so repair() cannot test them.
    if (std::count(kMatchLengthFactors.begin(), kMatchLengthFactors.end(), setup.lengthFactor) ==
        0) {
        setup.lengthFactor = kMatchLengthFactors.front();
    }
    repair(setup.gameType, GAME_TUTORIAL + 1, GAME_EXHIBITION);
    repair(setup.difficulty, DIFFICULTY_HARD + 1, DIFFICULTY_NORMAL);
    repair(setup.tieBreak, TIE_BREAK_SHOOT_OUT + 1, TIE_BREAK_NONE);
    repair(setup.pitchCondition, kSurfaces.size(), PITCH_DRY);
    repair(setup.stadium, kStadiumCount, 0);
    repair(setup.strategy, kStrategyCount, kBalancedStrategy);
    repairMission(setup.mission);
}
