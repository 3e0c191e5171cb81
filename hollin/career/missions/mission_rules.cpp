/*
 * Turns rows of the mission table into a playable match and keeps the account of how missions
 * went. Setting up fills the match's shared settings first, one side after the other, and then
 * copies the user's half into the pre-match choices, so that order matters. Settling a finished
 * match raises counters in the save manager, and these in turn decide which missions are open and
 * which reward tier a further success earns. A mission number indexes the table and the saved
 * arrays directly, so it must lie from 0 to kMissionCount - 1.
 */
#include "hollin/career/missions/mission_rules.h"

#include <algorithm>
#include <cstring>

#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/data/table_columns.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/match/settings/match_settings.h"
#include "hollin/menu/ui/menu_toolkit.h"

namespace {

constexpr int kRewardFactor = 3;
constexpr int kStarters = 11;
constexpr int kLeastBenchCondition = 6000;
constexpr int kGreatestBenchCondition = 8500;

int missionValue(int column, int mission) {
    return menuValue(RES_XLS_DRAMATIC_LIST, column, mission);
}

// Takes the count with the current success already in it. Each comparison adds 0 or 1: a count of
// 1 gives tier 0, 5 gives 1, 6 gives 2 and 11 gives 3.
int tierOf(int clearCount) {
    return (clearCount > 1) + (clearCount > 5) + (clearCount > 10);
}

MissionSetup situationOf(int mission) {
    const auto byte = [mission](int column) {
        return static_cast<uint8_t>(missionValue(column, mission));
    };
    MissionSetup situation;
    // Reading the byte as signed lets the table hold negative positions: 250 becomes -6.
    situation.ballX = static_cast<int8_t>(byte(MISSION_COLUMN_BALL_X));
    situation.ballY = static_cast<int8_t>(byte(MISSION_COLUMN_BALL_Y));
    situation.goals = {byte(MISSION_COLUMN_GOALS), byte(MISSION_COLUMN_GOALS + 1)};
    situation.startMinute = byte(MISSION_COLUMN_MINUTE);
    situation.restart = static_cast<MissionRestart>(byte(MISSION_COLUMN_RESTART));
    situation.restartSide = byte(MISSION_COLUMN_RESTART_SIDE);
    situation.kicker = byte(MISSION_COLUMN_KICKER);
    situation.aim = static_cast<MissionAim>(byte(MISSION_COLUMN_AIM));
    const char* title = menuText(RES_XLS_DRAMATIC_LIST, MISSION_COLUMN_TITLE, mission);
    std::memcpy(situation.title, title, strnlen(title, sizeof situation.title));
    situation.number = static_cast<int16_t>(mission);
    situation.played = true;
    return situation;
}

void setUpSide(MatchSetup& setup, int side, int mission) {
    const int team = missionValue(MISSION_COLUMN_TEAMS + side, mission);
    // One table cell holds the kits of both sides, with a bit for each.
    const int awayKitBit = side == 0 ? KIT_CHOICE_USER_AWAY : KIT_CHOICE_OPPONENT_AWAY;
    setup.team[side] = team;
    setup.kit[side] =
        (missionValue(MISSION_COLUMN_KITS, mission) & awayKitBit) != 0 ? KIT_AWAY : KIT_HOME;
    for (int digit = DIGIT_DEFENDERS; digit <= DIGIT_EXTRA; ++digit) {
        setup.formation[side][digit] = menuValue(RES_XLS_TEAM, TEAM_COLUMN_FORMATION + digit, team);
    }
    const int base = missionValue(MISSION_COLUMN_STAMINA + side, mission) * kFullCondition / 100;
    setup.lineUp[side].fill(kNoPlayerId);
    // Starters vary by up to a fifth round the mission's own condition, so a base of 5000 gives
    // about 4000 to 6000; substitutes ignore the base. Slots from kAceSlot on keep the kNoPlayerId
    // of the fill above.
    for (int slot = 0; slot < kAceSlot; ++slot) {
        const int condition = slot < kStarters
                                  ? base + CScMenuUtility::GenerateRandomValue(-base / 5, base / 5)
                                  : CScMenuUtility::GenerateRandomValue(kLeastBenchCondition,
                                                                        kGreatestBenchCondition);
        setup.lineUp[side][slot] = team * kPlayerRowsPerTeam + slot;
        setup.condition[side][slot] =
            static_cast<uint16_t>(std::clamp(condition, 0, kFullCondition));
    }
}

}  // namespace

bool isMissionCleared(int mission) {
    return CScSaveMgr::instance().m_dramatic.clearCounts[mission] > 0;
}

bool isMissionOpen(int mission) {
    // Testing for mission 0 first keeps mission - 1 from becoming -1.
    return mission == 0 || isMissionCleared(mission) || isMissionCleared(mission - 1);
}

int nextMission() {
    // Searching down from the last mission finds the highest open one: if 4 is the highest
    // cleared, it stops at 5. With nothing cleared it ends at 0, and with the last one cleared it
    // stays there.
    int mission = kMissionCount - 1;
    while (mission > 0 && !isMissionCleared(mission) && !isMissionCleared(mission - 1)) {
        --mission;
    }
    return mission;
}

int missionReward(int mission, int tier) {
    return kRewardFactor * missionValue(MISSION_COLUMN_REWARDS + tier, mission);
}

int settleMission(int mission, bool accomplished) {
    CScSaveMgr& saves = CScSaveMgr::instance();
    MissionTotals& totals = saves.m_network.missionTotals[mission];
    int reward = 0;
    ++totals.attempts;
    if (accomplished) {
        ++totals.successes;
        // The count goes up before the tier is taken, so the first success is paid at tier 0.
        reward = missionReward(mission, tierOf(++saves.m_dramatic.clearCounts[mission]));
        saves.m_option.gPoints += reward;
        saves.SaveOption();
        saves.SaveDramatic();
    }
    saves.SaveNetWork();
    return reward;
}

void setUpMission(int mission) {
    constexpr int kLongest = kMatchLengthFactors.size() - 1;
    MatchSetup& setup = CSStatic::SGameDataSet;
    setup.mission = situationOf(mission);
    setup.gameType = GAME_MISSION;
    setup.difficulty = missionValue(MISSION_COLUMN_DIFFICULTY, mission);
    setup.lengthFactor =
        kMatchLengthFactors[std::clamp(missionValue(MISSION_COLUMN_LENGTH, mission), 0, kLongest)];
    setup.strategy = kBalancedStrategy;
    setUpSide(setup, 0, mission);
    setUpSide(setup, 1, mission);

    PreMatchArea& choices = CScProtocol::instance().m_preMatch;
    choices.mode = MODE_MISSION;
    choices.team.user = static_cast<int8_t>(setup.team.user);
    choices.lineUp.user = setup.lineUp.user;
    choices.squadSize = kAceSlot;
    choices.strategy.user = kBalancedStrategy;
    choices.formation.user = setup.formation.user;
    choices.formationIndex.user = static_cast<int16_t>(formationIndexOf(setup.formation.user, 0));
    CScGameingSetting::instance().prepareForMatch(setup.formation.user, kBalancedStrategy);
}
