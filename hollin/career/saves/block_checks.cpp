/*
 * Judges a block that `readBlock` has just loaded, with one overload for each block that has
 * something to judge. Small range tests are combined into tests of lists, then of the league, the
 * cup and the player, and the overloads join these with `&&`, so the first value out of range
 * settles the answer. Nothing is corrected or remembered here. A false answer makes the load
 * report damage, and `LoadBlock` then puts new defaults in the block's place.
 */
#include "hollin/career/saves/block_checks.h"

namespace {

constexpr int kTeamAreas = 6;
constexpr int kLargestArea = 20;

// The range of an index: with a limit of 14, 13 passes while 14 and -1 fail.
bool isBelow(int32_t value, int limit) {
    return value >= 0 && value < limit;
}

// For values that may equal their last one, such as a phase, a year or a count that can reach its
// total.
bool isUpTo(int32_t value, int last) {
    return value >= 0 && value <= last;
}

bool isBelowOrNone(int32_t value, int limit) {
    return value == kEmptySlot || isBelow(value, limit);
}

template <class List, class Test>
bool all(const List& list, Test test) {
    return std::all_of(list.begin(), list.end(), test);
}

bool isTeam(int32_t team) {
    return isBelow(team, kCompetitionTeamLimit);
}

// A place that is still open holds -1, which `isTeam` alone would refuse. Code that uses such a
// value as a table row has to rule out `kUndecidedTeam` first.
bool isTeamOrUndecided(int32_t team) {
    return team == kUndecidedTeam || isTeam(team);
}

// `row.team` is unsigned, so a -1 stored there would arrive as 65535 and fail the upper limit.
bool namesTeam(const TeamRaceBase& row) {
    return isTeam(row.team);
}

bool isItemOrNone(int32_t item) {
    return isBelowOrNone(item, ITEM_ROW_COUNT);
}

bool isSkillOrNone(int32_t skill) {
    return isBelowOrNone(skill, kSkillsOfEachSign);
}

bool isPosition(int32_t position) {
    return isBelow(position, MyLeaguePlayer::kPositionChoices);
}

// `order` holds fixture slots, not teams, so its limit is 14 and not 80. Play-off places and
// winners may be undecided, but the rows and `slotTeams` must name a team.
bool inBounds(const League& league) {
    return all(league.rows, namesTeam) && all(league.slotTeams, isTeam) &&
           all(league.order, [](int32_t slot) { return isBelow(slot, kLeagueSize); }) &&
           all(league.playOffPlaces, isTeamOrUndecided) &&
           isTeamOrUndecided(league.firstPlayOffWinner) &&
           isTeamOrUndecided(league.secondPlayOffWinner) && isTeamOrUndecided(league.champion) &&
           isUpTo(league.phase, LEAGUE_PHASE_FRIENDLIES);
}

// `order` counts within its own group: the last slot of group 2 is stored as 3, although its row
// is at 2 x 4 + 3 = 11. The limit is therefore the group's size and not the length of the array.
template <int Groups>
bool inBounds(const GroupStage<Groups>& stage) {
    return all(stage.rows, namesTeam) && all(stage.teams, isTeam) &&
           all(stage.order, [](int32_t slot) { return isBelow(slot, kGroupSize); });
}

// `decided` is a count, so a round of 8 matches may hold 8.
template <int Matches>
bool inBounds(const KnockOutRound<Matches>& round) {
    return all(round.slots, namesTeam) && isUpTo(round.decided, Matches);
}

/// The user's group picks one group of the stage that is being played, and is kept after it.
int groupsOfUserGroup(const WorldCup& cup) {
    switch (cup.stage) {
        case CUP_STAGE_QUALIFIERS:
            return decltype(cup.qualifiers)::kGroupCount;
        case CUP_STAGE_FINAL_QUALIFIERS:
            return decltype(cup.finalQualifiers)::kGroupCount;
        // Group 5 passes here, where there are eight groups, but fails in the qualifiers, which
        // have four.
        default:
            return decltype(cup.groups)::kGroupCount;
    }
}

// The third place match has the greatest stage number, 8, and so sets the upper limit.
bool inBounds(const WorldCup& cup) {
    return isUpTo(cup.stage, CUP_STAGE_THIRD_PLACE) &&
           isBelow(cup.userGroup, groupsOfUserGroup(cup)) && inBounds(cup.qualifiers) &&
           inBounds(cup.finalQualifiers) && inBounds(cup.groups) && inBounds(cup.last16) &&
           inBounds(cup.quarterFinals) && inBounds(cup.semiFinals) &&
           all(cup.finalSlots, namesTeam) && all(cup.thirdPlaceSlots, namesTeam) &&
           isTeamOrUndecided(cup.champion);
}

bool looksInBounds(const MyLeaguePlayer& player) {
    return isPosition(player.position) && isBelow(player.playerType, MyLeaguePlayer::kTypeCount) &&
           isBelow(player.face, MyLeaguePlayer::kFaceCount) &&
           isBelow(player.skinColour, MyLeaguePlayer::kSkinColourCount) &&
           isBelow(player.hairColour, MyLeaguePlayer::kHairColourCount);
}

/// A legend keeps the looks of the created player that he was.
bool looksInBounds(const LegendSlot& legend) {
    return isPosition(legend.position) && legend.playerType < MyLeaguePlayer::kTypeCount &&
           legend.face < MyLeaguePlayer::kFaceCount &&
           legend.skinColour < MyLeaguePlayer::kSkinColourCount &&
           legend.hairColour < MyLeaguePlayer::kHairColourCount;
}

// Empty slots pass anywhere in these lists, so no list has to be filled from the front.
bool belongingsInBounds(const MyLeaguePlayer& player) {
    return all(player.wornItems, isItemOrNone) && all(player.trainingEquipment, isItemOrNone) &&
           all(player.permanentItems, isItemOrNone) && all(player.plusSkills, isSkillOrNone) &&
           all(player.minusSkills, isSkillOrNone) &&
           isBelowOrNone(player.currentSuperShot, kSuperShotCount);
}

// The created player's id is accepted by itself, whether or not it lies in the range that ends
// with the registered legends.
bool squadEntryInBounds(const Player_Info& entry) {
    return isPosition(entry.position) &&
           (entry.id == kCreatedPlayerId ||
            isBelowOrNone(entry.id, kFirstRegisteredLegendId + kLegendSlotCount));
}

// Serves both careers, whose blocks have a league as well as a cup. `CupBlock` is tested for its
// cup alone.
template <class Career>
bool competitionsInBounds(const Career& block) {
    return isTeam(block.team) && inBounds(block.league) && inBounds(block.worldCup);
}

}  // namespace

// Year and matchday start at 1 in a new career, but 0 must pass too for the sake of a record of
// zeros.
bool indexesAreInBounds(const MyLeagueBlock& block) {
    const MyLeaguePlayer& player = block.player;
    return isUpTo(player.year, kMyLeagueYears) && isUpTo(player.matchday, kMatchdaysPerYear) &&
           looksInBounds(player) && belongingsInBounds(player) && competitionsInBounds(block);
}

// The lambda is needed because `looksInBounds` has two overloads, and a bare overloaded name
// cannot be passed to the template `all`.
bool indexesAreInBounds(const GameOption& option) {
    return isBelow(option.gameSpeed, GameOption::kGameSpeeds) &&
           isBelow(option.effectsVolume, GameOption::kVolumeLevels) &&
           isBelow(option.musicVolume, GameOption::kVolumeLevels) &&
           isBelow(option.directionHold, GameOption::kDirectionHoldOptions) &&
           isBelow(option.teamSelectArea, kTeamAreas) &&
           isBelow(option.teamSelectPosition, kLargestArea) &&
           all(option.legends, [](const LegendSlot& slot) { return looksInBounds(slot); });
}

bool indexesAreInBounds(const SeasonBlock& block) {
    const SeasonDirector& director = block.director;
    return isUpTo(director.year, kSeasonYears) && isUpTo(director.matchday, kMatchdaysPerYear) &&
           all(director.items, isItemOrNone) && all(block.squad, squadEntryInBounds) &&
           competitionsInBounds(block);
}

// `kind` must be checked because `EndCup` uses it as an index into `cupTotals`.
bool indexesAreInBounds(const CupBlock& block) {
    return isBelow(block.kind, CUP_KIND_COUNT) &&
           isBelow(block.lengthOption, kMatchLengthFactors.size()) && isTeam(block.team) &&
           isUpTo(block.matchday, kMatchdaysPerYear) && inBounds(block.worldCup);
}

// These are lengths and not indexes, so each may equal the size of its array.
bool indexesAreInBounds(const NetworkBlock& block) {
    return block.teamMatchesSize <= block.teamMatches.size() &&
           block.aceUsesSize <= block.aceUses.size() &&
           block.historySize <= NetworkBlock::kHistoryYears &&
           block.cupTotalsSize <= block.cupTotals.size() &&
           block.missionTotalsSize <= block.missionTotals.size();
}
