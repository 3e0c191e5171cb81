// Setting a match up, pausing it, touching it, and leaving it.

#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/shared/protocol.h"
#include "tests/hollin/match/match_fixture.h"

namespace {

using StagesTest = MatchTest;
using testing::ElementsAre;

// Both events are delivered with no tick between them, so a test sees at first just what the two
// handlers leave behind; the pause menu may need further ticks.
void suspendAndResume() {
    CSStartUp::instance().EvAppSuspend();
    CSStartUp::instance().EvAppResume();
}

TEST_F(StagesTest, ASetUpOutOfRangePlaysWithDefaults) {
    setup.team = {-1, 5000};
    setup.lineUp.user[3] = 70000;
    // An unusable id on the pitch falls back to its own slot number, here 3, and 0 for the
    // opponent's slot 0. Slot 12 is on the bench, where the place is left empty with kNoPlayerId
    // instead.
    setup.lineUp.user[12] = 1700;
    setup.lineUp.opponent[0] = -1;
    setup.kit.user = 9;
    setup.difficulty = 7;
    setup.pitchCondition = -3;
    setup.lengthFactor = 0;
    setup.tieBreak = 9;
    setup.formation.user = {9, 9, 9, 9};
    play();
    match.tickUntil([&] { return game().m_clock.ticks == 50; }, 60);

    EXPECT_EQ(game().team(kUserTeam).row, 0);
    EXPECT_EQ(game().team(kUserTeam).playerIds[3], 3);
    EXPECT_EQ(game().team(kUserTeam).playerIds[12], kNoPlayerId);
    EXPECT_EQ(game().team(kOpponentTeam).playerIds[0], 0);
    EXPECT_THAT(game().team(kUserTeam).formation, ElementsAre(4, 4, 2, 0));
    EXPECT_EQ(CSStatic::m_sBalTbl[0], 108);
    // A match minute is 48 ticks, so 50 ticks are 50 * 60 / 48 = 62.5 seconds, cut to 62. This
    // also shows that the length factor of 0 did not reach the clock.
    EXPECT_EQ(game().periodSeconds(), 62);
    EXPECT_FALSE(game().isDecided());
}

TEST_F(StagesTest, AFullListOfLooksGivesTheFirst) {
    std::array<uint8_t, CScPlayerImg::kMostVariants> list{};
    uint8_t count = 0;
    // The values 100 to 124 are new, so each is appended and its own index comes back, with count
    // growing to 25.
    for (int look = 0; look < 25; ++look) {
        EXPECT_EQ(CScGameState::CheckIdxColl(list.data(), 100 + look, &count), look);
    }
    // A value already listed is found even when the list is full. An unknown one can't be appended
    // any more and gets index 0, and count must stay at 25 so that nothing is written past the
    // end.
    EXPECT_EQ(CScGameState::CheckIdxColl(list.data(), 107, &count), 7);
    EXPECT_EQ(CScGameState::CheckIdxColl(list.data(), 3, &count), 0);
    EXPECT_EQ(count, 25);
}

TEST_F(StagesTest, TheKickOffWaitsForANewSelectWhichThenDoesNothingMore) {
    start();
    // The key goes down at once and stays down for 30 ticks. A held key is not a new press, so it
    // has to be released before another one can start play.
    match.keyDown(kPass);
    match.tick(30);
    EXPECT_EQ(stage(), STAGE_KICKOFF);
    match.keyUp(kPass);
    match.tick();
    match.keyDown('5');
    match.tick(2);
    EXPECT_EQ(stage(), STAGE_PLAY);
    // The press that starts play must not count as an action on the ball as well, hence the timer
    // still at 0.
    EXPECT_EQ(game().m_user.actionTimer, 0);
    EXPECT_EQ(match.shell().uiStatus, UI_STATUS_MATCH_CONTROLS);
}

TEST_F(StagesTest, ASuspendResumesTheStageThatItInterrupted) {
    play();
    // The ball is 100 beyond the goal line and the opponent touched it last, which makes it a
    // corner for the user.
    sendBallTo({kGoalLineX + 100, 5000, 0}, kOpponentTeam);
    match.tick(5);
    suspendAndResume();
    match.tick(40);
    ASSERT_EQ(stage(), STAGE_PAUSE);
    match.press(kPass, 3);
    EXPECT_EQ(stage(), STAGE_CORNERKICK);
    // Five frames ran before the suspend and four come with the press that resumes. The 40 ticks
    // spent in the pause menu add nothing to the stage's frame.
    EXPECT_EQ(game().m_stage.frame, 5 + 4);
    // Going back to the interrupted stage must not enter it afresh, or the same corner would be
    // counted twice.
    EXPECT_EQ(game().m_records[kUserTeam].corners, 1);

    endPeriod(PERIOD_FIRST_HALF);
    ASSERT_TRUE(match.tickUntilStage(STAGE_PERIOD_RESULT, 30));
    suspendAndResume();
    match.press(MC_KEY_BACK);
    EXPECT_EQ(stage(), STAGE_PERIOD_RESULT);
    EXPECT_EQ(game().m_stage.cursor, kContinueItem);
}

TEST_F(StagesTest, ASuspendLeavesAGoalAlone) {
    play();
    scoreFor(kUserTeam);
    // No tick follows, so this checks that the handlers themselves don't replace the goal's stage.
    suspendAndResume();
    EXPECT_EQ(stage(), STAGE_GOAL);
}

TEST_F(StagesTest, ThePauseMenuOpensItsScreensAndHandsTheTacticsOver) {
    play();
    match.press(MC_KEY_BACK, 3);
    ASSERT_EQ(stage(), STAGE_PAUSE);
    // Down and '8' both move the cursor by one, from 0 to 2, and select then opens the strategy
    // screen.
    match.press(MC_KEY_DOWN);
    match.press('8');
    match.press(kPass);
    EXPECT_EQ(stage(), STAGE_SETTING);
    EXPECT_EQ(settings.m_screen, SETTING_CHANGE_STRATEGY);

    settings.m_strategy = 4;
    // With 3-6-1 the slots 4 to 9 are midfield. In a 4-4-2 or 3-5-2 slot 9 would be in attack, so
    // his line below tells whether the new formation arrived.
    settings.m_formation = {3, 6, 1, 0};
    settings.EndMenu();
    ASSERT_TRUE(match.tickUntilStage(STAGE_PAUSE, 5));
    // The menu comes back with the cursor on the item that opened the screen, not on the first.
    EXPECT_EQ(game().m_stage.cursor, 2);
    match.press(MC_KEY_BACK, 3);
    EXPECT_EQ(stage(), STAGE_PLAY);
    EXPECT_EQ(game().m_strategy, 4);
    EXPECT_EQ(ours(9).place.line, LINE_MIDFIELD);
}

TEST_F(StagesTest, TheShootOutsPauseMenuHasFourItemsAndTheLastQuits) {
    play();
    game().m_clock.period = PERIOD_SECOND_EXTRA;
    game().ChangeStage(STAGE_PSO);
    match.press(MC_KEY_BACK);
    match.press(kPass);
    EXPECT_EQ(stage(), STAGE_PSO);
    // The select that closes the menu must not be taken as a kick too.
    EXPECT_EQ(game().m_shootOut.kick, 0);
    EXPECT_EQ(match.shell().uiStatus, UI_STATUS_MATCH_CONTROLS);

    // An entry is put on the menu stack so that the count of 0 at the end proves that quitting
    // empties it.
    CScProtocol::instance().GetStack()->push(MenuState::START);
    match.press(MC_KEY_BACK);
    // Up from item 0 wraps round to the last item, which is 3 in a menu of four.
    match.press(MC_KEY_UP);
    EXPECT_EQ(game().m_stage.cursor, 3);
    match.press(kPass);
    EXPECT_FALSE(match.isRunning());
    EXPECT_EQ(result.completion, MatchResult::kLeftWithoutResult);
    EXPECT_EQ(CSStatic::RESERVED_STATE_, MenuState::MAIN_MAINMENU);
    EXPECT_EQ(CScProtocol::instance().GetStack()->count, 0);
}

TEST_F(StagesTest, ATouchConfirmsBannersAndChoosesPauseItemsInTwoSteps) {
    start();
    match.tick(12);
    // A touch at y 321 is outside the area that confirms the banner; the one at 10, 10 is inside.
    match.tap(10, 321);
    EXPECT_EQ(stage(), STAGE_KICKOFF);
    match.tap(10, 10);
    ASSERT_EQ(stage(), STAGE_PLAY);

    // A tap on another row just moves the cursor, and a miss leaves it alone. Rows include their
    // first pixel and exclude their end: y 93 is still item 0 and 94 is item 1. Across, x 349 hits
    // and 350 misses.
    match.press(MC_KEY_BACK);
    // The rows begin at 57, 94, 126, 157, 188 and 218, and end at 257.
    for (const auto [x, y, cursor] : {std::array{130, 94, 1},
                                      {350, 157, 1},
                                      {349, 157, 3},
                                      {240, 257, 3},
                                      {240, 56, 3},
                                      {240, 93, 0}}) {
        match.tap(x, y);
        EXPECT_EQ(game().m_stage.cursor, cursor) << x << "," << y;
    }
    ASSERT_EQ(stage(), STAGE_PAUSE);
    // The cursor is already on item 0 after the last case, so this second tap on the row carries
    // it out.
    match.tap(240, 57);
    EXPECT_EQ(stage(), STAGE_PLAY);
}

TEST_F(StagesTest, TheShootOutsShortPauseMenuIsTouchedByItsOwnRows) {
    play();
    game().m_clock.period = PERIOD_SECOND_EXTRA;
    game().ChangeStage(STAGE_PSO);
    match.press(MC_KEY_BACK);
    ASSERT_EQ(stage(), STAGE_PAUSE);
    // Four rows begin at 71, 112, 155 and 199, and end at 247.
    for (const auto [x, y, cursor] : {std::array{240, 199, 3},
                                      {240, 112, 1},
                                      {240, 247, 1},
                                      {240, 70, 1},
                                      {240, 155, 2},
                                      {240, 154, 1},
                                      {240, 71, 0}}) {
        // The longer menu's rows would give other answers: y 199 would be item 4 there and is 3
        // here, and y 154 would be 2 and is 1 here.
        match.tap(x, y);
        EXPECT_EQ(game().m_stage.cursor, cursor) << x << "," << y;
    }
    ASSERT_EQ(stage(), STAGE_PAUSE);
    match.tap(240, 111);
    EXPECT_EQ(stage(), STAGE_PSO);
}

TEST_F(StagesTest, FastForwardRunsFourAndFiveStepsWithoutTheCreatedPlayer) {
    setup = support::myLeagueSetup(kCreatedPlayerSlot);
    play();
    ASSERT_EQ(game().m_user.player, kNobody);
    match.tick();
    // The key is held rather than pressed so that it covers both ticks. They run four and five
    // steps, together 9, whichever of the two comes first.
    match.keyDown(MC_KEY_SEND);
    const int before = game().m_clock.ticks;
    match.tick(2);
    EXPECT_EQ(game().m_clock.ticks - before, 9);
}

TEST_F(StagesTest, ASeasonMatchHandsBackTheTeamsFiguresAndTheFinalLineUp) {
    setup.gameType = GAME_SEASON;
    play();
    game().ChangePlayer(kUserTeam, 7, 15);
    // The touch has to be logged before the goal, as the assist is credited from it to slot 4.
    game().SetTouchLog(kUserTeam, 4, true);
    scoreFor(kUserTeam, 7);
    // 200 of 300 is 66.7 percent, which is reported rounded as 67 and not cut to 66.
    game().m_records[kUserTeam].possession = 200;
    game().m_records[kOpponentTeam].possession = 100;
    ours(3).stamina = 0;
    const int ability = ours(3).effective.stamina;
    endPeriod(PERIOD_SECOND_HALF);
    selectUntilOver();

    EXPECT_TRUE(result.resultPresent);
    EXPECT_EQ(CSStatic::SGameReturnMy.score.user, 1);
    EXPECT_EQ(CSStatic::SGameReturnMy.possessionPercent, 67);
    EXPECT_EQ(result.goals[7], 1);
    EXPECT_EQ(result.assists[4], 1);
    EXPECT_EQ(CScProtocol::instance().m_preMatch.lineUp.user[7], 15);
    // Recovery is partly random, so only its bounds are checked. From a stamina of 0 and an
    // ability of 100 the condition would be 300 to 699.
    EXPECT_GE(result.condition[3], ability + 200);
    EXPECT_LT(result.condition[3], 5 * ability + 200);
}

TEST_F(StagesTest, AnExhibitionIsCountedAndSaved) {
    play();
    setScore(0, 2);
    endPeriod(PERIOD_SECOND_HALF);
    selectUntilOver();
    // An exhibition hands no result back to a competition; its 0:2 is entered in the network block
    // as a loss and written to its file.
    EXPECT_FALSE(result.resultPresent);
    EXPECT_EQ(CScSaveMgr::instance().m_network.exhibitionLosses, 1);
    EXPECT_TRUE(CScSaveMgr::ExistFile(kNetworkFile));
}

}  // namespace
