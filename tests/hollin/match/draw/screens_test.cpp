// Whole screens on the sample art, saved as screenshots for a person to look at.
#include <gmock/gmock.h>

#include "hollin/gamesys/shared/protocol.h"
#include "hollin/match/settings/match_settings.h"
#include "hollin/match/tutorial_table.h"
#include "tests/hollin/match/draw/drawing_fixture.h"
#include "tests/support/hollin/hollin_screen.h"

namespace {

// Nothing compares the screenshots. What the tests check is that the stages are reached in time
// and that no asset but box.pzx is missed.
class MatchScreens : public MatchDrawing {
protected:
    // An empty list of missed assets passes too, since Each holds when there is nothing to match.
    void TearDown() override {
        // The statistics' box belongs to the menus' art.
        EXPECT_THAT(game.shell().assetsMissed, testing::Each("box.pzx"));
    }

    // By default one tick runs before the screenshot, so that a stage or camera just changed gets
    // drawn.
    void save(const std::string& name, int ticksFirst = 1) {
        game.tick(ticksFirst);
        support::saveHollinScreenshot("match-" + name + ".png");
    }

    // The tick limit ends a match that never gets there. ASSERT_TRUE returns from this helper
    // only, so after a failure the calling test goes on.
    void playUntil(eGameStateType stage) {
        for (int tick = 0; tick < 9000 && game.isRunning() && match().m_stage.type != stage;
             ++tick) {
            game.tickPressingSelect();
        }
        ASSERT_TRUE(game.isRunning() && match().m_stage.type == stage) << stage;
    }

    void startTutorialAt(int step) {
        MatchSetup setup = support::exhibitionSetup(0, 0);
        setup.gameType = GAME_TUTORIAL;
        setup.lineUp.user[9] = kFirstAceId;
        // The step is set before any tick, so the 4 ticks below already run on it.
        game.start(setup).m_tutorial.step = step;
        game.tick(4);
    }
};

TEST_F(MatchScreens, FromKickOffToAGoalAndACard) {
    MatchSetup setup = support::exhibitionSetup();
    setup.pitchCondition = PITCH_WET;
    game.start(setup);
    save("intro", 12);
    game.kickOff();
    save("open-play", 40);
    match().SetBackScr(-693, -308, true);
    save("far-corner");

    // The ball starts short of x 693, and heading 270 sends it towards +x.
    match().ball().position = ScP3D(680, 0, 10, true);
    match().Force(kUserTeam, 9, 270, 500, 0, 0);
    match().SetBackScr(693, 0, true);
    ASSERT_TRUE(game.tickUntilStage(STAGE_GOAL, 10));
    save("goal", 10);
    save("scorer", 30);
    ASSERT_TRUE(game.tickUntilStage(STAGE_KICKOFF, 100));
    save("kick-off", 12);

    game.kickOff();
    game.tick(20);
    match().ChangeStage(STAGE_PAUSE);
    save("pause", 2);
    match().ChangeStage(STAGE_YELLOWCARD);
    save("card", 11);

    CScGameingSetting& settings = CScGameingSetting::instance();
    settings.m_playerStates[3] = PLAYER_STATE_BOOKED;
    settings.m_playerStates[5] = PLAYER_STATE_SENT_OFF;
    // As the menus that start a match would have it: the badges go by the formation.
    CScProtocol::instance().m_preMatch.formation.user = settings.m_formation;
    settings.SetState(SETTING_CHANGE_ENTRY);
    match().ChangeStage(STAGE_SETTING);
    save("line-up", 2);
}

TEST_F(MatchScreens, FromExtraTimeToTheResultOfAShootOut) {
    // The tie break is chosen before extra time's second period ends, so that the stages after it
    // lead to the shoot-out.
    CSStatic::SGameDataSet.tieBreak = TIE_BREAK_SHOOT_OUT;
    match().m_clock.period = PERIOD_SECOND_EXTRA;
    match().ChangeStage(STAGE_PERIOD_END, 2);
    save("period-end", 12);
    playUntil(STAGE_PSO);
    ASSERT_TRUE(game.tickUntil([&] { return match().m_shootOut.kick == 4; }, 2000));
    save("shoot-out", 12);
    ASSERT_TRUE(game.tickUntilStage(STAGE_PERIOD_END, 9000));
    save("full-time", 12);
    playUntil(STAGE_PERIOD_RESULT);
    save("statistics", 2);
}

TEST_F(MatchScreens, AcesSpecialShot) {
    startTutorialAt(64);
    game.tap(240, 160);
    game.tick(2);
    // The key stays down until the cut-in starts, however many of the 10 ticks that takes, and is
    // let go before the wait for the shot.
    game.keyDown('*');
    ASSERT_TRUE(game.tickUntil([&] { return match().m_cutIn.countdown > 0; }, 10));
    game.keyUp('*');
    save("cut-in", 7);
    ASSERT_TRUE(game.tickUntil([&] { return match().ball().specialTimer > 0; }, 40));
    save("special-shot", 4);
}

TEST_F(MatchScreens, TutorialWhoseEveryMessageFitsThePanel) {
    startTutorialAt(0);
    match().m_tutorial.step = 4;
    save("tutorial");

    const TZXLLoader& table = assets().loadTutorialTable();
    // Guards the loop: an empty table would pass it without a single message being measured.
    ASSERT_EQ(table.GetY(), 80);
    for (int row = 0; row < table.GetY(); ++row) {
        int width = 0;
        int height = 0;
        CGsGraphics::instance().GetFont()->CalcDrawSize(table.GetChar(TUTORIAL_COLUMN_TEXT, row),
                                                        -1, &width, &height, 0, true, true);
        // EXPECT rather than ASSERT, so one run names every row that does not fit. A width of 0
        // fails too, which catches a row without text.
        EXPECT_TRUE(width > 0 && width <= 352 && height <= 44) << row;
    }
}

}  // namespace
