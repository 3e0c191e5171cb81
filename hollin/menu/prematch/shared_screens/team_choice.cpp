// The choice of one team: whose names to edit, or with which to play a career or a cup.
#include <utility>

#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/data/resource_registry.h"
#include "hollin/gamesys/data/team_tables.h"
#include "hollin/gamesys/input/touch_manager.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/prematch/match_screens/match_defaults.h"
#include "hollin/menu/prematch/team_areas.h"
#include "hollin/menu/ui/menu_toolkit.h"
#include "hollin/menu/ui/message_box.h"
#include "hollin/menu/ui/screen_ids.h"
#include "hollin/menu/ui/transitions.h"

namespace {

constexpr int kFirstKnockOutMatchday = 4;

// A first area and a count of areas. With the tables of team_areas.h, Europe is areas 0 and 1 with
// teams 0 to 35, the Americas are areas 2 and 3 with teams 36 to 51, and Asia is area 5 with teams
// 60 to 77.
constexpr AreaRange kEurope = {0, 2};
constexpr AreaRange kTheAmericas = {2, 2};
constexpr AreaRange kAsia = {5, 1};

// A cup has no flag of its own: it is what remains when no other mode is set. A flag left on by
// mistake would therefore turn a cup's choice into another one, which is why the season and career
// flags are cleared on choosing and on leaving.
bool choosesForCup(const NameEditing& modes) {
    return !modes.seasonCountrySelect && !modes.myLeagueCountrySelect && !modes.entered;
}

AreaRange areasOfCup(eCupKind kind) {
    switch (kind) {
        case CUP_EUROPEAN:
            return kEurope;
        case CUP_AMERICAN:
            return kTheAmericas;
        case CUP_ASIAN:
            return kAsia;
        default:
            // The default range covers all six areas, so any other cup offers every team.
            return {};
    }
}

void chooseForSeason(int team) {
    CScSaveMgr& saves = CScSaveMgr::instance();
    CScProtocol::instance().m_nameEditing.seasonCountrySelect = false;
    saves.m_season.team = team;
    saves.m_season.active = 1;
    saves.SetSeasonCountry(team);
    // Saved only after the team and its country are set, so the file holds the whole choice.
    saves.SaveSeason();
    CSStatic::RESERVE_STATE_(MenuState::SEA_CONTINUE);
}

// Unlike the season's choice, this one changes only the block in memory and does not save it.
void chooseForMyLeague(int team) {
    MyLeagueBlock& career = CScSaveMgr::instance().m_myLeague;
    CScProtocol::instance().m_nameEditing.myLeagueCountrySelect = false;
    career.team = team;
    career.playerCreated = 1;
    CSStatic::RESERVE_STATE_(MenuState::MYL_SET_MY);
}

/// The names are typed on the line-up screen, which shows the user's team of the pre-match area.
void chooseForNameEditing(TeamCursor cursor) {
    CScProtocol& protocol = CScProtocol::instance();
    PreMatchArea& match = protocol.m_preMatch;
    const int team = cursor.team();
    // The highest team is 60 + 17 = 77, so the number fits in an int8_t.
    match.team.user = static_cast<int8_t>(team);
    for (int slot = 0; slot < kAceSlot; ++slot) {
        match.condition.user[slot] = kFullCondition;
        // Player numbers run team by team, kSquadSlots to each: slot 3 of team 2 is 2 *
        // kSquadSlots + 3. The ace slot is outside the loop and is left without a player.
        match.lineUp.user[slot] = team * kSquadSlots + slot;
    }
    match.lineUp.user[kAceSlot] = kNoPlayerId;
    match.formation.user = usualFormationOf(team);
    // The index is looked up from the formation, so the formation must be set first.
    match.formationIndex.user =
        static_cast<int16_t>(formationIndexOf(match.formation.user, match.formationIndex.user));
    match.strategy.user = kBalancedStrategy;

    protocol.m_nameEditing.team = team;
    protocol.m_nameEditing.lastArea = cursor.area;
    protocol.m_nameEditing.lastPosition = cursor.position;
    protocol.goForward(MenuState::MYENTRY_CHANGE);
}

void chooseForCup(int team) {
    CScreenMng::instance().wipe(WIPE_LEFT);
    BackStack& stack = *CScProtocol::instance().GetStack();
    // The history is replaced by the main menu alone, so going back from the cup leads there and
    // not to this choice.
    stack.clear();
    stack.push(MenuState::MAIN_MAINMENU);
    CSStatic::RESERVE_STATE_(MenuState::CUP_PRE_RACE);

    CupBlock& cup = CScSaveMgr::instance().m_cup;
    cup.team = team;
    cup.started = 1;
    // These two cups start at the knock-out stage, so the matchday jumps to 4 and the group stage
    // is marked as begun. Other cups keep the matchday they have.
    if (cup.kind == CUP_AMERICAN || cup.kind == CUP_ASIAN) {
        cup.matchday = kFirstKnockOutMatchday;
        cup.worldCup.groupStageBegun = 1;
    }
    CScSaveMgr::instance().SaveCup();
}

void chooseTeam(TeamCursor cursor) {
    const NameEditing& modes = CScProtocol::instance().m_nameEditing;
    // Remembered for every mode, a cup included, but only in the option block in memory.
    cursor.remember();
    if (modes.seasonCountrySelect) {
        chooseForSeason(cursor.team());
    } else if (modes.myLeagueCountrySelect) {
        chooseForMyLeague(cursor.team());
    } else if (modes.entered) {
        chooseForNameEditing(cursor);
    } else {
        chooseForCup(cursor.team());
    }
}

void resetAllNames() {
    CScSaveMgr& saves = CScSaveMgr::instance();
    CScSaveMgr::DeleteFile(kEditedNamesFile);
    saves.InitPlayername();
    saves.SavePlayerName();
    // The loaded player table still holds the edited names.
    CScResMgr::instance().Release();
    CScResMgr::instance().INIT_REQUIRE_RES();
    // The event handler acts on no answer but that of NAMES_RESET, so this box only closes.
    firstBox().show(Purpose::NAMES_RESET_DONE, MSGBOX_OK, "!CReset completed.");
}

void leaveTeamChoice() {
    CScProtocol& protocol = CScProtocol::instance();
    protocol.m_nameEditing.seasonCountrySelect = false;
    protocol.m_nameEditing.myLeagueCountrySelect = false;
    protocol.goBack();
}

}  // namespace

void CScCommonUI::INIT_HANDLE_MAIN_EDITPLAYER() {
    CScProtocol& protocol = CScProtocol::instance();
    protocol.restartAnimations();
    protocol.showSoftKeys(true, true);
    protocol.m_nSoftKeyScreen = CSStatic::MENU_STATE_;
    if (protocol.m_nameEditing.entered) {
        protocol.m_nSoftKeyScreen = SCREEN_ID_NAME_EDITING;
        protocol.m_nameEditing.namesChanged = false;
    }
    const AreaRange areas = choosesForCup(protocol.m_nameEditing)
                                ? areasOfCup(CScSaveMgr::instance().m_cup.kind)
                                : AreaRange{};
    protocol.m_firstTeamArea = areas.first;
    // The grid holds the areas in a single row, not the teams; the team within the area is kept in
    // m_selectedItem.
    m_mainGrid.MountKey(areas.count, 1, KEYPAD_DIRECTIONS, KEYMAP_WRAP_COLUMNS);
    // The remembered team may lie outside a cup's areas, so a narrower range starts at its first
    // team instead. m_firstTeamArea must be set by now, since placing the cursor subtracts it.
    placeTeamChoice(areas.count == kAreaCount ? TeamCursor::remembered()
                                              : TeamCursor{areas.first, 0});
}

void CScCommonUI::placeTeamChoice(TeamCursor cursor) {
    CScProtocol& protocol = CScProtocol::instance();
    // Compared before the fields below are overwritten. The animation restarts only for a
    // different team, so calling this with an unmoved cursor at every event does no harm.
    if (cursor.team() != teamCursor().team()) {
        protocol.m_selectionAnimation = 0;
    }
    protocol.m_teamArea = cursor.area;
    m_selectedItem = cursor.position;
    // The grid counts from the first area on offer: for the Asian cup, area 5 is item 0.
    m_mainGrid.moveToItem(cursor.area - protocol.m_firstTeamArea);
}

TeamCursor CScCommonUI::teamCursor() const {
    return {CScProtocol::instance().m_teamArea, m_selectedItem};
}

// The first touch on a flag moves the cursor there, and a touch on the flag already under the
// cursor confirms it by returning the select key. Touches past the area's last team are ignored:
// in an area of 6 teams, only 0 to 5 count. Otherwise the key passes through unchanged.
int CScCommonUI::followTouchedFlag(int key) {
    const int area = CScProtocol::instance().m_teamArea;
    const int touched = CBBGTouchMgr::instance().takeTouchedItem();
    if (touched == m_selectedItem) {
        return MC_KEY_SELECT;
    }
    if (touched >= 0 && touched < AreaTeamSize[area]) {
        placeTeamChoice({area, touched});
    }
    return key;
}

void CScCommonUI::EVENT_HANDLE_MAIN_EDITPLAYER() {
    const CScProtocol& protocol = CScProtocol::instance();
    int key = std::exchange(m_nKey, MC_KEY_NONE);
    if (firstBox().isOpen()) {
        const std::optional<BoxAnswer> answer = firstBox().feed(key);
        if (answer && answer->purpose == Purpose::NAMES_RESET && answer->yes()) {
            resetAllNames();
        }
        // Keys and touches stop here while a box is open, so the cursor cannot move behind it.
        return;
    }
    key = followTouchedFlag(key);
    SetDirection(key);
    key = CScMenuUtility::KeyMap(key);
    if (key == MC_KEY_SELECT) {
        chooseTeam(teamCursor());
    } else if (key == MC_KEY_HASH) {
        firstBox().show(
            Purpose::NAMES_RESET, MSGBOX_YESNO,
            "Players names for all teams will be reset.!C!NWould you like to continue?");
    } else if (key == MC_KEY_BACK) {
        leaveTeamChoice();
    } else {
        // The column count is the number of areas on offer, so the cursor wraps within them. A key
        // that moves nothing gives back the same cursor.
        placeTeamChoice(teamCursor().moved(key, {protocol.m_firstTeamArea, m_mainGrid.m_cols}));
    }
}
