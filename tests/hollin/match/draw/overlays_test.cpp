// What the stages show over the pitch.
#include <cstring>

#include "hollin/gamesys/input/keys.h"
#include "hollin/match/draw/graphics_setup.h"
#include "tests/hollin/match/draw/drawing_fixture.h"

namespace {

// Goes through the stages of a match and checks what each lays over the pitch. Most tests set the
// clock, score or setup, let overlayOf draw one frame of a stage and compare it with pieces drawn
// directly. An overlay can carry state from one drawing to the next, in its animations, blinking
// and loaded packages, so the number and order of the calls matter. The last test draws every
// stage with its packages hidden.
TEST_F(MatchDrawing, EachRestartHasItsBanner) {
    // The banners stand in the order of the stages, with the throw-in, stage 6, at index 0.
    const int banners[] = {7, 10, 9, 11, 14, 8, 12, 13, 15};
    for (int stage = STAGE_THROWIN; stage <= STAGE_PENALTYKICK; ++stage) {
        const auto type = static_cast<eGameStateType>(stage);
        EXPECT_TRUE(overlayOf(type, 3).isEmpty());
        // These frames are drawn for their effect on the animation; the picture compared
        // afterwards is that of frame 20.
        for (int frame = 4; frame < 20; ++frame) {
            overlayOf(type, frame);
        }
        const Drawn banner([&] { assets().ui.drawAnimation(banners[stage - 6], 120, 0); });
        EXPECT_TRUE(overlayOf(type, 20).isExactly(banner)) << stage;
    }
}

TEST_F(MatchDrawing, OnlyTheFirstKickOffShowsAnIntro) {
    const Drawn prompt = uiFrame(178, 0, 0);
    EXPECT_TRUE(overlayOf(STAGE_KICKOFF, 24).shows(prompt));
    // A goal by either side means that this kick-off is not the first.
    match().m_records[kOpponentTeam].goals = 1;
    EXPECT_FALSE(overlayOf(STAGE_KICKOFF, 24).shows(prompt));
}

TEST_F(MatchDrawing, ScorerStandsOnTheSideOfTheTeamThatGetsTheGoal) {
    CSStatic::SGameDataSet.lengthFactor = 5;  // A second a tick.
    match().m_clock.period = PERIOD_SECOND_HALF;
    match().m_clock.ticks = 65;
    match().ball().holderTeam = kOpponentTeam;
    // The ball's last holder is taken as the scorer.
    match().ball().holder = 4;
    std::strcpy(match().player(kOpponentTeam, 4).name, "Rook");

    match().m_celebration.team = kOpponentTeam;
    // 65 seconds into the second half are 45 minutes and 1:05, so the clock reads 46'05".
    EXPECT_TRUE(overlayOf(STAGE_GOAL, 30).shows(text("46'05\"  Rook", 5, 120, kPixelWhite)));
    match().m_celebration.team = kUserTeam;
    // The same opponent has scored, but the goal now goes to the user's team, so the line gets the
    // mark og and ends at x 475 on the right.
    const char* ownGoal = "46'05\" og: Rook";
    EXPECT_TRUE(overlayOf(STAGE_GOAL, 30)
                    .shows(text(ownGoal, 475 - textWidth(ownGoal, 99), 120, kPixelWhite)));
}

TEST_F(MatchDrawing, MissedKickOfTheShootOutShowsNoScore) {
    match().m_restart.mode = SET_PIECE_DECIDED;
    // The kick is decided but not scored, so even a late frame stays empty; a goal appears from
    // frame 21 on.
    EXPECT_TRUE(overlayOf(STAGE_PSO, 25).isEmpty());
    match().m_shootOut.scored = true;
    EXPECT_TRUE(overlayOf(STAGE_PSO, 20).isEmpty());
    EXPECT_FALSE(overlayOf(STAGE_PSO, 21).isEmpty());
}

TEST_F(MatchDrawing, FullTimePlaysTheTuneOfTheLeftTeamUnlessAShootOutFollows) {
    const auto tune = [&](int period, int userGoals) {
        match().m_clock.period = period;
        match().m_records[kUserTeam].goals = userGoals;
        // Earlier sounds are dropped, so that a tune heard before is not taken for one of this
        // call.
        game.shell().calls.clear();
        overlayOf(STAGE_PERIOD_END, 1);
        const std::vector<std::string> calls = game.shell().callsOf("OnSoundPlay");
        // Takes the two characters after the bracket, which are the number of the sound; the last
        // call counts if there are several.
        return calls.empty() ? "none" : calls.back().substr(std::strlen("OnSoundPlay("), 2);
    };
    EXPECT_EQ(tune(PERIOD_FIRST_HALF, 1), "none");
    EXPECT_EQ(tune(PERIOD_SECOND_HALF, 1), "14");
    EXPECT_EQ(tune(PERIOD_SECOND_HALF, 0), "13");
    // With this tie-break, a level score at the end of extra time leads to a shoot-out, so the
    // match is not over and no tune is played.
    CSStatic::SGameDataSet.tieBreak = TIE_BREAK_SHOOT_OUT;
    EXPECT_EQ(tune(PERIOD_SECOND_EXTRA, 0), "none");
    EXPECT_EQ(tune(PERIOD_SHOOT_OUT, 1), "12");
}

TEST_F(MatchDrawing, PossessionIsRoundedAndEvenBeforeAnyoneHasHadTheBall) {
    const auto shows = [&](int userSteps, int opponentSteps, int left, int right) {
        match().m_records[kUserTeam].possession = userSteps;
        match().m_records[kOpponentTeam].possession = opponentSteps;
        return overlayOf(STAGE_PERIOD_RESULT, 5).shows(Drawn([=] {
            CScGrp::instance().DrawImgNumber(139, 202, left, 1, 1, 5);
            CScGrp::instance().DrawImgNumber(349, 202, right, 1, 1, 5);
        }));
    };
    // With no steps on either side there is nothing to divide by, and both show 50. Two steps
    // against one give 66.7 and 33.3, shown as 67 and 33.
    EXPECT_TRUE(shows(0, 0, 50, 50));
    EXPECT_TRUE(shows(2, 1, 67, 33));
}

TEST_F(MatchDrawing, PauseMenuDependsOnTheKindOfMatch) {
    const struct {
        GameType type;
        int cursor;
        int panel;
        int highlight;
    } cases[] = {{GAME_CUP, 2, 0, 3},
                 {GAME_MY_LEAGUE, 2, 7, 9},
                 {GAME_MISSION, 5, 7, 6},
                 {GAME_TUTORIAL, 3, 10, 14}};
    for (const auto& row : cases) {
        match().m_gameType = row.type;
        match().m_stage.cursor = row.cursor;
        // The highlight goes over the panel, so it is drawn second; the package is already loaded
        // by the line before.
        const Drawn expected([&] {
            assets().pauseMenu.load().drawFrame(row.panel, 130, 44);
            assets().pauseMenu.drawFrame(row.highlight, 130, 44);
        });
        EXPECT_TRUE(overlayOf(STAGE_PAUSE, 5).isExactly(expected)) << row.type;
    }
}

TEST_F(MatchDrawing, PadIsFreedByThePauseMenuAndComesBackWithPlay) {
    const Drawn before = overlayOf(STAGE_PLAY, 1);
    overlayOf(STAGE_PAUSE, 1);
    // The pause menu releases the pad's package, and the next frame of play has to load it again
    // by itself.
    EXPECT_FALSE(assets().pad.isLoaded());
    EXPECT_TRUE(overlayOf(STAGE_PLAY, 1).isExactly(before));
    match().m_input.keyNow = GSVK_BACK;
    EXPECT_TRUE(overlayOf(STAGE_PLAY, 1).shows(frameOf(assets().pad, 10, 7, 0)));
}

TEST_F(MatchDrawing, SpecialButtonBlinksWhileTheShotIsReady) {
    const Drawn plain = overlayOf(STAGE_PLAY, 1);
    match().m_display.specialShotReady = true;
    // The stage's frame stays at 1, so the blinking is counted by drawings and changes with each
    // one.
    for (const bool lit : {false, true, false}) {
        EXPECT_EQ(overlayOf(STAGE_PLAY, 1).isExactly(plain), !lit);
    }
}

TEST_F(MatchDrawing, NamesThatFillTheirFieldsEndThere) {
    MatchSetup& setup = CSStatic::SGameDataSet;
    // The whole field is filled without a closing zero, so the drawing must stop at the field's
    // size and not look for the end of a string.
    std::memset(setup.mission.title, 'M', sizeof setup.mission.title);
    setup.mission.accomplished = true;
    const std::string title(40, 'M');
    // The title is centred on x 240, so an extra letter would also shift its start.
    const int x = 240 - textWidth(title.c_str(), 99) / 2;
    EXPECT_TRUE(overlayOf(STAGE_MISSION_START, 1).shows(text(title.c_str(), x, 132, kPixelWhite)));

    std::memset(setup.created.name, 'N', sizeof setup.created.name);
    match().m_substitutions.fatigueMessageTimer = 1;
    const Drawn message([&] { drawFatigueMessage(match()); });
    EXPECT_TRUE(message.shows(text("NNNNNNNNNNNNNNNNNNNN seems", 78, 123, kPixelBlack)));
    EXPECT_EQ(match().m_substitutions.fatigueMessageTimer, 0);
}

TEST_F(MatchDrawing, EveryStageIsDrawnWithoutItsPackagesWhichAreAskedForOnce) {
    for (const char* file :
         {"ground.pzx", "gameui.pzx", "gameeff.pzx", "raceFlag.pzx", "raceFont.pzx", "heroball.pzx",
          "gameinmenu.pzx", "gamemenu.pzx", "gamedpad.pzx", "tutorial.pzx", "XlsTutorialT.zt1"}) {
        game.shell().hideAsset(file);
    }
    // The match begins again after the files are hidden, so that its packages are looked for anew.
    begin(support::exhibitionSetup());
    // A special ball brings its own effects into the drawing as well.
    match().ball().SetSpecialBall(SPECIAL_BALL_CANNON, 10);
    for (int stage = STAGE_PLAY; stage <= STAGE_TUTORIAL; ++stage) {
        for (int frame = 0; frame < 32; ++frame) {
            // Assigning the whole stage also resets the fields not named here, such as the cursor.
            match().m_stage = {static_cast<eGameStateType>(stage), frame};
            match().DrawMain();
        }
    }
    const std::vector<std::string>& missed = game.shell().assetsMissed;
    // A failed load has to be remembered: the many frames drawn here must not ask for the same
    // file again.
    EXPECT_EQ(std::count(missed.begin(), missed.end(), "tutorial.pzx"), 1);
}

}  // namespace
