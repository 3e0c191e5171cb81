// A season career, driven by keys and taps through its screens, with the matches handed back.
#pragma once

#include "hollin/career/season/season_layout.h"
#include "hollin/career/season/season_menu.h"
#include "tests/hollin/career/cup_tables.h"
#include "tests/support/hollin/game_test.h"
#include "tests/support/hollin/handed_back_match.h"

namespace support {

using namespace MenuState;

class SeasonCareer : public MainMenuTest {
protected:
    static SeasonBlock& season() { return saves().m_season; }
    static SeasonDirector& club() { return saves().m_season.director; }

    void begin() {
        protocol().m_nMenuMode = MODE_SEASON;
        goTo(SEA_NEW);
        ASSERT_EQ(state(), SEA_COUNTRY_SELECT);
        press(MC_KEY_SELECT);
        ASSERT_EQ(state(), SEA_COUNTRY_SELECT) << "the key that closes the guide chooses nothing";
        press(MC_KEY_SELECT);
        ASSERT_EQ(season().active, 1);
        reachLocker();
    }

    /// Reads the events through, and closes the hub's notices, until the hub stays quiet.
    void reachLocker() {
        int quiet = 0;
        for (int step = 0; step < 20 * kPatience; ++step) {
            const bool boxed = firstBox().isOpen() || secondBox().isOpen();
            const bool still = !boxed && !seasonHub().buttons.running;
            quiet = state() == SEA_LOCKER && still ? quiet + 1 : 0;
            if (state() == SEA_PRE_RACE || state() == MAIN_MAINMENU || quiet > 3) {
                return;
            }
            const bool reading = state() == SEA_EVENTSCRIPT || state() == SEA_NEXT_YEAR;
            pressOnce(boxed || reading ? MC_KEY_SELECT : MC_KEY_NONE);
            noteWhatIsShown();
        }
        ADD_FAILURE() << "stuck in state " << state();
    }

    /// From the hub to the user's match, which ends as the test says, and back to the hub.
    void play(int scored, int conceded) {
        if (state() == SEA_LOCKER) {
            pressButton(CScMenuSeason::BUTTON_MATCH);
        }
        for (int step = 0; step < kPatience && !support::isMatchDue(); ++step) {
            pressOnce(MC_KEY_SELECT);
        }
        ASSERT_TRUE(support::isMatchDue()) << "year " << club().year << " day " << club().matchday;
        const int year = club().year;
        if (isInternationalCupYear(year)) {
            m_cupGroups.beforeMatch(season().worldCup, club().matchday, season().team);
        }
        support::handBackMatch(scored, conceded, SEA_DIRECTOR_JUDGE);
        // As the match's hand-off leaves it: back from the judgement continues the career.
        BackStack& stack = *protocol().GetStack();
        stack.clear();
        stack.push(MAIN_MAINMENU);
        stack.push(SEA_CONTINUE);
        settle();
        ASSERT_EQ(state(), SEA_DIRECTOR_JUDGE);
        if (club().year == year) {
            m_cupGroups.afterMatch(season().worldCup, season().team, scored, conceded);
        }
        if (!m_judgementSeen) {
            screenshot("season_judgement");
        }
        press(MC_KEY_SELECT);
        ASSERT_TRUE(firstBox().isOpen());
        if (std::exchange(m_judgementSeen, true) == false) {
            screenshot("season_judgement_box");
        }
        press(MC_KEY_SELECT);
        reachLocker();
    }

    void noteWhatIsShown() {
        if (season().pendingEnding != 0) {
            m_ending = season().pendingEnding;
            if (++m_endingSteps == 60) {
                screenshot("season_ending");
            }
        }
        const bool complete =
            firstBox().isOpen() && firstBox().purpose() == Purpose::SEASON_COMPLETE;
        if (complete && m_completeShown++ == 0) {
            m_seasonEnds.push_back(firstBox().text());
        } else if (complete && m_completeShown == 5) {
            screenshot("season_complete");
        } else if (!complete) {
            m_completeShown = 0;
        }
        if (state() == SEA_NEXT_YEAR && protocol().m_screenAnimation == 20) {
            screenshot("season_next_year");
        }
    }

    std::vector<std::string> m_seasonEnds;
    int m_ending = 0;
    int m_endingSteps = 0;
    bool m_judgementSeen = false;
    GroupStageWatch m_cupGroups{false};  ///< Of the International Cup years played.
    int m_completeShown = 0;  ///< Steps for which the box of the year's end has been open.

    /// Opens a sub-list of the hub, and chooses its entry.
    void choose(int button, int sub) {
        pressButton(button);
        ASSERT_TRUE(seasonHub().subListOpen);
        tickUntil([] { return !seasonHub().buttons.running; });
        press(MC_KEY_RIGHT, sub);
        press(MC_KEY_SELECT);
    }

    /// Lets the scene of an action run out, and answers its box.
    void watchScene(const std::string& name) {
        ASSERT_TRUE(seasonHub().sceneRunning);
        tick(12);
        screenshot(name + "_scene");
        tick(kSceneFrames);
        ASSERT_TRUE(firstBox().isOpen());
        screenshot(name + "_result");
        press(MC_KEY_SELECT);
    }

    /// Answers the box that is open with the given key, after checking why it was opened.
    void answer(int purpose, int key = MC_KEY_SELECT) {
        ASSERT_TRUE(firstBox().isOpen());
        ASSERT_EQ(firstBox().purpose(), purpose) << firstBox().text();
        press(key);
    }

    /// Moves the hub's cursor rightwards to a button, and chooses it.
    void pressButton(int button) {
        for (int step = 0; step < 6 && seasonHub().mainCursor != button; ++step) {
            press(MC_KEY_RIGHT);
        }
        ASSERT_EQ(seasonHub().mainCursor, button);
        press(MC_KEY_SELECT);
        tickUntil([] { return !seasonHub().buttons.running; });
    }
};

}  // namespace support
