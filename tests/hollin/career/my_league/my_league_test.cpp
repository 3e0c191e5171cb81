// My league driven by keys through its real screens, with the test deciding how each match ends.

#include <cstring>
#include <functional>
#include <set>

#include "hollin/career/competition/fixtures.h"
#include "hollin/career/my_league/my_league_layout.h"
#include "hollin/career/my_league/my_league_menu.h"
#include "hollin/career/saves/required_table.h"
#include "hollin/gamesys/input/touch_manager.h"
#include "hollin/gamesys/particles/particle_manager.h"
#include "tests/hollin/career/cup_tables.h"
#include "tests/support/hollin/game_test.h"
#include "tests/support/hollin/handed_back_match.h"
#include "tests/support/hollin/random_input.h"
#include "tests/support/long_runs.h"

namespace {

using namespace MenuState;

// Plays a football career by feeding keys and taps to the game's own screens, while the test
// supplies the result of the match itself. The usual path is create(), then reachHub(), then
// either playMatch() or chooseInHub() with finishAction(), and tests compare the career block and
// message boxes with what they expect. The helpers and screens share the live save data, so a
// value that a test writes there takes effect without a reload, but needs SaveMyLeague() to
// survive one. A failed ASSERT inside a helper leaves just that helper, which is why loops over
// playMatch() look at HasFatalFailure() before going on.
class MyLeague : public support::MainMenuTest {
protected:
    // Returns the live block by reference, so tests can both read and change it. It is static so
    // that lambdas without a capture can reach it through player().
    static MyLeagueBlock& career() { return saves().m_myLeague; }
    static MyLeaguePlayer& player() { return career().player; }

    // Goes from the club choice to the first event script, not as far as the hub; callers that
    // need the hub follow it with reachHub(). It returns void because ASSERT_ macros can't be used
    // in a function that returns a value.
    void create(const char* name = "Robin") {
        protocol().m_nMenuMode = MODE_MY_LEAGUE;
        goTo(MYL_NEW);
        ASSERT_EQ(state(), MYL_COUNTRY_SELECT);
        screenshot("my_league_club");
        press(MC_KEY_SELECT);
        ASSERT_EQ(state(), MYL_SET_MY);
        ASSERT_TRUE(firstBox().isOpen()) << "the creation notice";
        press(MC_KEY_SELECT);
        // The text has to be in place before the selects that bring up the keyboard, which takes
        // it as the typed name.
        shell.typedText = name;
        press({MC_KEY_SELECT, MC_KEY_SELECT});
        // Two steps down lead from the name to the face row, where one step right changes the face
        // from 0 to 1. Three more steps down reach the row that finishes the form.
        press(MC_KEY_DOWN, 2);
        press(MC_KEY_RIGHT);
        screenshot("my_league_creation");
        press(MC_KEY_DOWN, 3);
        press(MC_KEY_SELECT);
        ASSERT_EQ(state(), MYL_EVENTSCRIPT);
    }

    /// Answers every line and box until the hub takes keys.
    bool reachHub() {
        // The bound turns a screen that takes no answer into a false result instead of an endless
        // loop.
        for (int tick = 0; tick < 20 * kPatience; ++tick) {
            // Looked at before the tick's key, because the ending's script runs on to the main
            // menu, and by then the career is over. The last value seen stays in lastEnding for
            // the test to read.
            if (career().pendingEnding != 0) {
                lastEnding = career().pendingEnding;
            }
            // Standing in the hub isn't enough: an open box would swallow the next key, and a
            // reserved state would replace the hub before the key arrived.
            if (state() == MYL_LOCKER && !firstBox().isOpen() && !secondBox().isOpen() &&
                !CSStatic::EXIST_RESERVE_STATE_()) {
                // Settling can itself open a box, such as a morale warning or a new nickname, so
                // both boxes are looked at again before the hub counts as ready.
                settle();
                if (!firstBox().isOpen() && !secondBox().isOpen()) {
                    return true;
                }
            }
            // Landing in the main menu means that the career has ended, so the hub can't be
            // reached any more.
            if (state() == MAIN_MAINMENU) {
                return false;
            }
            pressOnce(MC_KEY_SELECT);
        }
        return false;
    }

    int lastEnding = kNoEnding;  ///< The ending script that was last seen running.

    void tapHubButton(int button) {
        const TGXRECT place =
            MenuLayout(RES_PZX_MYL_MAIN, MyLeagueArt::FRAME_TOP_BUTTONS).box(button);
        tap(place);
        // One tap may leave the hub in front. The second is sent only while the hub is still there
        // without a box, since otherwise it would land on whatever the first tap opened.
        if (state() == MYL_LOCKER && !firstBox().isOpen()) {
            tap(place);
        }
    }

    /// From the hub: the match, with that score, and the manager's verdict.
    /// `afterMatch` may change what the match leaves before the judgement reads it.
    void playMatch(int scored, int conceded, bool screenshots = false,
                   const std::function<void()>& afterMatch = {}) {
        ASSERT_TRUE(reachHub());
        tapHubButton(HUB_MATCH);
        ASSERT_EQ(state(), MYL_PRE_RACE);
        // Kept from before the match, because the last matchday's result moves the career into the
        // next year.
        const int year = player().year;
        // Select answers the screens before the match until the game asks for the match to be
        // played; the bound ends the wait if it never does.
        for (int tick = 0; tick < 4 * kPatience && !support::isMatchDue(); ++tick) {
            pressOnce(MC_KEY_SELECT);
        }
        ASSERT_TRUE(support::isMatchDue())
            << "year " << player().year << " day " << player().matchday;
        // The watch takes the cup, the matchday and the user's team as they stand before the
        // result, to have something to compare with in afterMatch().
        if (isInternationalCupYear(year)) {
            cupWatch.beforeMatch(career().worldCup, player().matchday, career().team);
        }
        support::handBackMatch(scored, conceded, MYL_DIRECTOR_JUDGE);
        // Runs after the result is handed back but before settle() lets the judgement screen
        // start, so changes made here are what the judgement reads.
        if (afterMatch) {
            afterMatch();
        }
        // Puts the main menu at the bottom and MYL_CONTINUE above it, replacing whatever the
        // earlier screens had pushed. This has to happen before settle() starts the judgement.
        BackStack& stack = *protocol().GetStack();
        stack.clear();
        stack.push(MAIN_MAINMENU);
        stack.push(MYL_CONTINUE);
        settle();
        ASSERT_EQ(state(), MYL_DIRECTOR_JUDGE);
        // Once the year has moved on, the cup no longer belongs to the year that beforeMatch()
        // saw, so the result isn't checked against it.
        if (player().year == year) {
            cupWatch.afterMatch(career().worldCup, career().team, scored, conceded);
        }
        // The screen ignores select while its animation counter is at 5 or below. The check is
        // made only if settle() has stopped that early; otherwise the key would open the verdict
        // for real.
        if (protocol().m_screenAnimation <= 5) {
            press(MC_KEY_SELECT);
            EXPECT_FALSE(firstBox().isOpen()) << "a key held from the match skips no verdict";
        }
        // Eight ticks carry the counter past 5 from any start at 0 or above, so that the next
        // select does open the verdict.
        tick(8);
        if (screenshots) {
            screenshot("my_league_judgement");
        }
        press(MC_KEY_SELECT);
        ASSERT_TRUE(firstBox().isOpen()) << "the verdict";
        if (screenshots) {
            screenshot("my_league_verdict");
        }
        press(MC_KEY_SELECT);
        // A knock-out that goes on without the user is played out before the events.
        for (int tick = 0; tick < 4 * kPatience && state() == MYL_PRE_RACE; ++tick) {
            pressOnce(MC_KEY_SELECT);
        }
    }

    // Lives as long as the test's fixture, so it gathers the stages over all of a test's
    // playMatch() calls; the cup-year test reads the total at its end.
    support::GroupStageWatch cupWatch{false};

    /// Moves the cursor of the grid that the screen has last offered to touch, and selects.
    void choose(int item) {
        settle();
        // A button that slides offers no grid until it has arrived.
        tickUntil([] { return CBBGTouchMgr::instance().m_keymap != nullptr; }, 40);
        const CGsKeymap* grid = CBBGTouchMgr::instance().m_keymap;
        ASSERT_NE(grid, nullptr) << state() << " " << firstBox().isOpen() << secondBox().isOpen();
        // Steps right until the grid reports the item, at most 12 times. An item that the cursor
        // passes over, such as a shut hub button, isn't found, and the assertion below then fails
        // before select can choose something else.
        for (int step = 0; step < 12 && grid->item() != item; ++step) {
            press(MC_KEY_RIGHT);
        }
        ASSERT_EQ(grid->item(), item);
        press(MC_KEY_SELECT);
    }

    /// From the hub's top level.
    void chooseInHub(int top, int sub) {
        // The first choice opens the sub-menu, and the second waits for that menu's grid. With a
        // sub-menu already open, the first number would pick from the wrong grid, so tests press
        // back before calling this again.
        choose(top);
        choose(sub);
    }

    /// Lets the scene of an action run out, and answers its result.
    std::string finishAction() {
        // Five ticks more than the scene lasts, so that the result box has had time to open.
        tick(kSceneFrames + 5);
        EXPECT_TRUE(firstBox().isOpen()) << "the result";
        // Copied before select closes the box, as the text is the return value. A second box, if
        // one follows, is answered too but its text isn't returned.
        const std::string text = firstBox().text();
        press(MC_KEY_SELECT);
        if (secondBox().isOpen()) {
            press(MC_KEY_SELECT);
        }
        return text;
    }

    /// A career at its hub, with abilities and money that the test can count on.
    void atHub() {
        create();
        ASSERT_TRUE(reachHub());
        // The values keep clear of the limits that the tests probe: 80 lies above the bands where
        // morale lowers abilities, and 700 exceeds the 600 that television asks for. Tests of a
        // limit lower the value themselves.
        player().morale = 80;
        player().money = 100;
        player().popularity = 700;
        // Training and activities share one action per matchday, and this makes sure that it is
        // still unspent.
        player().actionAvailable = 1;
        // No nickname interrupts what a test does.
        player().nicknamesEarned.fill(1);
        // The new values can bring up boxes of their own, so the hub is made ready a second time.
        ASSERT_TRUE(reachHub());
    }

    // Checks the league table against itself. With one match per club and matchday, each row's
    // results must add up to the matchdays played. One club's win is another's loss, and a goal
    // scored is a goal conceded elsewhere, so the sums over the table must agree in pairs.
    static void expectTableAddsUp(int matchdays) {
        const League& league = career().league;
        int wins = 0;
        int losses = 0;
        int goalsFor = 0;
        int goalsAgainst = 0;
        for (const TeamRaceBase& row : league.rows) {
            EXPECT_EQ(row.wins + row.draws + row.losses, matchdays) << "team " << row.team;
            wins += row.wins;
            losses += row.losses;
            goalsFor += row.goalsFor;
            goalsAgainst += row.goalsAgainst;
        }
        EXPECT_EQ(wins, losses);
        EXPECT_EQ(goalsFor, goalsAgainst);
    }

    // Looks the row up by team on each call, as a club's team number isn't its index in the table.
    // The user's club must be in the league.
    const TeamRaceBase& userRow() const {
        const League& league = career().league;
        return league.rows[slotOf(league.rows, career().team)];
    }
};

TEST_F(MyLeague, ACreatedPlayerStartsAsAForwardWithHisTypesAbilities) {
    create("Alderic");
    EXPECT_EQ(player().name.str(), "Alderic");
    EXPECT_EQ(player().position, MyLeaguePlayer::kCreatedPosition);
    EXPECT_EQ(player().face, 1) << "right on the face row";
    EXPECT_EQ(career().playerCreated, 1);
    // A starting ability is 200 plus a value from the base table. The first index follows the
    // ability and the second the player's type, which is 0 here; the test of the position screen
    // reads the same table with type 1.
    EXPECT_EQ(player().abilities[ABILITY_KICKING], 200 + menuValue(RES_XLS_BASE, 0, 0));
    EXPECT_EQ(player().abilities[ABILITY_STAMINA], 200 + menuValue(RES_XLS_BASE, 3, 0));
    // The file is there before the hub has been reached, so creation itself saves the career.
    EXPECT_TRUE(CScSaveMgr::ExistFile(kMyLeagueFile));
    ASSERT_TRUE(reachHub());
    screenshot("my_league_hub");
}

TEST_F(MyLeague, AnEmptyNameIsRefusedAndTheCursorGoesBackToIt) {
    protocol().m_nMenuMode = MODE_MY_LEAGUE;
    goTo(MYL_NEW);
    press({MC_KEY_SELECT, MC_KEY_SELECT});
    // Up from the first row wraps round to the row that finishes the form, the same one that
    // create() reaches with five steps down.
    press(MC_KEY_UP);
    press(MC_KEY_SELECT);
    ASSERT_TRUE(firstBox().isOpen());
    EXPECT_EQ(firstBox().text(), "!CInsert your name.");
    press(MC_KEY_SELECT);
    EXPECT_EQ(state(), MYL_SET_MY);
    // The keyboard may give more than a name holds.
    shell.typedText = "Bartholomew-Fitzgerald of Sandmere";
    // These selects reach the keyboard only because the refusal has put the cursor back on the
    // name; from the finishing row they would submit the form again.
    press({MC_KEY_SELECT, MC_KEY_SELECT});
    press(MC_KEY_UP);
    press(MC_KEY_SELECT);
    EXPECT_EQ(state(), MYL_EVENTSCRIPT);
    // The typed text is cut to its first 11 letters, which here ends it just before the hyphen.
    EXPECT_EQ(player().name.str(), "Bartholomew");
}

TEST_F(MyLeague, AMatchIsRecordedUnderItsYearAndNoneBeyondTheLast) {
    // Calls Record() directly, without any screen, on figures filled in by hand: a 2:1 win with
    // two goals of the player's own.
    CSStatic::SGameReturnMy = {};
    CSStatic::SGameReturnMy.score = {2, 1};
    CSStatic::SGameReturnMy.goals = 2;
    // Two yellow cards in one match are recorded as one red card and no yellow, which the
    // expectations below check.
    CSStatic::SGameReturnMy.yellowCards = 2;
    // Years count from 1, so this is the last one that has an entry in the records.
    player().year = kMyLeagueYears;
    CScMenuMyLeague::Record();
    EXPECT_EQ(career().playerRecords.goals.of(kMyLeagueYears), 2);
    EXPECT_EQ(career().playerRecords.redCards.of(kMyLeagueYears), 1);
    EXPECT_EQ(career().playerRecords.yellowCards.of(kMyLeagueYears), 0);
    EXPECT_EQ(career().teamRecords.of(kMyLeagueYears).wins, 1);
    // A copy of the whole block, so that the byte comparison below shows a write into any year's
    // entry and not just the last.
    const MyLeagueBlock before = career();
    player().year = kMyLeagueYears + 1;
    CScMenuMyLeague::Record();
    EXPECT_EQ(
        std::memcmp(&before.playerRecords, &career().playerRecords, sizeof before.playerRecords),
        0);
    // Reading a year beyond the records gives 0, to match the write that is dropped.
    EXPECT_EQ(CScMenuMyLeague::GetMyInfo(kMyLeagueYears + 1, 0), 0);
}

TEST_F(MyLeague, AYearOfLeagueMatchesAddsUpAndTheNextIsAnInternationalCupYear) {
    create();
    int scored = 0;
    int conceded = 0;
    for (int day = 1; day <= kMatchdaysPerYear; ++day) {
        SCOPED_TRACE(day);
        // In the league each club meets the others twice, so the table is complete after this many
        // matchdays. Later matches still count in the yearly records, but no longer in the table.
        constexpr int kTableMatchdays = 2 * (kLeagueSize - 1);
        const bool inTable = day <= kTableMatchdays;
        // The two remainders mix the results: days 1 to 6 end 1:1, 2:0, 0:1, 1:0, 2:1 and 0:0,
        // which is three wins, two draws and a loss.
        const int goals = day % 3;
        const int against = day % 2;
        playMatch(goals, against, day == 5);
        // An assertion that failed in playMatch() ended only that call. Going on would bury the
        // cause under failures from later days.
        if (HasFatalFailure()) {
            return;
        }
        if (inTable) {
            scored += goals;
            conceded += against;
            expectTableAddsUp(day);
            EXPECT_EQ(userRow().goalsFor, scored);
            EXPECT_EQ(userRow().goalsAgainst, conceded);
        }
        const YearTeamRecord& record = career().teamRecords.of(1);
        EXPECT_EQ(record.games, day);
        EXPECT_EQ(career().playerRecords.games.of(1), day);
        // Restarting in the middle of the season shows that the table and matchday come back from
        // the save. By then the user's club has scored 1 + 2 + 0 + 1 + 2 = 6 goals.
        if (day == 5) {
            restartAtMainMenu();
            protocol().m_nMenuMode = MODE_MY_LEAGUE;
            goTo(MYL_CONTINUE);
            EXPECT_EQ(player().matchday, 6) << "the career resumes where it stopped";
            EXPECT_EQ(userRow().goalsFor, scored);
        }
    }
    ASSERT_TRUE(reachHub());
    EXPECT_EQ(player().year, 2);
    EXPECT_EQ(player().matchday, 1);
    EXPECT_EQ(career().worldCup.stage, CUP_STAGE_FRIENDLIES);
    // The table was full at the end of the season, so a row without wins or losses shows that it
    // has been cleared for the new year.
    EXPECT_EQ(career().league.rows[0].wins + career().league.rows[0].losses, 0);
}

TEST_F(MyLeague, AMatchKeepsTheSquadsConditionAndCountsTheRuns) {
    struct Case {
        int place19;  ///< An ace, a team player or nobody.
        int place20;
        int scored;
        int conceded;
        bool aceOrPlayerKept;  ///< Whether the 19th place's stamina is stored.
        bool createdKept;
    };
    create();
    const int club = career().team;
    // Rows count from 0 within a club, so adding 18 names the club's 19th player.
    const int lastPlayer = club * kPlayerRowsPerTeam + 18;
    // The four cases cover a win, a loss and a draw, and fill places 19 and 20 with nobody, a team
    // player, an ace or the created player in turn.
    const Case kCases[] = {
        {kNoPlayerId, kCreatedPlayerId, 2, 0, false, false},
        {lastPlayer, kNoPlayerId, 0, 1, true, false},
        {kFirstAceId, kCreatedPlayerId, 1, 1, false, true},
        {lastPlayer, kCreatedPlayerId, 3, 1, true, true},
    };
    for (const Case& check : kCases) {
        SCOPED_TRACE(check.place19 * 100000 + check.place20);
        // 7 marks an entry that the match hasn't written, since the conditions handed back start
        // at 100.
        career().conditions.fill(7);
        // The runs start at different values above 0, so that a run that grows, one that is reset
        // and one left alone can be told apart.
        player().winsInARow = player().skillWinsInARow = 2;
        player().lossesInARow = player().skillLossesInARow = 3;
        saves().SaveMyLeague();
        // The line-up and the conditions are put in place after the match and before the judgement
        // screen stores them.
        playMatch(check.scored, check.conceded, false, [&] {
            LineUp& user = CSStatic::SGameDataSet.lineUp.user;
            user[kAceSlot] = check.place19;
            user[kCreatedPlayerSlot] = check.place20;
            // Each place gets its own number, 100 for the first up to 119 for the twentieth, so a
            // value stored under the wrong entry is noticed.
            for (int place = 0; place < kSquadSlots; ++place) {
                CSStatic::SGameReturnSet.condition[place] = static_cast<uint16_t>(100 + place);
            }
        });
        if (HasFatalFailure()) {
            return;
        }
        EXPECT_EQ(career().conditions[0], 100);
        EXPECT_EQ(career().conditions[17], 117);
        // Place 19 is stored only for a player of the club. An ace there, or nobody, leaves the
        // old 7.
        EXPECT_EQ(career().conditions[18], check.aceOrPlayerKept ? 118 : 7);
        // The created player sits in the twentieth place, so the 119 belongs to him, and it is
        // kept in an entry of its own.
        EXPECT_EQ(career().conditions[kStoredSquadEntry], check.createdKept ? 119 : 7);

        const bool won = check.scored > check.conceded;
        const bool lost = check.scored < check.conceded;
        // A win takes the runs of wins from 2 to 3 and clears the losses, a defeat takes the
        // losses from 3 to 4 and clears the wins, and a draw clears both.
        EXPECT_EQ(player().winsInARow, won ? 3 : 0);
        EXPECT_EQ(player().skillWinsInARow, won ? 3 : 0);
        EXPECT_EQ(player().lossesInARow, lost ? 4 : 0);
        EXPECT_EQ(player().skillLossesInARow, lost ? 4 : 0);
    }
}

TEST_F(MyLeague, TheNewYearClearsTheYearlyCountsAndKeepsTheNickname) {
    create();
    ASSERT_TRUE(reachHub());
    // Starting on the last matchday makes a single match enough to turn the year.
    player().matchday = kMatchdaysPerYear;
    player().nickname.set("Iron Boots");
    player().trainingsThisYear = 4;
    player().activitiesThisYear = 3;
    career().eventCounters.fill(5);
    // An empty league in its friendly phase leaves no play-off open on the last matchday.
    career().league = League{};
    career().league.phase = LEAGUE_PHASE_FRIENDLIES;
    saves().SaveMyLeague();
    // With all nicknames marked as earned, none can replace "Iron Boots" at the judgement that
    // ends the year.
    playMatch(1, 0, false, [] { player().nicknamesEarned.fill(1); });
    ASSERT_EQ(player().year, 2);
    EXPECT_EQ(player().matchday, 1);
    // The counts of the finished year move into last year's fields before they start again at 0.
    EXPECT_EQ(player().trainingsLastYear, 4);
    EXPECT_EQ(player().activitiesLastYear, 3);
    EXPECT_EQ(player().trainingsThisYear, 0);
    EXPECT_EQ(player().activitiesThisYear, 0);
    EXPECT_EQ(career().nicknames.of(2).str(), "Iron Boots");
    EXPECT_EQ(career().worldCup.champion, kUndecidedTeam);
    const int rows = requiredTable(RES_XLS_EVENT_CONDITION).GetY();
    int kept = 0;
    int cleared = 0;
    for (int row = 0; row < rows; ++row) {
        // Events that the new matchday has just shown may count again.
        if (menuValue(RES_XLS_EVENT_CONDITION, 15, row) != 0) {
            EXPECT_GE(career().eventCounters[row], 5) << row;
            ++kept;
        } else if (career().eventCounters[row] == 0) {
            ++cleared;
        }
    }
    EXPECT_GT(kept, 0) << "the sample table keeps some events for the whole career";
    // More than half is asked for, not the exact number, because events shown on the new matchday
    // may already have counted up from 0.
    EXPECT_GT(cleared, rows / 2);
}

TEST_F(MyLeague, ACareerRunsFromItsCreationThroughItsYearsToAnEnding) {
    create();
    std::set<int> cupYears;
    bool playOffs = false;
    int matches = 0;
    // Seven years of a player who never shines: the manager lets him go after the seventh.
    for (; matches < 8 * kMatchdaysPerYear && reachHub(); ++matches) {
        // Both are read before the match, which moves them on; the checks below are about the
        // matchday just played.
        const int year = player().year;
        const int day = player().matchday;
        SCOPED_TRACE(year * 100 + day);
        if (isInternationalCupYear(year)) {
            cupYears.insert(year);
        }
        // The club never loses, as it scores at least 2 and concedes at most 2: day 1 ends 3:1,
        // day 2 ends 2:2 and day 3 ends 3:0.
        playMatch(2 + day % 2, day % 3);
        if (HasFatalFailure()) {
            return;
        }
        const League& league = career().league;
        // Remembered once seen, because the league is cleared when the year turns and the champion
        // would be gone by the end.
        playOffs = playOffs || (league.championshipBegun != 0 && league.champion != kUndecidedTeam);
        // The table is checked only in league years, while its matchdays last, and only if the
        // match hasn't already turned the year and emptied it.
        if (!isInternationalCupYear(year) && day <= 2 * (kLeagueSize - 1) &&
            player().year == year) {
            expectTableAddsUp(day);
        }
        if (year == 3 && day == 12) {
            restartAtMainMenu();
            protocol().m_nMenuMode = MODE_MY_LEAGUE;
            goTo(MYL_CONTINUE);
            EXPECT_EQ(player().year, 3);
            EXPECT_EQ(player().matchday, 13) << "the career resumes where it stopped";
            expectTableAddsUp(day);
        }
    }
    // The loop would allow eight years, so a career that isn't ended after the seventh shows up
    // here as a wrong number.
    EXPECT_EQ(matches, 7 * kMatchdaysPerYear);
    EXPECT_EQ(state(), MAIN_MAINMENU);
    EXPECT_EQ(lastEnding, ENDING_RELEASED);
    EXPECT_FALSE(CScSaveMgr::ExistFile(kMyLeagueFile)) << "the career has ended";
    // The cup comes every fourth year from the second on, which gives years 2 and 6 in a career of
    // seven.
    EXPECT_EQ(cupYears, (std::set<int>{2, 6}));
    EXPECT_TRUE(playOffs);
}

TEST_F(MyLeague, DrawsInTheStepLadderCarryTheThirdPlacedClubToTheTitle) {
    create();
    ASSERT_TRUE(reachHub());
    const int user = career().team;
    // The remainder keeps the numbers below 60 when the user's club is among the last: for 59, the
    // others are 0, 1 and 2.
    const int others[] = {(user + 1) % 60, (user + 2) % 60, (user + 3) % 60};
    League& league = career().league;
    league.drawn = 1;
    league.championshipBegun = 1;
    league.phase = LEAGUE_PHASE_CHAMPIONSHIP;
    // The places run from first to fourth, so the user stands third and has to win three rounds:
    // against the fourth, then the second, then the first.
    league.playOffPlaces = {others[0], others[1], user, others[2]};
    league.firstPlayOffWinner = league.secondPlayOffWinner = league.champion = kUndecidedTeam;
    // Cleared first, so that the unlock found at the end can only come from the title won here.
    saves().m_option.unlocks.fill(0);
    // The first matchday after the table is complete, when the play-offs are due.
    player().matchday = 2 * (kLeagueSize - 1) + 1;
    saves().SaveMyLeague();
    for (int round = 0; round < 3 && career().league.champion == kUndecidedTeam; ++round) {
        SCOPED_TRACE(round);
        // Every round is drawn, and the user must still go through, even against the two clubs
        // placed above him.
        playMatch(2, 2);
        if (HasFatalFailure()) {
            return;
        }
    }
    EXPECT_EQ(career().league.firstPlayOffWinner, user);
    EXPECT_EQ(career().league.secondPlayOffWinner, user);
    EXPECT_EQ(career().league.champion, user);
    EXPECT_EQ(saves().m_option.unlocks[UNLOCK_TITLE_IN_FIRST_YEAR], 1) << "a title in year 1";
}

TEST_F(MyLeague, MoraleThatTheVerdictLowersIsAnnouncedBackInTheHub) {
    atHub();
    // From 62, the smallest loss of 4 leads to 58 and the largest of 7 to 55, so the band below 61
    // is reached whatever the draw.
    player().morale = 62;
    // A minus skill can take one more point of morale, which would upset that range.
    player().minusSkills.clear();
    saves().SaveMyLeague();
    // A loss costs 4 to 7 morale: the band below 61 starts there.
    playMatch(0, 1, false);
    ASSERT_LT(player().morale, 61);
    bool warned = false;
    // Selects through the boxes and lines, but stops as soon as the warning shows, since one more
    // key would close it.
    for (int tick = 0; tick < 20 * kPatience && !warned; ++tick) {
        warned = state() == MYL_LOCKER && firstBox().isOpen() &&
                 firstBox().text().find("due to the reduction in morale") != std::string::npos;
        if (!warned) {
            pressOnce(MC_KEY_SELECT);
        }
    }
    EXPECT_TRUE(warned);
}

TEST_F(MyLeague, ATrainingWithItsEquipmentGainsTwoMoreAndUsesTheMatchdaysAction) {
    atHub();
    // Equipment belongs to one kind of training, and its item number is the first such item plus
    // that training's number.
    player().trainingEquipment[0] = ITEM_FIRST_TRAINING_EQUIPMENT + TRAIN_SPEED;
    const int speed = player().abilities[ABILITY_SPEED];
    chooseInHub(HUB_TRAINING, TRAIN_SPEED);
    tick(10);
    screenshot("my_league_training");
    finishAction();
    const AbilityResult& result = protocol().m_results.training;
    // The range already includes what the equipment adds.
    EXPECT_GE(result.abilities[1], 7);
    EXPECT_LE(result.abilities[1], 10);
    EXPECT_EQ(player().abilities[ABILITY_SPEED], speed + result.abilities[1]);
    EXPECT_EQ(player().morale, 80 + result.morale);
    EXPECT_EQ(player().trainingsThisYear, 1);
    EXPECT_EQ(player().actionAvailable, 0);
    // Loading replaces the values in memory, so the check after it reads what finishAction() left
    // in the file.
    CScSaveMgr::instance().LoadMyLeague();
    EXPECT_EQ(player().abilities[ABILITY_SPEED], speed + result.abilities[1]) << "saved";
}

TEST_F(MyLeague, WithoutMoraleOnlyADayOffIsAllowed) {
    atHub();
    player().morale = 0;
    ASSERT_TRUE(reachHub()) << "past the warning of low morale";
    chooseInHub(HUB_TRAINING, TRAIN_KICKING);
    ASSERT_TRUE(firstBox().isOpen());
    EXPECT_EQ(firstBox().text(), "!CNot enough morale for training.!C");
    // Select closes the refusal and back leaves the sub-menu, so that the next chooseInHub()
    // starts at the top level again.
    press({MC_KEY_SELECT, MC_KEY_BACK});
    chooseInHub(HUB_ACTIVITIES, ACTIVITY_TELEVISION);
    EXPECT_EQ(firstBox().text(), "!CNot enough morale to progress event.!C");
    press({MC_KEY_SELECT, MC_KEY_BACK});
    chooseInHub(HUB_ACTIVITIES, ACTIVITY_DAY_OFF);
    finishAction();
    EXPECT_EQ(player().activitiesThisYear, 1);
    EXPECT_GE(player().morale, 10);
}

TEST_F(MyLeague, TheHospitalTreatsTheAilmentNearestItsCureAndTheInsuranceOnceMore) {
    struct Visit {
        bool insured;
        uint8_t injuryLeft;
        const char* text;
    };
    constexpr Visit kVisits[] = {
        {false, 1, "!CRecovered from injury. 1/2!N!CMoney : -3K"},
        {true, 0,
         "!CRecovered from injury. 2/2!N!CMoney : -3K!C!N!N<Insurance> Number of cure : +1"},
    };
    atHub();
    for (const Visit& visit : kVisits) {
        SCOPED_TRACE(visit.insured);
        player().actionAvailable = 1;
        // A cold of 3 and an injury of 2, with the ailment between them absent. The injury has
        // fewer steps left, so it is treated first, and the absent one must not be taken for the
        // nearest.
        player().ailments = {3, 0, 2};
        player().permanentItems.clear();
        if (visit.insured) {
            player().permanentItems[0] = ITEM_PLAYER_INSURANCE;
        }
        const int money = player().money;
        chooseInHub(HUB_ACTIVITIES, ACTIVITY_HOSPITAL_VISIT);
        ASSERT_EQ(firstBox().text(), "!C3K will be used.!C!NWould you like to continue?");
        press(MC_KEY_SELECT);
        // A plain visit takes the injury from 2 to 1 and reports 1/2. With the insurance, one
        // visit takes it from 2 to 0 and reports 2/2, at the same price of 3.
        EXPECT_EQ(finishAction(), visit.text);
        EXPECT_EQ(player().ailments.injury, visit.injuryLeft);
        EXPECT_EQ(player().ailments.cold, 3);
        EXPECT_EQ(player().money, money - 3);
    }
}

TEST_F(MyLeague, ActivitiesAskForPopularityAndMoney) {
    atHub();
    // One point below the 600 that television requires; further down, exactly 600 is enough.
    player().popularity = 599;
    chooseInHub(HUB_ACTIVITIES, ACTIVITY_TELEVISION);
    EXPECT_EQ(firstBox().text(), "!CNot enough popularity.!C!N<600 required>");
    press({MC_KEY_SELECT, MC_KEY_BACK});
    player().money = 1;
    chooseInHub(HUB_ACTIVITIES, ACTIVITY_FOOTBALL_SCHOOL);
    EXPECT_EQ(firstBox().text(), "!CNot enough money.");
    press({MC_KEY_SELECT, MC_KEY_BACK});
    // Money is still 1, less than the 3 that a visit costs, so this message also shows that the
    // missing illness is noticed before the price.
    chooseInHub(HUB_ACTIVITIES, ACTIVITY_HOSPITAL_VISIT);
    EXPECT_EQ(firstBox().text(), "!CYou don't have an illness.");
    press({MC_KEY_SELECT, MC_KEY_BACK});
    player().popularity = 600;
    player().permanentItems[0] = ITEM_FIRST_ACTIVITY_AID + ACTIVITY_TELEVISION;
    chooseInHub(HUB_ACTIVITIES, ACTIVITY_TELEVISION);
    tick(10);
    screenshot("my_league_activity");
    finishAction();
    const EventResult& result = protocol().m_results.event;
    EXPECT_GE(result.popularity, 14);
    EXPECT_LE(result.popularity, 17);
    // The television visit costs between 5 and 10 morale, so both ends of the range are negative.
    EXPECT_GE(result.morale, -10);
    EXPECT_LE(result.morale, -5);
    EXPECT_EQ(player().popularity, 600 + result.popularity);
}

TEST_F(MyLeague, WearIsBoughtOnceAndPutOnAgainForNothing) {
    atHub();
    chooseInHub(HUB_SHOPS, 0);
    ASSERT_EQ(state(), MYL_SHOP_WEAR);
    press('3');
    press(MC_KEY_RIGHT, 3);
    // The page that the '3' key opens begins at item 12, and three steps right lead to item 15.
    const int id = 12 + 3;
    const int price = menuValue(RES_XLS_ITEM, ITEM_COLUMN_PRICE, id);
    screenshot("my_league_wear_shop");
    press(MC_KEY_SELECT);
    ASSERT_EQ(firstBox().text(), "!CWould you like to buy?");
    press({MC_KEY_SELECT, MC_KEY_SELECT});
    EXPECT_EQ(player().wornItems[WEAR_STAMINA], id);
    EXPECT_EQ(player().money, 100 - price);
    EXPECT_EQ(player().wearPurchases, 1);
    // The neighbouring item is bought in the same three steps of question, purchase and notice,
    // and takes the place of the first one in the stamina slot.
    press(MC_KEY_RIGHT);
    press(MC_KEY_SELECT);
    press(MC_KEY_SELECT);
    press(MC_KEY_SELECT);
    EXPECT_EQ(player().wornItems[WEAR_STAMINA], id + 1);
    // Item 15 is already owned, so select puts it on at once without asking, and neither the price
    // nor the purchase count applies again.
    press(MC_KEY_LEFT);
    press(MC_KEY_SELECT);
    EXPECT_EQ(firstBox().text(), "!CEquipped item.");
    press(MC_KEY_SELECT);
    EXPECT_EQ(player().wornItems[WEAR_STAMINA], id);
    EXPECT_EQ(player().wearPurchases, 2) << "the second time was free";
    press('1', 2);
    tick(12);
    EXPECT_GT(CGsParticleMgr::instance().GetTotalEmitter(), 0) << "a charm sparkles";
    press(MC_KEY_BACK);
    EXPECT_EQ(state(), MYL_LOCKER);
    // Leaving the shop has to remove the emitters of the charm page, or they would go on over the
    // hub.
    EXPECT_EQ(CGsParticleMgr::instance().GetTotalEmitter(), 0);
}

TEST_F(MyLeague, TheInsuranceTakesAPermanentSlotAndIsSoldOnlyOnce) {
    atHub();
    chooseInHub(HUB_SHOPS, 1);
    ASSERT_EQ(state(), MYL_SHOP_NONVOLATILE);
    press(MC_KEY_DOWN);
    press(MC_KEY_LEFT);
    screenshot("my_league_permanent_shop");
    press({MC_KEY_SELECT, MC_KEY_SELECT, MC_KEY_SELECT});
    EXPECT_EQ(player().permanentItems[0], ITEM_PLAYER_INSURANCE);
    // Permanent items and training equipment have separate slots, so buying one kind must leave
    // the other empty.
    EXPECT_EQ(player().trainingEquipment[0], kEmptySlot);
    press(MC_KEY_SELECT);
    EXPECT_EQ(firstBox().text(), "!CItem already exists.");
}

TEST_F(MyLeague, TrainingEquipmentIsBoughtIntoItsOwnSlotsAndPaidFor) {
    atHub();
    // High enough in both values that neither a price nor a popularity limit can refuse the
    // purchase.
    player().money = 999;
    player().popularity = 999;
    chooseInHub(HUB_SHOPS, 1);
    ASSERT_EQ(state(), MYL_SHOP_NONVOLATILE);
    // The first goods of the grid are training equipment.
    press({MC_KEY_SELECT, MC_KEY_SELECT});
    EXPECT_THAT(firstBox().text(), testing::StartsWith("!CYou have purchased "));
    press(MC_KEY_SELECT);
    EXPECT_NE(player().trainingEquipment[0], kEmptySlot);
    EXPECT_EQ(player().trainingEquipment[1], kEmptySlot);
    EXPECT_EQ(player().permanentItems[0], kEmptySlot);
    EXPECT_LT(player().money, 999);
    EXPECT_EQ(player().permanentPurchases, 1);
    const int32_t bought = player().trainingEquipment[0];
    // The restart shows that the shop has saved the purchase by itself, as the test doesn't call
    // SaveMyLeague().
    restartAtMainMenu();
    EXPECT_EQ(player().trainingEquipment[0], bought) << "the purchase is saved";
}

TEST_F(MyLeague, AConsumableIsRefusedWhereItCannotHelp) {
    atHub();
    saves().m_option.gPoints = 5000;
    // At the maximum, the item that raises only this ability is refused, while the one bought next
    // is still sold.
    player().abilities[ABILITY_KICKING] = kMaxAbility;
    chooseInHub(HUB_SHOPS, 2);
    ASSERT_EQ(state(), MYL_SHOP_VOLATILE);
    press(MC_KEY_SELECT);
    EXPECT_EQ(firstBox().text(), "!CMaximum kicking ability.");
    press(MC_KEY_SELECT);
    press(MC_KEY_RIGHT, 4);
    screenshot("my_league_consumable_shop");
    press(MC_KEY_SELECT);
    ASSERT_EQ(firstBox().text(), "!CWould you like to buy items?");
    press(MC_KEY_SELECT);
    screenshot("my_league_item_result");
    press(MC_KEY_SELECT);
    const int price = menuValue(RES_XLS_ITEM, ITEM_COLUMN_G_PRICE, 74);
    EXPECT_EQ(saves().m_option.gPoints, 5000 - price);
    // The result reports the full raise from the table, although the ability was at its maximum
    // and stays there.
    EXPECT_EQ(protocol().m_results.item.abilities[0],
              menuValue(RES_XLS_ITEM, ITEM_COLUMN_RAISE, 74));
    EXPECT_EQ(player().abilities[ABILITY_KICKING], kMaxAbility) << "clamped by the save";
    // The grid has five cells to a row. From the fifth cell, down leads to the tenth and three
    // steps left to the seventh; the three steps right further below lead back to the tenth.
    press(MC_KEY_DOWN);
    press(MC_KEY_LEFT, 3);
    press(MC_KEY_SELECT);
    EXPECT_EQ(firstBox().text(), "!CYou don't haven an illness.");
    press(MC_KEY_SELECT);
    press(MC_KEY_RIGHT, 3);
    press(MC_KEY_SELECT);
    EXPECT_FALSE(firstBox().isOpen()) << "the tenth cell sells nothing";
}

TEST_F(MyLeague, ThePlayerCardWarnsOfEachAilmentInTurn) {
    atHub();
    // The middle ailment is 0 and gets no warning, so the box for the cold is followed directly by
    // the one for the injury.
    player().ailments = {3, 0, 2};
    chooseInHub(HUB_INFORMATION, 0);
    ASSERT_EQ(state(), MYL_MYINFO);
    EXPECT_EQ(firstBox().text(), "!CA cold has reduced abilities by 20%.");
    press(MC_KEY_SELECT);
    EXPECT_EQ(firstBox().text(), "!CAn injury has reduced abilities by 30%.");
    press(MC_KEY_SELECT);
    EXPECT_FALSE(firstBox().isOpen());
    screenshot("my_league_card");
    press(MC_KEY_BACK);
    EXPECT_EQ(state(), MYL_LOCKER);
}

TEST_F(MyLeague, BelongingsAndRecordsShowWhatThePlayerHas) {
    atHub();
    player().trainingEquipment[0] = ITEM_FIRST_TRAINING_EQUIPMENT;
    player().permanentItems[3] = ITEM_PLAYER_INSURANCE;
    player().plusSkills[0] = PLUS_SKILL_KICKING;
    player().minusSkills[1] = MINUS_SKILL_MORALE;
    chooseInHub(HUB_INFORMATION, 1);
    ASSERT_EQ(state(), MYL_MYITEMNSKILL);
    press(MC_KEY_DOWN, 2);
    tick(10);
    screenshot("my_league_belongings");
    std::string tip;
    // A tip is asked for by one number: the kind of entry times 65536, plus the slot. Here that
    // means slot 3 of the permanent items.
    CScMenuMyLeague::GET_ITEMNSKILL_TIP_STRING(tip,
                                               CScMenuMyLeague::TIP_PERMANENT_ITEM * 65536 + 3);
    EXPECT_EQ(tip, std::string(menuText(RES_XLS_ITEM, ITEM_COLUMN_NAME, ITEM_PLAYER_INSURANCE)) +
                       " : " +
                       menuText(RES_XLS_ITEM, ITEM_COLUMN_DESCRIPTION, ITEM_PLAYER_INSURANCE));
    tip.clear();
    // This asks for slot 0, while the minus skill was put in slot 1, so the tip must stay empty.
    CScMenuMyLeague::GET_ITEMNSKILL_TIP_STRING(tip, CScMenuMyLeague::TIP_MINUS_SKILL * 65536);
    EXPECT_EQ(tip, "") << "an empty skill slot";
    press(MC_KEY_BACK);

    player().year = 11;
    YearlyPlayerRecords& records = career().playerRecords;
    // Year 11 is kept at index 10, as years count from 1 and entries from 0.
    records.goals.entries[10] = 12;
    records.shots.entries[10] = 48;
    records.redCards.entries[10] = 2;
    ASSERT_TRUE(reachHub()) << "past the skills that the later year brings";
    // The records open with this one choice, without choosing HUB_INFORMATION first.
    choose(2);
    ASSERT_EQ(state(), MYL_MYRECORD);
    press(MC_KEY_LEFT);
    press(MC_KEY_DOWN);
    screenshot("my_league_records");
    // 12 goals from 48 shots make 12 * 100 / 48 = 25.
    EXPECT_EQ(CScMenuMyLeague::GetMyInfo(11, 3), 25) << "goals per hundred shots";
    EXPECT_EQ(CScMenuMyLeague::GetMyInfo(11, 7), 2);
    EXPECT_EQ(CScMenuMyLeague::GetMyInfo(11, 9), 0);
    // Year 11 has no team matches, so the rate must come out as 0 and not divide by zero.
    EXPECT_EQ(CScMenuMyLeague::GetTeamInfo(11, 5), 0) << "no games, no rate";
    EXPECT_EQ(CScMenuMyLeague::GetTeamInfo(11, 7), 7);
}

TEST_F(MyLeague, TheManagersVerdictFollowsTheScoreOfThePlayersMatch) {
    struct Verdict {
        MatchFigures figures;
        int score;
        int popularity;
        const char* comment;
    };
    // Three shots, a completed pass of two and few dispossessions make 4.
    MatchFigures base{};
    base.score = {1, 0};
    base.shots = 3;
    base.passes = 2;
    base.passesCompleted = 1;
    MatchFigures three = base;
    // The cases change one figure at a time from the base of 4: five fouls take 1 away and give 3,
    // three assists add 6 and give 10, and three tackles won on top of those add 1 and give 11. 10
    // and 11 lie on either side of a change of comment.
    three.fouls = 5;
    MatchFigures ten = base;
    ten.assists = 3;
    MatchFigures eleven = ten;
    eleven.tacklesWon = 3;
    MatchFigures dreadful{};
    dreadful.yellowCards = 2;
    dreadful.fouls = 5;
    dreadful.tacklesLost = 20;
    const Verdict kVerdicts[] = {
        {three, 3, 2, "It was acceptable, but I know you can give a better performance."},
        {ten, 10, 4, "Oh, I knew that you could perform at the international level. Great job."},
        {eleven, 11, 6, "Excellent! That was absolutely fantastic!"},
        {dreadful, -6, -3, "Hey! Soccer is played with your foot. I can't belive this situation."},
    };
    for (const Verdict& verdict : kVerdicts) {
        SCOPED_TRACE(verdict.score);
        CSStatic::SGameReturnMy = verdict.figures;
        EXPECT_EQ(CScMenuMyLeague::GetMyScore(), verdict.score);
        player().popularity = 100;
        player().morale = 50;
        // Filled beforehand to show that MakeJudgeChar() empties the string and doesn't just leave
        // it alone.
        std::string first = "left";
        std::string second;
        CScMenuMyLeague::MakeJudgeChar(first, second);
        const Judgement& judgement = protocol().m_results.judgement;
        EXPECT_EQ(first, "");
        EXPECT_EQ(second, verdict.comment);
        EXPECT_EQ(judgement.popularity, verdict.popularity);
        EXPECT_EQ(player().popularity, 100 + verdict.popularity);
        // The change of morale is drawn from a range, so it is compared with the stored judgement
        // and not with a fixed number.
        EXPECT_EQ(player().morale, 50 + judgement.morale);
    }
}

TEST_F(MyLeague, MinusSkillsCostAPointOfTheVerdictAndLeaveTheirNotes) {
    CSStatic::SGameReturnMy = {};
    CSStatic::SGameReturnMy.score = {2, 2};
    std::string first;
    std::string second;
    player().minusSkills.clear();
    // Put in the third slot on purpose: the notes fill from the front, whichever slot a skill sits
    // in.
    player().minusSkills[2] = MINUS_SKILL_MORALE;
    CScMenuMyLeague::MakeJudgeChar(first, second);
    // A reference to the stored results, so after the second MakeJudgeChar() it shows the new
    // judgement.
    const Judgement& judgement = protocol().m_results.judgement;
    EXPECT_EQ(judgement.notes[0], JUDGEMENT_NOTE_INCOMPETENT);
    EXPECT_EQ(judgement.notes[1], JUDGEMENT_NOTE_NONE);
    EXPECT_GE(judgement.morale, -4) << "a draw gives -3 to 1, and the skill one less";
    EXPECT_LE(judgement.morale, 0);
    player().minusSkills[0] = MINUS_SKILL_POPULARITY;
    CScMenuMyLeague::MakeJudgeChar(first, second);
    // The note for popularity comes first and moves the morale note to second place.
    EXPECT_EQ(judgement.notes[0], JUDGEMENT_NOTE_LONER);
    EXPECT_EQ(judgement.notes[1], JUDGEMENT_NOTE_INCOMPETENT);
    // A score of 0 costs one point of popularity and the minus skill another, which makes -2.
    EXPECT_EQ(judgement.popularity, -1 - 1) << "a score of 0";
}

TEST_F(MyLeague, MoraleThatFallsIntoALowerBandIsAnnouncedWithItsCost) {
    struct Change {
        int morale;
        const char* warning;  ///< Or null.
    };
    // The order matters, as each value is judged against the one before it. 58 enters the 10% band
    // and 15 the 50% band; 25 is a rise, yet it is announced because the 30% band is a different
    // one; 28 stays in that band, and 90 leaves the bands without a message.
    constexpr Change kChanges[] = {
        {65, nullptr},
        {58, "!CAbility has been decreased by 10%,!C!Ndue to the reduction in morale."},
        {15, "!CAbility has been decreased by 50%,!C!Ndue to the reduction in morale."},
        {25, "!CAbility has been decreased by 30%,!C!Ndue to the reduction in morale."},
        {28, nullptr},
        {90, nullptr},
    };
    atHub();
    for (const Change& change : kChanges) {
        SCOPED_TRACE(change.morale);
        player().morale = change.morale;
        // Gives the hub the ticks it needs to notice the new morale.
        settle();
        EXPECT_EQ(firstBox().isOpen(), change.warning != nullptr);
        if (change.warning != nullptr) {
            EXPECT_EQ(firstBox().text(), change.warning);
            press(MC_KEY_SELECT);
        }
    }
}

TEST_F(MyLeague, AnEarnedNicknameIsAnnouncedOnceAndKeptForTheYear) {
    atHub();
    // Undoes what atHub() did to keep nicknames away.
    player().nicknamesEarned.fill(0);
    player().popularity = 300;
    settle();
    ASSERT_TRUE(firstBox().isOpen());
    EXPECT_THAT(firstBox().text(), testing::HasSubstr("[!cff0000Local Favourite!c000000]"));
    press(MC_KEY_SELECT);
    EXPECT_EQ(player().nickname.str(), "Local Favourite");
    EXPECT_EQ(career().nicknames.of(1).str(), "Local Favourite");
    // The popularity still qualifies, so a second box would mean that the earned mark is ignored.
    settle();
    EXPECT_FALSE(firstBox().isOpen());
    const int never = 11;
    EXPECT_EQ(player().nicknamesEarned[never], 0) << "a row without a first subject";
}

TEST_F(MyLeague, ASuperShotTrainingCostsGPointsAndCountsDownToTheSkill) {
    atHub();
    saves().m_option.gPoints = 1000;
    chooseInHub(HUB_TRAINING, TRAIN_SUPER_SHOT);
    ASSERT_EQ(firstBox().kind(), MSGBOX_ACE_SKILL);
    press(MC_KEY_SELECT);
    const int cost = menuValue(RES_XLS_SPECIAL_SKILL, SUPER_SHOT_COLUMN_G_COST, 0);
    const int needed = menuValue(RES_XLS_SPECIAL_SKILL, SUPER_SHOT_COLUMN_TRAININGS, 0);
    // The first training is already counted: if the table asked for 5, the text would say 4.
    EXPECT_EQ(finishAction(),
              "!C" + std::to_string(needed - 1) + " times left, until a skill is acquired.");
    EXPECT_EQ(saves().m_option.gPoints, 1000 - cost);
    EXPECT_EQ(player().superShotTrainings[0], 1);
    EXPECT_LT(player().morale, 80);
    EXPECT_EQ(player().actionAvailable, 0);
}

TEST_F(MyLeague, TenMatchesPlayedInjuredEndTheCareerBeforeAnyEvent) {
    create();
    ASSERT_TRUE(reachHub());
    // Set and saved by hand, so that continuing the career finds the tenth match behind it. The
    // ending must be pending before any key has been pressed.
    player().ailmentRuns.injured = 10;
    saves().SaveMyLeague();
    restartAtMainMenu();
    protocol().m_nMenuMode = MODE_MY_LEAGUE;
    goTo(MYL_CONTINUE);
    EXPECT_EQ(career().pendingEnding, ENDING_PLAYER_INJURED);
}

TEST_F(MyLeague, AnInternationalCupYearIsPlayedThroughToTheNextLeagueYear) {
    create();
    ASSERT_TRUE(reachHub());
    // Starts the second year directly instead of playing the first; an empty league and a cup in
    // its friendlies are what a real change of year leaves.
    player().year = 2;
    career().league = League{};
    career().worldCup = WorldCup{};
    career().worldCup.stage = CUP_STAGE_FRIENDLIES;
    career().worldCup.champion = kUndecidedTeam;
    saves().SaveMyLeague();
    // The bound stops the test if the year never turns.
    for (int match = 0; match < 60 && player().year == 2; ++match) {
        SCOPED_TRACE(match);
        playMatch(3, 0);
        if (HasFatalFailure()) {
            return;
        }
        if (match == 12) {
            screenshot("my_league_cup_year");
        }
    }
    EXPECT_EQ(cupWatch.stagesBegun(), 3) << "qualifiers, final qualifiers and the groups";
    EXPECT_EQ(player().year, 3);
    // Each match is won 3:0, so games and wins both equal the matchdays of the year, and the goals
    // are three times as many.
    EXPECT_EQ(career().teamRecords.of(2).games, kMatchdaysPerYear);
    EXPECT_EQ(career().teamRecords.of(2).goalsFor, 3 * kMatchdaysPerYear);
    EXPECT_EQ(career().teamRecords.of(2).wins, kMatchdaysPerYear);
    EXPECT_EQ(saves().m_option.unlocks[UNLOCK_INTERNATIONAL_CUP], 1);
}

TEST_F(MyLeague, ItsScreensBearRandomKeysAndTaps) {
    create();
    ASSERT_TRUE(reachHub());
    support::RandomInput input(*this,
                               {MC_KEY_UP, MC_KEY_DOWN, MC_KEY_LEFT, MC_KEY_RIGHT, MC_KEY_SELECT,
                                MC_KEY_BACK, '#', '1', '3'},
                               {50, 50});
    std::set<int> visited;
    // Relies on the order of the states: those from MYL_NEW to MYL_DIRECTOR_JUDGE form one block,
    // while MYL_NEXT_YEAR lies outside it.
    const auto inMyLeague = [](int state) {
        return (state >= MYL_NEW && state <= MYL_DIRECTOR_JUDGE) || state == MYL_NEXT_YEAR;
    };
    for (int step = 0; step < support::wholeOrSample(6000, 2000); ++step) {
        input.step();
        visited.insert(state());
        if (support::isMatchDue()) {
            // Drawn in a statement of its own because C++ doesn't fix the order in which arguments
            // are evaluated. Two draws inside the call could swap the scores between compilers and
            // change the run.
            const int conceded = input.below(4);
            support::returnFromMatch(input.below(4), conceded, MYL_DIRECTOR_JUDGE, MYL_CONTINUE);
            continue;
        }
        // Random keys may well leave the mode, and the test then enters it again. The save must
        // still exist, since without it there would be no career to continue.
        if (!inMyLeague(support::comingState())) {
            ASSERT_TRUE(CScSaveMgr::ExistFile(kMyLeagueFile))
                << "the career ended at step " << step;
            support::enterModeAt(MODE_MY_LEAGUE, MYL_CONTINUE);
        }
    }
    EXPECT_THAT(visited, testing::IsSupersetOf(
                             {MYL_LOCKER, MYL_PRE_RACE, MYL_DIRECTOR_JUDGE, MYL_EVENTSCRIPT}));
}

TEST_F(MyLeague, TheScreensThatNoButtonOffersStillWork) {
    atHub();
    YearTeamRecord& year = career().teamRecords.entries[0];
    // Four matches, 2:0, 1:1, 0:3 and 4:1, give two wins, 2 + 1 + 0 + 4 = 7 goals and a rate of 2
    // in 4, or 50.
    year.countMatch(2, 0);
    year.countMatch(1, 1);
    year.countMatch(0, 3);
    year.countMatch(4, 1);
    EXPECT_EQ(CScMenuMyLeague::GetTeamInfo(1, 0), 2);
    EXPECT_EQ(CScMenuMyLeague::GetTeamInfo(1, 3), 7);
    EXPECT_EQ(CScMenuMyLeague::GetTeamInfo(1, 5), 50);
    goTo(MYL_TEAMRECORD);
    press(MC_KEY_RIGHT);
    screenshot("my_league_team_records");
    press(MC_KEY_BACK);
    EXPECT_EQ(state(), MYL_LOCKER);

    goTo(MYL_SELECT_POS);
    press(MC_KEY_SELECT);
    press(MC_KEY_RIGHT);
    screenshot("my_league_positions");
    press(MC_KEY_SELECT);
    EXPECT_EQ(state(), MYL_SET_MY);
    EXPECT_EQ(player().position, 1);
    // Choosing position 1 gives the abilities of that type, so the second index is now 1.
    EXPECT_EQ(player().abilities[ABILITY_SPEED], 200 + menuValue(RES_XLS_BASE, 1, 1));
}

TEST_F(MyLeague, AfterTheMatchdaysActionTrainingAndActivitiesStayShut) {
    atHub();
    player().actionAvailable = 0;
    const TGXRECT training =
        MenuLayout(RES_PZX_MYL_MAIN, MyLeagueArt::FRAME_TOP_BUTTONS).box(HUB_TRAINING);
    // Tapped twice, as tapHubButton() would do, to show that neither tap opens the sub-menu.
    tap(training);
    tap(training);
    settle();
    const CGsKeymap* grid = CBBGTouchMgr::instance().m_keymap;
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->item(), HUB_TRAINING) << "the hub's own cursor: no sub-menu has opened";
    press(MC_KEY_RIGHT);
    // Activities lie between training and the shops and are shut as well, so one step right skips
    // them.
    EXPECT_EQ(grid->item(), HUB_SHOPS) << "the cursor passes over them";
}

struct YearEnd {
    int finishedYear;
    int popularity;
    int ending;  ///< Or `kNoEnding`: the career goes on.
};

// Derives from the fixture to reuse its helpers, and runs the test below once per YearEnd value.
class YearEnds : public MyLeague, public testing::WithParamInterface<YearEnd> {};

TEST_P(YearEnds, TheYearEndScriptJudgesTheYearJustFinished) {
    const YearEnd& expected = GetParam();
    create();
    ASSERT_TRUE(reachHub());
    // The count before the ending is also the index at which a new legend is added, which the last
    // check uses.
    const int legends = saves().m_option.legendCount();
    player().year = static_cast<uint16_t>(expected.finishedYear);
    player().matchday = kMatchdaysPerYear;
    // The verdict of the last match still shifts this by a few points, so the values passed in
    // keep well away from the limits. The exact limits are tested by calling ENDING_CHECKER()
    // directly.
    player().popularity = expected.popularity;
    career().league = League{};
    career().league.phase = LEAGUE_PHASE_FRIENDLIES;
    saves().SaveMyLeague();
    playMatch(1, 0);
    int ending = kNoEnding;
    // A loop of its own instead of reachHub(), because it has to note the ending when it first
    // appears and then follow it to the main menu. Arriving in the hub without an ending means
    // that the career goes on.
    for (int tick = 0; tick < 40 * kPatience && state() != MAIN_MAINMENU; ++tick) {
        if (career().pendingEnding != 0 && ending == kNoEnding) {
            ending = career().pendingEnding;
            screenshot("my_league_ending");
        }
        if (state() == MYL_LOCKER && ending == kNoEnding) {
            break;
        }
        pressOnce(MC_KEY_SELECT);
    }
    EXPECT_EQ(ending, expected.ending);
    if (expected.ending == kNoEnding) {
        EXPECT_EQ(player().year, expected.finishedYear + 1);
        EXPECT_TRUE(reachHub());
        return;
    }
    EXPECT_EQ(state(), MAIN_MAINMENU);
    EXPECT_FALSE(CScSaveMgr::ExistFile(kMyLeagueFile));
    if (expected.ending == ENDING_LEGEND) {
        EXPECT_EQ(saves().m_option.legendCount(), legends + 1);
        EXPECT_EQ(saves().m_option.legends[legends].name.str(), "Robin");
    }
}

INSTANTIATE_TEST_SUITE_P(MyLeague, YearEnds,
                         testing::Values(YearEnd{13, 5000, ENDING_LEGEND},
                                         YearEnd{7, 100, ENDING_RELEASED},
                                         YearEnd{7, 5000, kNoEnding}));

TEST_F(MyLeague, TheEndingsFollowThePopularityOfTheYearJustFinished) {
    // The pairs sit on the limits: after year 13, 3000 makes a legend and 2999 a star; after year
    // 7, 450 is enough to stay; after year 10, 1500 is. Year 5 has no ending, even with a
    // popularity of 0.
    constexpr YearEnd kCases[] = {
        {13, 3000, ENDING_LEGEND},     {13, 2999, ENDING_STAR},
        {7, 449, ENDING_RELEASED},     {7, 450, kNoEnding},
        {10, 1299, ENDING_JOURNEYMAN}, {10, 1499, ENDING_COACH},
        {10, 1500, kNoEnding},         {5, 0, kNoEnding},
    };
    for (const YearEnd& check : kCases) {
        SCOPED_TRACE(check.finishedYear * 10000 + check.popularity);
        // The check looks back from the first matchday of the following year, so the finished year
        // is the current one less 1.
        player().year = static_cast<uint16_t>(check.finishedYear + 1);
        player().matchday = 1;
        player().popularity = check.popularity;
        player().endingCheckDue = 1;
        EXPECT_EQ(CScMenuMyLeague::ENDING_CHECKER(), check.ending);
        // The call clears the mark itself, which is why the second call finds no ending with the
        // same values.
        EXPECT_EQ(player().endingCheckDue, 0);
        EXPECT_EQ(CScMenuMyLeague::ENDING_CHECKER(), kNoEnding) << "the check is made once";
    }
    // Year 14 follows the thirteenth, where both cases above end the career, so it is the second
    // matchday that holds the ending back.
    player().year = 14;
    player().endingCheckDue = 1;
    player().matchday = 2;
    EXPECT_EQ(CScMenuMyLeague::ENDING_CHECKER(), kNoEnding) << "only on the first matchday";
}

}  // namespace
