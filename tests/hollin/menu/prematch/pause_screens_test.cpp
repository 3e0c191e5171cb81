/*
 * Plays up to kick-off and then works through the pause menu: line-up, strategy, help and options.
 * Changes of place reach the match as soon as they are applied, but substitutions are just
 * recorded until SetChangePlayer() makes them, which playOn() triggers. The tests therefore look
 * at the slots before and after playOn(), and at the count of substitutions left, which falls on
 * applying and rises again if one is called off. Screens are reached by choose() and rows by
 * pick(), which share m_cursor.
 */
#include "hollin/match/settings/match_settings.h"
#include "hollin/menu/layout/strategy_layout.h"
#include "hollin/menu/layout/value_rows_layout.h"
#include "hollin/menu/prematch/shared_screens/option_rows.h"
#include "tests/hollin/menu/prematch/pre_match_fixture.h"

namespace {

class PauseScreens : public PreMatchTest {
protected:
    // The menu has six entries, of which five are named; the count is needed for wrapping.
    enum Item { RESUME, LINE_UP, STRATEGY, HELP, OPTIONS, ITEM_COUNT = 6 };

    static CScGameingSetting& settings() { return CScGameingSetting::instance(); }
    static const LineUpView& list() { return protocol().m_userLineUp; }
    static int idInSlot(int slot) { return match().team(kUserTeam).playerIds[slot]; }

    // SELECT skips what comes before play. The limit of 50 presses turns a match that doesn't get
    // there into a failure instead of an endless loop.
    void kickOff() {
        startMatch();
        for (int i = 0; i < 50 && match().m_stage.type != STAGE_PLAY; ++i) {
            press(MC_KEY_SELECT);
        }
        ASSERT_EQ(match().m_stage.type, STAGE_PLAY);
    }

    void startExhibition() {
        openExhibitionHub();
        kickOff();
    }

    // Opens the pause menu unless it is already open, so calls can follow one another. DOWN wraps:
    // from HELP (3) to RESUME (0) takes Mod(-3, 6) = 3 presses.
    void choose(Item item) {
        if (match().m_stage.type != STAGE_PAUSE) {
            press(MC_KEY_BACK);
        }
        ASSERT_EQ(match().m_stage.type, STAGE_PAUSE);
        press(MC_KEY_DOWN, Mod(item - match().m_stage.cursor, ITEM_COUNT));
        press(MC_KEY_SELECT);
        m_cursor = 0;
    }

    // Picks two rows, which swaps them where the rules allow it. The steps are counted from
    // m_cursor, so the cursor must not be moved by other keys between two picks.
    void pick(int first, int second) {
        for (const int slot : {first, second}) {
            press(slot < m_cursor ? MC_KEY_UP : MC_KEY_DOWN, std::abs(slot - m_cursor));
            m_cursor = slot;
            press(MC_KEY_SELECT);
        }
    }

    void apply() { press({MC_KEY_BACK, MC_KEY_SELECT}); }

    /// Resumes, and has the recorded substitutions made as the next restart would.
    void playOn() {
        choose(RESUME);
        match().SetChangePlayer();
        match().m_freeze = 0;
    }

    // The row the list's cursor is on, tracked here and not read from the screen; choose() sets it
    // to 0 because a list opens at its top.
    int m_cursor = 0;
};

TEST_F(PauseScreens, PlacesChangeAtOnceAndSubstitutionsAtTheNextRestart) {
    startExhibition();
    match().player(kUserTeam, 4).booked = true;
    match().player(kUserTeam, 6).sentOff = true;
    choose(LINE_UP);
    pick(1, 2);
    // A substitution: row 12 is on the bench. Applying it uses up one of the three, yet slot 3
    // keeps its player until playOn().
    pick(12, 3);
    screenshot("pause/line-up");
    press(MC_KEY_BACK);
    screenshot("pause/apply");
    press(MC_KEY_SELECT);
    EXPECT_EQ(idInSlot(1), 2);
    EXPECT_EQ(idInSlot(3), 3);
    EXPECT_EQ(settings().m_substitutionsLeft, 2);

    playOn();
    EXPECT_EQ(idInSlot(3), 12);
    choose(LINE_UP);
    EXPECT_EQ(list().rows[3].id, 12);
    // Row 12 now holds player 3, who was taken off.
    pick(5, 12);
    EXPECT_FALSE(list().rows[5].marks.inSubstitution) << "he may not return";
    press(MC_KEY_SELECT);
    EXPECT_EQ(list().firstPick, LineUpView::kNoPick);
    press(MC_KEY_BACK);
    EXPECT_EQ(match().m_stage.type, STAGE_PAUSE) << "with nothing to ask";
}

TEST_F(PauseScreens, ThereAreThreeSubstitutionsAndNoDropsThemAll) {
    startExhibition();
    choose(LINE_UP);
    pick(1, 2);
    // Tries 7 for 11, 8 for 12, 9 for 13 and 10 for 14. The fourth goes beyond the limit of three
    // and is refused, which also clears its pick.
    for (int slot = 7; slot <= 10; ++slot) {
        pick(slot, slot + 4);
    }
    EXPECT_TRUE(list().rows[9].marks.inSubstitution);
    EXPECT_FALSE(list().rows[10].marks.inSubstitution);
    EXPECT_EQ(list().firstPick, LineUpView::kNoPick);
    // Answering no drops the swap of 1 and 2 along with the substitutions; playOn() shows that
    // none is still recorded.
    press({MC_KEY_BACK, MC_KEY_RIGHT, MC_KEY_SELECT});
    playOn();
    EXPECT_EQ(idInSlot(1), 1);
    EXPECT_EQ(idInSlot(7), 7);
    EXPECT_EQ(settings().m_substitutionsLeft, 3);
}

TEST_F(PauseScreens, ADismissedPlayerMovesAmongTheOutfieldersOnly) {
    startExhibition();
    match().player(kUserTeam, 2).sentOff = true;
    choose(LINE_UP);
    // Slot 0 is the goal and row 11 the bench. Both are refused to the dismissed player whether he
    // is picked first or second.
    for (const auto& [first, second] : {std::pair{2, 0}, {0, 2}, {2, 11}, {11, 2}}) {
        pick(first, second);
        EXPECT_EQ(list().rows[2].id, 2);
        EXPECT_FALSE(list().rows[11].marks.inSubstitution);
    }
    // He moves from row 2 to 3 and on to 4, and the dismissal must go with him.
    pick(2, 3);
    pick(4, 3);
    apply();
    EXPECT_EQ(idInSlot(4), 2);
    EXPECT_TRUE(match().player(kUserTeam, 4).sentOff);
}

TEST_F(PauseScreens, OnlyASubstitutionThatWasCalledOffIsRefunded) {
    startExhibition();
    choose(LINE_UP);
    pick(9, 11);
    pick(8, 12);
    apply();
    // Player 9 is about to be sent off when the substitutions are made, so his is called off while
    // that of player 8 goes through.
    match().m_cards.pendingSentOff = playerNumber(kUserTeam, 9);
    playOn();
    match().m_cards.pendingSentOff = kNobody;
    match().player(kUserTeam, 9).sentOff = true;
    match().player(kUserTeam, 8).sentOff = true;

    choose(LINE_UP);
    // Two of three were used and one comes back: 3 - 2 + 1 = 2.
    EXPECT_EQ(settings().m_substitutionsLeft, 2);
    EXPECT_EQ(list().rows[9].id, 9);
    EXPECT_FALSE(list().rows[11].marks.substitutedOff);
    EXPECT_EQ(list().rows[8].id, 12) << "he came on before he was sent off";
}

TEST_F(PauseScreens, TacticsConfirmedByTapsHoldOnceTheMatchResumes) {
    using namespace ValueRowArt;
    startExhibition();
    const int formation = (choices().formationIndex.user + 1) % 6;
    choose(STRATEGY);
    press({MC_KEY_LEFT, MC_KEY_BACK});
    // BACK discards the step to the left, so the formation is still the one handed over at the
    // start.
    EXPECT_EQ(settings().m_formation, setup().formation.user);

    choose(STRATEGY);
    const MenuLayout screen = layout(StrategyArt::FRAME_STRATEGY);
    tap(screen.touch(TOUCH_FIRST_RIGHT));
    // One row further down, the left arrow lowers the strategy from 2 to 1.
    tap(screen.touch(TOUCH_FIRST_LEFT + TOUCHES_PER_ROW));
    tap(screen.touch(TOUCH_CONFIRM));
    screenshot("pause/strategy");
    // Confirming by touch takes two taps.
    tap(screen.touch(TOUCH_CONFIRM));
    choose(RESUME);
    EXPECT_EQ(match().m_strategy, 1);
    EXPECT_EQ(settings().m_formation, kFormations[formation]);
    EXPECT_EQ(CSStatic::RESERVED_STATE_, MenuState::MAIN_MAINMENU);
}

TEST_F(PauseScreens, HelpAndOptionsOpenAndANewSpeedHolds) {
    startExhibition();
    const int interval = CSStartUp::instance().m_interval;
    choose(HELP);
    screenshot("pause/help");
    press(MC_KEY_BACK);
    choose(OPTIONS);
    press(MC_KEY_DOWN, OPTION_ROW_SPEED);
    press(MC_KEY_LEFT);
    screenshot("pause/options");
    press(MC_KEY_BACK);
    EXPECT_EQ(match().m_stage.type, STAGE_PAUSE);
    // A lower speed means a longer interval between frames.
    EXPECT_GT(CSStartUp::instance().m_interval, interval);
}

TEST_F(PauseScreens, MyLeagueOnlyLooks) {
    createPlayer();
    openCompetitionHub(MODE_MY_LEAGUE);
    kickOff();
    // A copy of the line-up at kick-off, used to find the created player's slot and to show that
    // nothing moved.
    const LineUp before = choices().lineUp.user;
    const int created = std::find(before.begin(), before.end(), kCreatedPlayerId) - before.begin();
    match().player(kUserTeam, created).goals = 2;
    choose(LINE_UP);
    EXPECT_EQ(list().rows[created].name, "Wren");
    EXPECT_EQ(list().rows[created].goals, 2);
    // Has no effect in My League, so BACK leaves without a question and slot 1 keeps its player.
    pick(1, 2);
    press(MC_KEY_BACK);
    EXPECT_EQ(idInSlot(1), before[1]);
    choose(STRATEGY);
    press(MC_KEY_SELECT);
    EXPECT_EQ(match().m_stage.type, STAGE_PAUSE);
}

}  // namespace
