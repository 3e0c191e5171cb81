/*
 * Plays the cup mode through its real menus, with match results handed back instead of played. A
 * test begins a cup at the carousel, plays some matches, each of which returns to the screen
 * before the next, and may finish the cup, which restarts the game to read what was saved. The cup
 * block in the saves and the group watch carry the state between these steps, so begin has to come
 * first. The last test gives up the fixed path for random input.
 */
#include <algorithm>
#include <cstring>
#include <set>

#include "hollin/career/competition/fixtures.h"
#include "hollin/gamesys/data/table_columns.h"
#include "tests/hollin/career/cup_tables.h"
#include "tests/support/hollin/game_test.h"
#include "tests/support/hollin/handed_back_match.h"
#include "tests/support/hollin/random_input.h"
#include "tests/support/long_runs.h"

namespace {

using namespace MenuState;

class CupMode : public support::MainMenuTest {
protected:
    static CupBlock& cup() { return saves().m_cup; }

    // The kind doubles as the number of presses to the right, so the carousel has to open on kind
    // 0.
    void begin(eCupKind kind) {
        protocol().m_nMenuMode = MODE_CUP;
        goTo(CUP_NEW);
        ASSERT_EQ(state(), CUP_CUPSELECT);
        press(MC_KEY_RIGHT, kind);
        screenshot("cup_carousel");
        press({MC_KEY_SELECT, MC_KEY_SELECT});
        ASSERT_EQ(state(), CUP_PRE_RACE);
        ASSERT_EQ(cup().kind, kind);
        // One test may begin several cups, and each needs a watch that has seen no group stage
        // yet.
        m_groups = support::GroupStageWatch{true};
    }

    /// Presses select until the user's match is due, or the cup is over.
    bool reachMatch() {
        // Leaving the mode reserves a state too, so the loop also ends when the cup is over;
        // isMatchDue then tells the two apart.
        for (int tick = 0; tick < kPatience && !CSStatic::EXIST_RESERVE_STATE_(); ++tick) {
            pressOnce(MC_KEY_SELECT);
        }
        return support::isMatchDue();
    }

    /// Plays the user's next matches, checking the group tables after each group matchday.
    void play(int matches, int scored, int conceded) {
        // The watch needs the matchday and team as they stand before the result is entered, and
        // settle has to bring the screen back before the tables are compared.
        for (int match = 0; match < matches; ++match) {
            ASSERT_TRUE(reachMatch());
            m_groups.beforeMatch(cup().worldCup, cup().matchday, cup().team);
            support::handBackMatch(scored, conceded, CUP_END_RACE);
            settle();
            ASSERT_EQ(state(), CUP_PRE_RACE);
            m_groups.afterMatch(cup().worldCup, cup().team, scored, conceded);
        }
    }

    support::GroupStageWatch m_groups{true};  ///< Of the cup being played.

    /// Answers what the saved network block then counts for this kind of cup.
    CupTotals finish() {
        // Copied first, because the cup is gone once the game has restarted.
        const eCupKind kind = cup().kind;
        EXPECT_FALSE(reachMatch());
        settle();
        EXPECT_EQ(state(), MAIN_MAINMENU);
        EXPECT_FALSE(CScSaveMgr::ExistFile(kCupFile));
        // The totals are read after a restart, so they count only if they reached the save file.
        restartAtMainMenu();
        return saves().m_network.cupTotals[kind];
    }
};

TEST_F(CupMode, EachCupPaysItsPrizeAndSetsItsTrophy) {
    for (int number = 0; number < CUP_KIND_COUNT; ++number) {
        SCOPED_TRACE(number);
        const auto kind = static_cast<eCupKind>(number);
        const int points = saves().m_option.gPoints;
        begin(kind);
        const int prize = menuValue(RES_XLS_CUP_BASE, CUP_COLUMN_PRIZE, kind);
        EXPECT_GT(prize, 0);
        const bool groups = kind != CUP_AMERICAN && kind != CUP_ASIAN;
        // Three group matches and four knock-out rounds make seven; the two cups without groups
        // start at the last 16 and need four.
        play(groups ? 7 : 4, 2, 1);
        EXPECT_EQ(m_groups.stagesBegun(), groups ? 1 : 0);
        const CupTotals totals = finish();
        EXPECT_EQ(totals.played, 1);
        EXPECT_EQ(totals.won, 1);
        EXPECT_EQ(saves().m_option.gPoints, points + prize);
        EXPECT_EQ(saves().m_option.trophies[kind][TROPHY_FIRST], 1);
    }
    // Three cups of seven matches and two of four: 21 + 8 = 29. Each was won 2-1, so the goals
    // against come to the same number.
    EXPECT_EQ(saves().m_network.cupPoints.wins, 29);
    EXPECT_EQ(saves().m_network.cupPoints.goalsAgainst, 29);
}

TEST_F(CupMode, ACupIsContinuedAfterARestartWithItsTiredSquad) {
    begin(CUP_EUROPEAN);
    play(2, 1, 1);
    screenshot("cup_groups");
    const auto groups = cup().worldCup.groups.teams;
    restartAtMainMenu();
    protocol().m_nMenuMode = MODE_CUP;
    goTo(CUP_CONTINUE);
    EXPECT_EQ(state(), CUP_PRE_RACE);
    // Two matches were played before the restart, so the third is next.
    EXPECT_EQ(cup().matchday, 3);
    EXPECT_EQ(cup().worldCup.groups.teams, groups);
    EXPECT_EQ(cup().conditions[17], 5000);
    EXPECT_EQ(saves().m_network.cupPoints.draws, 2);
    // The last group day still adds up with the two played before the restart.
    play(1, 1, 1);
    EXPECT_EQ(cup().worldCup.stage, CUP_STAGE_LAST_16);
}

TEST_F(CupMode, TheBracketPlaysItselfUpToTheUsersMatch) {
    begin(CUP_AMERICAN);
    press(MC_KEY_SELECT);
    tick(100);
    EXPECT_EQ(state(), CUP_PRE_RACE);
    // Two neighbouring slots make a tie, so half the slot is the number of ties before the user's:
    // in slot 7 that is 3, and ties 0 to 2 are decided while tie 3 waits.
    EXPECT_EQ(cup().worldCup.last16.decided, slotOf(cup().worldCup.last16.slots, cup().team) / 2);
}

TEST_F(CupMode, ALostSemiFinalLeadsToTheMatchForThirdPlace) {
    begin(CUP_ASIAN);
    // The wins take the user through the last 16 and the quarter-finals, so the defeat that
    // follows is in the semi-final.
    play(2, 1, 0);
    play(1, 0, 1);
    tick(30);
    EXPECT_EQ(cup().worldCup.stage, CUP_STAGE_THIRD_PLACE);
    screenshot("cup_bracket");
    play(1, 1, 0);
    EXPECT_EQ(finish().third, 1);
    EXPECT_EQ(saves().m_option.trophies[CUP_ASIAN][TROPHY_THIRD], 1);
}

TEST_F(CupMode, ACupThatIsLostCountsAsPlayedAndPaysNothing) {
    const int points = saves().m_option.gPoints;
    begin(CUP_INTERNATIONAL);
    // Three defeats end the user's cup in the groups; finish checks that no further match comes.
    play(3, 0, 3);
    const CupTotals totals = finish();
    EXPECT_EQ(totals.played, 1);
    EXPECT_EQ(totals.won, 0);
    EXPECT_EQ(saves().m_option.gPoints, points);
}

TEST_F(CupMode, ADrawnKnockOutMatchSendsTheUserThrough) {
    begin(CUP_AMERICAN);
    play(1, 2, 2);
    // The user's team must hold a slot in the next round although the match was level.
    EXPECT_NE(slotOf(cup().worldCup.quarterFinals.slots, cup().team), kNoSlot);
    EXPECT_EQ(saves().m_network.cupPoints.draws, 1);
}

TEST_F(CupMode, TheGroupsAreDealtFromFivePotsWithTheUserFirst) {
    // Team numbers run on from pot to pot, so a pot is a range: team 40 is in the second, which
    // covers 36 to 45. The placed counts add up to the 32 places.
    struct Pot {
        int first;
        int count;
        int placed;
    };
    // The last of the first pot stays out: 33 teams for 32 places.
    constexpr Pot kPots[] = {{0, 36, 13}, {36, 10, 5}, {46, 6, 4}, {52, 8, 6}, {60, 10, 4}};
    begin(CUP_TORVANE);
    const auto& teams = cup().worldCup.groups.teams;
    // The counts per pot hold only while the user's team comes from the first one.
    ASSERT_LT(cup().team, kPots[0].count);
    EXPECT_EQ(teams[0], cup().team);
    EXPECT_EQ(std::set(teams.begin(), teams.end()).size(), teams.size());
    for (const Pot& pot : kPots) {
        EXPECT_EQ(std::count_if(
                      teams.begin(), teams.end(),
                      [&](int team) { return team >= pot.first && team < pot.first + pot.count; }),
                  pot.placed)
            << pot.first;
    }
}

// From the carousel on, with a result handed back for every match. The way out of the mode stops
// the application; a cup in progress must then continue as it was left.
TEST_F(CupMode, ItsScreensBearRandomKeysTapsAndPauses) {
    constexpr uint32_t kSeed = 20261229;
    // The fixed seed makes a failing run repeatable, and the messages below print it.
    support::RandomInput input(*this, support::kModeKeys, {55, 44}, kSeed);
    protocol().m_nMenuMode = MODE_CUP;
    goTo(CUP_NEW);
    std::set<int> visited;
    std::set<int> stagesShown;
    std::set<int> kindsPlayed;
    int resumed = 0;
    support::LockWatch lock;
    const int steps = support::wholeOrSample(8000, 2500);
    for (int step = 0; step < steps; ++step) {
        const int before = state();
        input.step();
        visited.insert(state());
        if (state() == CUP_PRE_RACE) {
            stagesShown.insert(cup().worldCup.stage);
            kindsPlayed.insert(cup().kind);
        }
        // A match that is due counts as movement, since it waits for a result and not for a key.
        lock.count(step, state() != before || support::isMatchDue());
        ASSERT_FALSE(lock.locked()) << "no input has moved state " << state() << " since step "
                                    << lock.lastMove() << ", seed " << kSeed;
        if (support::isMatchDue()) {
            // Drawn in a statement of its own, because the order in which arguments are evaluated
            // is unspecified and the same seed has to give the same scores with every compiler.
            const int conceded = input.below(4);
            support::returnFromMatch(input.below(4), conceded, CUP_END_RACE, CUP_CONTINUE);
            continue;
        }
        const int next = support::comingState();
        // Relies on the cup's states being numbered without a break from CUP_NEW to CUP_END_RACE.
        if (next >= CUP_NEW && next <= CUP_END_RACE) {
            continue;
        }
        // Nothing to continue: the cup has ended or was never started, so the run goes back to the
        // carousel.
        if (!CScSaveMgr::ExistFile(kCupFile) || cup().started == 0) {
            support::enterModeAt(MODE_CUP, CUP_NEW);
            continue;
        }
        // A copy and not a reference, since the restart loads the saved cup into the block that
        // cup() refers to.
        const CupBlock left = cup();
        // Before an idle tick has let the bracket play on.
        ASSERT_TRUE(support::restartInMode(*this, MODE_CUP, CUP_CONTINUE, CUP_PRE_RACE))
            << "step " << step << ", seed " << kSeed;
        // Compares the whole block byte by byte, so a field that is not saved shows up without
        // being named here.
        ASSERT_EQ(std::memcmp(&cup(), &left, sizeof left), 0)
            << "the cup left at step " << step << " comes back otherwise, seed " << kSeed;
        ++resumed;
    }
    EXPECT_THAT(visited, testing::IsSupersetOf({CUP_CUPSELECT, CUP_TEAMSELECT, CUP_PRE_RACE}))
        << "seed " << kSeed;
    EXPECT_THAT(stagesShown,
                testing::IsSupersetOf({CUP_STAGE_GROUPS, CUP_STAGE_LAST_16,
                                       CUP_STAGE_QUARTER_FINALS, CUP_STAGE_SEMI_FINALS}))
        << "the group tables and the bracket, seed " << kSeed;
    EXPECT_GE(kindsPlayed.size(), 3u) << "seed " << kSeed;
    // Without at least one resumed cup the comparison above would never have run.
    EXPECT_GT(resumed, 0) << "seed " << kSeed;
    int cupsPlayed = 0;
    for (const CupTotals& totals : saves().m_network.cupTotals) {
        cupsPlayed += totals.played;
    }
    // At least one cup must have been played to its end, so that the random run also covers the
    // closing of a cup.
    EXPECT_GT(cupsPlayed, 0) << "seed " << kSeed;
}

}  // namespace
