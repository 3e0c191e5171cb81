/*
 * Takes the tests from the main menu to the hub and on into a match, and gives them short access
 * to the choices, the setup and the running match. The open functions build on one another: team
 * choice, then hub, then hub item, and startMatch() needs the hub to be open. Saves are prepared
 * by createPlayer() and startSeason(), which have to run before a competition hub that relies on
 * them. An ASSERT that fails in a helper ends the helper, not the calling test.
 */
#pragma once

#include "hollin/gamesys/app/application.h"
#include "hollin/gamesys/maths/game_maths.h"
#include "hollin/match/game_state.h"
#include "tests/support/hollin/game_test.h"

class PreMatchTest : public support::MainMenuTest {
protected:
    enum HubItem { HUB_START, HUB_LINE_UP, HUB_OPPONENT, HUB_STRATEGY, HUB_SETTINGS };

    static PreMatchArea& choices() { return protocol().m_preMatch; }
    static MatchSetup& setup() { return CSStatic::SGameDataSet; }
    // The cast is unchecked, so this may be used only while a match is the application's state, as
    // after startMatch().
    static CScGameState& match() {
        return static_cast<CScGameState&>(*CSStartUp::instance().state());
    }
    static MenuLayout layout(int frame) { return {RES_PZX_RACE_MAIN, frame}; }

    static std::vector<int> backStack() {
        const BackStack& stack = *protocol().GetStack();
        // Only the first count entries of the array belong to the stack.
        return {stack.states.begin(), stack.states.begin() + stack.count};
    }

    void openTeamSelect() {
        // With the tutorial marked as offered, SELECT leads to the team choice and not to the
        // tutorial.
        saves().m_option.tutorialFlags = TUTORIAL_OFFERED;
        press(MC_KEY_SELECT, 2);
        ASSERT_EQ(state(), MenuState::TEAM_SELECT);
    }

    /// Team 0 with the first ace, against team 1.
    void openExhibitionHub() {
        openTeamSelect();
        // The three presses take the user's team, the opponent and the ace.
        press(MC_KEY_SELECT, 3);
        ASSERT_EQ(state(), MenuState::RACE_INFO);
    }

    /// Team 2 against team 3, as a competition hands its match over.
    void openCompetitionHub(MenuMode mode) {
        choices().mode = static_cast<int8_t>(mode);
        choices().reset();
        // Filled in after reset(), so that it can't clear them.
        choices().team = {2, 3};
        choices().lineUp.user[kAceSlot] = kFirstAceId;
        choices().lineUp.opponent[kAceSlot] = kFirstAceId + 1;
        protocol().m_nMenuMode = mode;
        goTo(MenuState::START);
        // My League goes straight to the hub; the other modes stop at the ace, where SELECT takes
        // the first.
        if (mode != MODE_MY_LEAGUE) {
            ASSERT_EQ(state(), MenuState::ACE_SELECT);
            press(MC_KEY_SELECT);
        }
        ASSERT_EQ(state(), MenuState::RACE_INFO);
    }

    void openHubItem(HubItem item) {
        // The carousel wraps, so moving right is enough: from HUB_SETTINGS (4) to HUB_START (0) is
        // Mod(-4, 5) = 1 press.
        press(MC_KEY_RIGHT, Mod(item - commonUi().m_mainGrid.item(), HUB_SETTINGS + 1));
        press(MC_KEY_SELECT);
    }

    void startMatch() {
        openHubItem(HUB_START);
        ASSERT_TRUE(tickUntil([] { return !inMenus(); }));
    }

    static void createPlayer() {
        saves().InitMyLeague();
        MyLeagueBlock& career = saves().m_myLeague;
        career.playerCreated = 1;
        career.player.name.set("Wren");
        career.player.year = 1;
        career.player.morale = kMaxMorale;
        career.player.abilities = {310, 320, 330, 340};
        career.conditions.fill(7000);
    }

    static void startSeason() {
        saves().InitSeason();
        saves().m_season.active = 1;
        // The same team that openCompetitionHub() gives the user.
        saves().m_season.team = 2;
        saves().SetSeasonCountry(2);
    }
};
