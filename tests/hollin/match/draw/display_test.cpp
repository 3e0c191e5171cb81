// The boxes around the pitch.
#include <cstring>

#include "hollin/match/draw/graphics_setup.h"
#include "tests/hollin/match/draw/drawing_fixture.h"

namespace {

// Compares what the boxes put on the screen with pictures drawn directly from the same packages
// and texts. Each test sets fields of the match, wraps one drawing call in Drawn and asks whether
// the expected detail is there. Several of these calls also change state, such as timers and
// flags, so some tests check what the drawing left behind. The coordinates are screen pixels.
TEST_F(MatchDrawing, ClockCountsOnInSecondHalvesAndGivesWayToAddedTime) {
    CSStatic::SGameDataSet.lengthFactor = 5;  // A second a tick.
    const auto topBar = [&](int period, int seconds) {
        match().m_clock.period = period;
        match().m_clock.ticks = seconds;
        return Drawn([&] { match().DrawTopUI(); });
    };
    const auto minutes = [](int value) {
        return Drawn([=] { CScGrp::instance().DrawImgNumber(279, 2, value, 2, 1, 6); });
    };
    const Drawn added = uiFrame(82, 254, 1);
    EXPECT_TRUE(topBar(0, 2700).shows(minutes(45)));
    // The first half has 2700 seconds, and added time begins with the second after that.
    EXPECT_TRUE(topBar(0, 2701).shows(added));
    // The ticks restart with each period while the display counts on: 60 seconds of the second
    // half show as 46 minutes, and 300 seconds of the second extra period as 45 + 15 + 5 minutes,
    // without the first two digits of play before extra time being lost.
    EXPECT_TRUE(topBar(1, 60).shows(minutes(46)));
    EXPECT_TRUE(topBar(3, 300).shows(minutes(20)));
    EXPECT_TRUE(topBar(2, 901).shows(added));
    EXPECT_FALSE(topBar(4, 901).shows(added));
}

TEST_F(MatchDrawing, ShortNamesSkipWhatIsNoCapitalLetter) {
    const auto name = [&](const char* letters) {
        return Drawn([&] { match().DrawEngChar(letters, 50, 50, DRAWOP_COPY, 0); });
    };
    // The signs just before A and just after Z in ASCII test both ends of the range, and the byte
    // B0 is negative where char is signed. Skipped characters must not take up width either, or Z
    // would be drawn further right.
    EXPECT_TRUE(name("A@[ z\xB0Z").isExactly(name("AZ")));
}

TEST_F(MatchDrawing, MapLeavesOutWhoIsSentOff) {
    CScPlayer& opponent = match().player(kOpponentTeam, 4);
    // The opponent stands near a corner of the pitch, which is 693 by 308 pixels from the centre,
    // and the dot is looked for at the matching place of the map.
    opponent.position = ScP3D(650, -294, 0, true);
    const auto dot = [&] { return Drawn([&] { match().DrawMiniMap(240, 295); }).at(290, 260); };
    EXPECT_EQ(dot(), 0xF800);
    opponent.sentOff = true;
    // The map itself may be drawn under the dot, so the test asks for another colour and not for
    // the background.
    EXPECT_NE(dot(), 0xF800);
}

TEST_F(MatchDrawing, SprintBarGrowsFromTheScreensSide) {
    constexpr Pixel16 kCore = MC_grpGetPixelFromRGB(255, 100, 0);
    const auto box = [&](int side, int gauge) {
        match().player(kUserTeam, 3).sprintGauge = gauge;
        return Drawn([&] { match().DrawInfoBox(side, 10, kUserTeam, 3); });
    };
    EXPECT_EQ(box(0, 3200).count(kCore), 103);
    EXPECT_EQ(box(0, 0).count(kCore), 0);
    // A tenth of the gauge is enough to colour the outer end of the bar: x 36 on the left and 480
    // - 36 = 444 on the right.
    EXPECT_EQ(box(0, 320).at(36, 22), kCore);
    EXPECT_EQ(box(1, 320).at(444, 22), kCore);
}

TEST_F(MatchDrawing, SpecialShotIsReadyOnlyWithTheBallAndOnceTheTutorialHasTaughtIt) {
    const auto ready = [&] {
        // Drawing the box is what updates the flag, so it has to come before the flag is read.
        match().DrawInfoBox(0, 10, kUserTeam, 9);
        return match().m_display.specialShotReady;
    };
    match().player(kUserTeam, 9).specialShots = 1;
    match().ball().holderTeam = kUserTeam;
    // A team mate with the ball is not enough, even though the player has a special shot left.
    match().ball().holder = 8;
    EXPECT_FALSE(ready());
    match().ball().holder = 9;
    EXPECT_TRUE(ready());
    match().m_stage.type = STAGE_TUTORIAL;
    // The ball and the shot are still his; in the tutorial the step alone holds the button back
    // until 63.
    match().m_tutorial.step = 62;
    EXPECT_FALSE(ready());
    match().m_tutorial.step = 63;
    EXPECT_TRUE(ready());
}

TEST_F(MatchDrawing, EachSubstitutionIsAnnouncedInTurnAndThenForgotten) {
    std::strcpy(match().player(kOpponentTeam, 12).name, "First");
    std::strcpy(match().player(kOpponentTeam, 13).name, "Second");
    Substitutions& substitutions = match().m_substitutions;
    // Each pair names the player who leaves and then the one who comes on, whose name is expected
    // in the box.
    substitutions.planned[kOpponentTeam] = {{{4, 12}, {5, 13}, {}}};
    substitutions.changeBoxTimer = 1;
    // Every drawing moves the timer on by one, so the loop draws once per frame: 1 to 24 show the
    // first change, 25 to 49 the second. After that the timer is back at 0 and the plan is
    // cleared.
    for (int frame = 1; frame < 50; ++frame) {
        const Drawn drawn([&] { match().DrawMainAll(0); });
        ASSERT_TRUE(drawn.shows(text(frame < 25 ? "First" : "Second", 391, 67, kPixelWhite)))
            << frame;
    }
    EXPECT_EQ(substitutions.changeBoxTimer, 0);
    EXPECT_EQ(substitutions.planned[kOpponentTeam][0].first, kNobody);
}

TEST_F(MatchDrawing, ShootOutBoardSlidesAndBlinksTheLatestKick) {
    ShootOut& shootOut = match().m_shootOut;
    shootOut.kick = 13;
    // The goals in this list appear as frame 78 and the misses as frame 79, with one row for each
    // team.
    shootOut.results = {true, false, false, false, false, false, false, false, true};
    shootOut.scored = true;
    match().m_restart.mode = SET_PIECE_DECIDED;
    for (const int frame : {1, 2}) {
        match().m_stage.frame = frame;
        const Drawn board([&] { match().DrawPSOBox(100, 40); });
        EXPECT_TRUE(board.shows(uiFrame(78, 133, 40)));
        EXPECT_TRUE(board.shows(uiFrame(79, 133, 66)));
        EXPECT_TRUE(board.shows(uiFrame(78, 205, 40)));
        // The latest kick takes its mark from scored and is drawn on even frames, which makes it
        // blink, while the older marks stay.
        EXPECT_EQ(board.shows(uiFrame(78, 205, 66)), frame == 2);
    }
}

TEST_F(MatchDrawing, FastForwardIsOfferedWhenTheOpponentsPlayFarFromTheUser) {
    begin(support::myLeagueSetup(10));
    const auto offered = [&](int holders, int distance) {
        match().ball().holderTeam = holders;
        match().ball().position = {};
        match().player(kUserTeam, 10).position = ScP3D(distance, 0, 0, true);
        drawFastForwardButton(match());
        // The flag is static and keeps its value between calls, so the drawing must also write
        // false; otherwise the first true would carry over.
        return CScGameState::s_bShowAccBtn;
    };
    EXPECT_TRUE(offered(kOpponentTeam, 120));
    EXPECT_FALSE(offered(kOpponentTeam, 119));
    EXPECT_FALSE(offered(kUserTeam, 500));
    // With no footballer of the user's on the pitch, neither the distance nor the team with the
    // ball matters, but a waiting restart still withholds the button.
    match().m_user.player = kNobody;
    EXPECT_TRUE(offered(kUserTeam, 0));
    match().m_restart.waiting = true;
    EXPECT_FALSE(offered(kUserTeam, 0));
}

}  // namespace
