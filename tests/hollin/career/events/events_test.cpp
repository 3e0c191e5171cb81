// The event engine on the sample stories, with the test in place of a career's sub-menu.

#include <set>

#include "hollin/career/events/event_layout.h"
#include "hollin/career/events/event_manager.h"
#include "hollin/gamesys/data/resource_registry.h"
#include "tests/support/hollin/game_test.h"

namespace {

using namespace MenuState;
using testing::HasSubstr;

/// A row of both script tables that the stories leave empty.
constexpr int kSpareRow = 120;

class Events : public support::MainMenuTest {
protected:
    // Starts both careers afresh and enters the script state of the chosen one. Tests write to the
    // tables after this call, since table() dereferences whatever the resource manager answers.
    void open(MenuMode mode) {
        protocol().m_nMenuMode = mode;
        saves().InitMyLeague();
        saves().InitSeason();
        player().name.set("Robin");
        CSStatic::MENU_STATE_ = mode == MODE_SEASON ? SEA_EVENTSCRIPT : MYL_EVENTSCRIPT;
        CScResMgr::instance().INIT_REQUIRE_RES();
        // An empty reservation is what lets runOut() tell that the events have asked for a state.
        CSStatic::RESERVED_STATE_ = NONE;
        protocol().GetStack()->push(MAIN_MAINMENU);
        protocol().m_screenAnimation = 0;
        // Replaces the manager of an earlier call, so a test that opens several careers carries no
        // running script from one to the next.
        events.emplace();
    }

    static MyLeaguePlayer& player() { return saves().m_myLeague.player; }
    static SeasonDirector& club() { return saves().m_season.director; }
    static TZXLLoader& table(eResHandle handle) { return *CScResMgr::instance().GetXLL(handle); }

    // Fills cells from the given column to the right. The row comes first here, while SetVal and
    // GetVal take the column first.
    static void write(eResHandle handle, int row, int column, const std::vector<int>& values) {
        for (const int value : values) {
            table(handle).SetVal(column++, row, value);
        }
    }

    // The first callback answers the given ending and the second answers none. Without an argument
    // no ending is offered, and only the events themselves or a saved ending can run.
    void enter(int ending = kNoEnding) {
        events->enterScreen({[ending] { return ending; }, [] { return kNoEnding; }});
    }

    // One frame: drawing comes before input, and an open box is drawn over the event. The key goes
    // to the event manager even while a box is open.
    void step(int key = 0) {
        events->drawScreen();
        if (firstBox().isOpen()) {
            firstBox().MessageBoxDraw();
        }
        events->handleInput(key);
    }

    // The limit of 2000 frames turns a script that never gets there into a failed check instead of
    // a hang. The condition is asked before each frame and once more at the end, so it must have
    // no side effects.
    bool pressUntil(const std::function<bool()>& condition, int key = MC_KEY_SELECT) {
        for (int frame = 0; frame < 2000 && !condition(); ++frame) {
            step(key);
        }
        return condition();
    }

    /// Answers the state that the events lead to.
    int runOut() {
        pressUntil(CSStatic::EXIST_RESERVE_STATE_);
        // The reservation is taken out as it is read, so the next call waits for a new one. If
        // none comes within the limit, the answer is NONE.
        return std::exchange(CSStatic::RESERVED_STATE_, NONE);
    }

    // The frames pass without a key, so the text can appear without being skipped.
    void shoot(const std::string& name, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            step();
        }
        screenshot(name);
    }

    std::optional<CScEventMgr> events;
};

TEST_F(Events, TheFirstDayWelcomesAndPaysOnlyOnce) {
    open(MODE_MY_LEAGUE);
    const int money = player().money;
    const int points = saves().m_option.gPoints;
    enter();
    shoot("event_line", 70);
    EXPECT_THAT(events->line(), HasSubstr("So you are Robin."));
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_EQ(runOut(), MYL_LOCKER);
        EXPECT_EQ(player().money, money + 7);
        EXPECT_EQ(saves().m_option.gPoints, points + 100);
        // Reading the career back drops whatever the first visit did not save. The second visit
        // must still find the welcome used up and add nothing to the money or the points.
        saves().LoadMyLeague();
        enter();
    }
}

TEST_F(Events, BackSkipsToAChoiceWhoseAnswerDecidesTheReward) {
    open(MODE_MY_LEAGUE);
    enter();
    // The welcome has to be used up first, so that matchday 4 can bring the event with the choice.
    runOut();
    player().matchday = 4;
    enter();
    ASSERT_TRUE(pressUntil([&] { return events->isChoosing(); }, MC_KEY_BACK));
    shoot("event_choice", 20);
    // Moves to another answer before runOut() confirms it. The nickname shows which answer was
    // taken.
    step(MC_KEY_UP);
    EXPECT_EQ(runOut(), MYL_LOCKER);
    EXPECT_EQ(player().nickname.str(), "The Quiet One");
}

TEST_F(Events, EveryScriptOfBothStoriesDrawsAndEnds) {
    for (const auto& [mode, scripts] : {std::pair{MODE_MY_LEAGUE, RES_XLS_EVENT_LIST},
                                        {MODE_SEASON, RES_XLS_SEASON_EVENT_LIST}}) {
        open(mode);
        for (int row = 0; row < table(scripts).GetY(); ++row) {
            // Rows whose first step is not above STEP_END have nothing to draw. The others are
            // started directly, past the conditions that would choose them in a career.
            if (table(scripts).GetVal(0, row) > STEP_END) {
                events->SetEvent(row);
                // An ending goes over into its roll instead of becoming inactive, so either one
                // counts as the script's end.
                EXPECT_TRUE(pressUntil([&] { return !events->isActive() || events->isRolling(); }))
                    << row;
                CSStatic::RESERVED_STATE_ = NONE;
            }
        }
    }
}

TEST_F(Events, AnAilmentIsAnnouncedAfterItsReward) {
    open(MODE_MY_LEAGUE);
    const int money = player().money;
    // Reward rows hold pairs of a kind and an amount. Of 6500, the player is credited 6, as the
    // amount is divided by 1000 and rounded down.
    write(RES_XLS_EVENT_REWARD, 0, 0, {REWARD_MONEY, 6500, REWARD_INJURY, 0});
    write(RES_XLS_EVENT_LIST, kSpareRow, kFollowUpColumn, {FOLLOW_REWARD, 0});
    events->SetEvent(kSpareRow);
    // The money is compared only after this box is up, so it must have been paid by the time the
    // injury is announced.
    EXPECT_TRUE(pressUntil([] { return firstBox().text() == "!CYou have become injured."; }));
    EXPECT_EQ(player().ailments.injury, 2);
    EXPECT_EQ(player().money, money + 6);
}

TEST_F(Events, FaultyScriptsEndAtTheModesOwnHub) {
    // In turn: a step number that is not known, a selector where no row holds, a choice with no
    // answers written for it, a portrait without a picture, and a script that follows itself. The
    // last would go round for ever if it were not stopped.
    const std::pair<std::vector<int>, std::vector<int>> scripts[] = {
        {{77, 0}, {FOLLOW_HUB, 0}},
        {{STEP_SELECTOR, 0}, {FOLLOW_HUB, 0}},
        {{STEP_CHOICE, 0}, {FOLLOW_HUB, 0}},
        {{STEP_LEFT_PORTRAIT, kNoPicture}, {FOLLOW_HUB, 0}},
        {{STEP_END, 0}, {FOLLOW_SCRIPT, kSpareRow}},
    };
    open(MODE_SEASON);
    for (int row = 0; row < table(RES_XLS_SEASON_EVENT_SELECTOR).GetY(); ++row) {
        // A new career is not in year 99, so no selector row can hold.
        write(RES_XLS_SEASON_EVENT_SELECTOR, row, 0, {CAREER_YEAR, EVENT_EQUAL, 99});
    }
    for (const auto& [firstStep, followUp] : scripts) {
        write(RES_XLS_SEASON_EVENT_LIST, kSpareRow, 0, firstStep);
        write(RES_XLS_SEASON_EVENT_LIST, kSpareRow, kFollowUpColumn, followUp);
        events->SetEvent(kSpareRow);
        EXPECT_EQ(runOut(), SEA_LOCKER) << firstStep[0];
    }
    EXPECT_TRUE(CScSaveMgr::ExistFile(kSeasonFile));
    EXPECT_FALSE(CScSaveMgr::ExistFile(kMyLeagueFile));
}

TEST_F(Events, TheSeasonsEndWearsTeamworkDownAndItsBudgetFollowsTheRank) {
    struct Case {
        int rank;
        uint8_t reductionHeld;
        int percent;
        int budget;
    };
    // Rank 1 loses 30 percent and rank 14 loses 50. The held reduction leaves three fifths of
    // that, 18 and 30. From a teamwork of 500, one percent is 5, so 30 percent leaves 350. The
    // budget depends on the rank alone.
    for (const Case year : {Case{1, 0, 30, 30}, {1, 1, 18, 30}, {14, 0, 50, 10}, {14, 1, 30, 10}}) {
        open(MODE_SEASON);
        club().year = 2;
        club().teamwork = 500;
        club().yearRank = year.rank;
        club().lossReductionHeld = year.reductionHeld;
        // The record of the user's team is made to agree with the rank set above.
        saves().m_season.teamRecords.find(1)->wins = year.rank == 1 ? 26 : 0;
        enter();
        EXPECT_EQ(runOut(), SEA_NEXT_YEAR);
        EXPECT_THAT(firstBox().text(), HasSubstr(std::to_string(year.percent) + "%."));
        EXPECT_EQ(club().teamwork, 500 - 5 * year.percent);
        EXPECT_EQ(club().missedGoals, year.rank != 1);
        // The first visit closes the year and leads on to the next; the budget is paid on this
        // second one.
        enter();
        EXPECT_EQ(runOut(), SEA_LOCKER);
        EXPECT_EQ(club().lastIncome, year.budget);
    }
}

TEST_F(Events, AnEndingSurvivesARestartAndLeavesALegend) {
    open(MODE_MY_LEAGUE);
    const int points = saves().m_option.gPoints;
    enter(ENDING_LEGEND);
    // Memory is wiped and read back before the ending has rolled. The next enter() offers no
    // ending, so the roll can come only from what was saved.
    saves().InitMyLeague();
    saves().LoadMyLeague();
    enter();
    ASSERT_TRUE(pressUntil([&] { return events->isRolling(); }));
    shoot("event_ending", 90);
    EXPECT_EQ(runOut(), MAIN_MAINMENU);
    EXPECT_EQ(saves().m_option.gPoints, points + 5000);
    EXPECT_EQ(saves().m_option.legends[0].name.str(), "Robin");
    EXPECT_FALSE(CScSaveMgr::ExistFile(kMyLeagueFile));
}

TEST_F(Events, WithoutAFreeLegendSlotTheCareerIsKeptAndPaysOnlyOnce) {
    open(MODE_MY_LEAGUE);
    const int points = saves().m_option.gPoints;
    // With every slot taken, the player cannot be stored as a legend. The career file is then
    // kept, so the same ending can be reached again, but its bonus must not be paid a second time.
    for (LegendSlot& legend : saves().m_option.legends) {
        legend.used = 1;
    }
    for (int visit = 0; visit < 2; ++visit) {
        protocol().GetStack()->push(MAIN_MAINMENU);
        enter(ENDING_STAR);
        EXPECT_EQ(runOut(), MAIN_MAINMENU);
        EXPECT_EQ(saves().m_option.gPoints, points + 3000);
        EXPECT_TRUE(CScSaveMgr::ExistFile(kMyLeagueFile));
    }
}

TEST_F(Events, TheFirstRowThatHoldsWinsUntilItIsUsedUp) {
    open(MODE_MY_LEAGUE);
    const std::vector<int> always(kConditionsPerRow * kConditionColumns, SUBJECT_NONE);
    std::vector<int> off = always;
    // One condition that is off is enough to keep a row from holding, although the rest are empty
    // and hold.
    off[0] = SUBJECT_OFF;
    // Triples of subject, comparison and value. All four hold for this player: year 1 equals 1,
    // the matchday is not 99, money is above -1 and morale is below 999.
    const std::vector<int> compared = {
        CAREER_YEAR,  EVENT_EQUAL,   1,  CAREER_MATCHDAY, EVENT_UNEQUAL, 99,
        CAREER_MONEY, EVENT_GREATER, -1, CAREER_MORALE,   EVENT_LESS,    999};
    const std::pair<std::vector<int>, std::vector<int>> rows[] = {
        {{0, kNoEvent}, off}, {{1, kNoEvent}, always}, {{1, 1}, compared}, {{0, kNoEvent}, always}};
    for (int row = 0; row < 4; ++row) {
        write(RES_XLS_EVENT_CONDITION, row, EVENT_COLUMN_LIMIT, rows[row].first);
        write(RES_XLS_EVENT_CONDITION, row, EVENT_COLUMN_CONDITIONS, rows[row].second);
        // All four rows lead to the same script, so only the counters can tell which row was
        // chosen.
        write(RES_XLS_EVENT_CONDITION, row, EVENT_COLUMN_SCRIPT, {kSpareRow});
    }
    write(RES_XLS_EVENT_LIST, kSpareRow, kFollowUpColumn, {FOLLOW_HUB, 0});
    player().year = 1;
    EventCounters& counters = saves().m_myLeague.eventCounters;
    // Row 0 is off and never counts. Row 1 wins the first visit and row 2 the second, each being
    // used up by its limit of 1. Row 3 comes last, and its limit of 0 does not bar it.
    for (const std::array<int, 4> expected : {std::array{0, 1, 0, 0}, {0, 1, 1, 0}, {0, 1, 1, 1}}) {
        ASSERT_TRUE(events->GetEvent());
        EXPECT_EQ(runOut(), MYL_LOCKER);
        EXPECT_EQ((std::array<int, 4>{counters[0], counters[1], counters[2], counters[3]}),
                  expected);
    }
}

TEST_F(Events, AScriptGoesOnAfterItsPaydayAndPaysOnce) {
    open(MODE_MY_LEAGUE);
    player().popularity = 0;
    player().yearRank = 1;
    const int money = player().money;
    write(RES_XLS_EVENT_LIST, kSpareRow, 0, {STEP_PAYDAY, 0, STEP_NARRATION, 0});
    write(RES_XLS_EVENT_LIST, kSpareRow, kFollowUpColumn, {FOLLOW_REWARD, 0});
    write(RES_XLS_EVENT_REWARD, 0, 0, {REWARD_MORALE, 5, REWARD_COLD, 0});
    events->SetEvent(kSpareRow);
    // The salary box opens while the event is being set, before any frame has passed.
    EXPECT_EQ(firstBox().purpose(), Purpose::SALARY);
    EXPECT_THAT(firstBox().text(), HasSubstr("This year's salary is "));
    // A line can come only from the narration, so the script has gone on past the payday.
    ASSERT_TRUE(pressUntil([&] { return !events->line().empty(); }));
    EXPECT_TRUE(pressUntil([] { return firstBox().text() == "!CYou have caught the flu."; }));
    EXPECT_EQ(player().money, money + 17);
    EXPECT_EQ(player().ailments.cold, 3);
}

TEST_F(Events, AGPointRewardNamesTheGainAndTheNewBalance) {
    for (const MenuMode mode : {MODE_MY_LEAGUE, MODE_SEASON}) {
        open(mode);
        const eResHandle scripts =
            mode == MODE_SEASON ? RES_XLS_SEASON_EVENT_LIST : RES_XLS_EVENT_LIST;
        saves().m_option.gPoints = 250;
        // Two equal steps in one row: a balance of 330 at the end would mean that the second had
        // paid as well.
        write(scripts, kSpareRow, 0, {STEP_G_POINTS, 40, STEP_G_POINTS, 40});
        events->SetEvent(kSpareRow);
        EXPECT_EQ(firstBox().text(), "!CG Point Acquired : 40G!!C!N Current G Point : 290G");
        // The reward ends the event, so the second never pays.
        EXPECT_TRUE(pressUntil([&] { return !events->isActive(); }));
        EXPECT_EQ(saves().m_option.gPoints, 290);
    }
}

TEST_F(Events, BothStoriesUseEveryStepFollowUpAndReward) {
    struct Story {
        MenuMode mode;
        eResHandle scripts;
        eResHandle rewards;
        std::set<int> rewardKinds;
        std::vector<int> endings;
    };
    const Story stories[] = {
        {MODE_MY_LEAGUE,
         RES_XLS_EVENT_LIST,
         RES_XLS_EVENT_REWARD,
         {1, 2, 3, 4, 5, 6, 7, 8},
         {236, 238, 240, 242, 244, 246, 248}},
        {MODE_SEASON,
         RES_XLS_SEASON_EVENT_LIST,
         RES_XLS_SEASON_EVENT_REWARD,
         {0, 1, 2, 3},
         {145, 147, 149, 151, 153, 155}},
    };
    for (const Story& story : stories) {
        open(story.mode);
        const TZXLLoader& scripts = table(story.scripts);
        std::set<int> opcodes;
        std::set<int> followUps;
        std::set<int> kinds;
        for (int row = 0; row < scripts.GetY(); ++row) {
            // The row after an ending holds numbers for that ending, such as row 237 for the
            // ending in 236. Read as steps, they would count as opcodes that no script uses.
            if (row > 0 && scripts.GetVal(kFollowUpColumn, row - 1) >= 0 &&
                std::count(story.endings.begin(), story.endings.end(), row - 1) != 0) {
                continue;  // An ending's parameters.
            }
            // Steps are pairs of opcode and argument, so only every second column is an opcode.
            for (int column = 0; column < kFollowUpColumn; column += 2) {
                opcodes.insert(scripts.GetVal(column, row));
            }
            for (int choice = 0; choice < kMostChoices; ++choice) {
                const int followUp = scripts.GetVal(kFollowUpColumn + 2 * choice, row);
                // Values above FOLLOW_REWARD are counted together with FOLLOW_NEXT_EVENT.
                followUps.insert(followUp > FOLLOW_REWARD ? FOLLOW_NEXT_EVENT : followUp);
                // The later answers' rewards count only in rows that have a first step. The first
                // follow-up counts in any row.
                if (followUp == FOLLOW_REWARD && (choice == 0 || scripts.GetVal(0, row) != 0)) {
                    const int reward = scripts.GetVal(kFollowUpColumn + 2 * choice + 1, row);
                    for (int pair = 0; pair < kRewardPairs; ++pair) {
                        kinds.insert(table(story.rewards).GetVal(2 * pair, reward));
                    }
                }
            }
        }
        for (int opcode = STEP_BACKGROUND; opcode <= STEP_ENDING_ROLL; ++opcode) {
            EXPECT_EQ(opcodes.count(opcode), 1U) << story.mode << " opcode " << opcode;
        }
        for (const int followUp : {FOLLOW_NEXT_EVENT, FOLLOW_HUB, FOLLOW_SCRIPT, FOLLOW_REWARD}) {
            EXPECT_EQ(followUps.count(followUp), 1U) << story.mode << " follow-up " << followUp;
        }
        for (const int kind : story.rewardKinds) {
            EXPECT_EQ(kinds.count(kind), 1U) << story.mode << " reward " << kind;
        }
    }
}

TEST_F(Events, EveryEndingRollsToTheEndAndPaysItsBonus) {
    const std::tuple<MenuMode, int, int> endings[] = {
        {MODE_MY_LEAGUE, ENDING_RELEASED, 300}, {MODE_MY_LEAGUE, ENDING_JOURNEYMAN, 1000},
        {MODE_MY_LEAGUE, ENDING_COACH, 2000},   {MODE_MY_LEAGUE, ENDING_STAR, 3000},
        {MODE_MY_LEAGUE, ENDING_LEGEND, 5000},  {MODE_MY_LEAGUE, ENDING_PLAYER_INJURED, 0},
        {MODE_MY_LEAGUE, ENDING_PLAYER_ILL, 0}, {MODE_SEASON, ENDING_RESPECTED, 2000},
        {MODE_SEASON, ENDING_RENOWNED, 3000},   {MODE_SEASON, ENDING_IMMORTAL, 5000},
        {MODE_SEASON, ENDING_TEAM_INJURED, 0},  {MODE_SEASON, ENDING_TEAM_ILL, 0},
        {MODE_SEASON, ENDING_DISMISSED, 300},
    };
    for (const auto& [mode, ending, bonus] : endings) {
        open(mode);
        // Legends of earlier endings would fill the slots, and with none free the career file
        // stays, which the last check here would take for a failure.
        saves().m_option.legends = {};
        const int points = saves().m_option.gPoints;
        enter(ending);
        ASSERT_TRUE(pressUntil([&] { return events->isRolling(); })) << ending;
        EXPECT_EQ(runOut(), MAIN_MAINMENU) << ending;
        EXPECT_EQ(saves().m_option.gPoints, points + bonus) << ending;
        EXPECT_FALSE(CScSaveMgr::ExistFile(mode == MODE_SEASON ? kSeasonFile : kMyLeagueFile));
    }
}

TEST_F(Events, APageIsTwoLinesAndMostOfAThirdAndColourCodesTakeNoRoom) {
    const std::string text(200, 'x');
    const int page = CScEventMgr::GetCharEnd(text, 0, 200, 1);
    EXPECT_THAT(page, testing::AllOf(testing::Gt(70), testing::Lt(100)));
    // The colour code is 8 characters long, so the page ends 8 characters later in the string
    // while showing the same text.
    EXPECT_EQ(CScEventMgr::GetCharEnd("!cff0000" + text, 0, 200, 1), page + 8);
    // The answer is counted from the start position. With 10 characters left it is 11, one past
    // the last of them.
    EXPECT_EQ(CScEventMgr::GetCharEnd(text, 190, 200, 1), 11);
}

}  // namespace
