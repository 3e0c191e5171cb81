// The camera, the footballers and the ball.
#include "hollin/gamesys/input/keys.h"
#include "tests/hollin/match/draw/drawing_fixture.h"
#include "tests/support/heap_watch.h"

namespace {

TEST_F(MatchDrawing, CameraFollowsByThirdsAndStopsAtTheStadiumsEdges) {
    const struct {
        ScP2D target;
        bool snap;
        ScP2D centre;
    } cases[] = {
        {{300, 90}, false, {91, 30}},  // On row 30 the goal line is at 633: 633 * 300 / 693 / 3.
        {{644, 0}, true, {427, 0}},    // 627 + 40 - 240.
        {{-900, -900}, true, {-358, -325}},
        {{900, 900}, true, {489, 290}},
    };
    for (const auto& [target, snap, centre] : cases) {
        // An unsnapped call moves a third of the way from the present centre, so each row needs a
        // zeroed camera: y goes from 0 towards 90 and reaches 30.
        match().m_camera = {};
        match().SetBackScr(target.x, target.y, snap);
        EXPECT_EQ(match().m_camera.centre.x, centre.x) << target.x;
        EXPECT_EQ(match().m_camera.centre.y, centre.y) << target.x;
    }
}

TEST_F(MatchDrawing, CameraIsNotSmoothedWhileAShotShakesIt) {
    // A shake of 1 lasts for one call. The first goes straight to 90, and the second is smoothed
    // again and gives back a third: 90 - 90 / 3 = 60.
    match().m_camera.shotShake = 1;
    match().SetBackScr(0, 90, false);
    EXPECT_EQ(match().m_camera.centre.y, 90);
    match().SetBackScr(0, 0, false);
    EXPECT_EQ(match().m_camera.centre.y, 60);
}

TEST_F(MatchDrawing, BackgroundCoversTheScreenWhereverTheCameraIs) {
    for (int x = -700; x <= 700; x += 87) {
        for (const int y : {-500, -47, 154, 204, 500}) {
            // Snapping puts the camera there at once; unsnapped calls would cover only a third of
            // the way each, and the sweep would miss the far edges.
            match().SetBackScr(x, y, true);
            EXPECT_EQ(Drawn([&] { match().DrawBack(); }).count(Drawn::kBackground), 0)
                << x << ", " << y;
        }
    }
}

TEST_F(MatchDrawing, NearerObjectCoversFartherAndTheBallWinsATie) {
    match().m_user.player = kNobody;
    match().m_ballEffect = {};
    match().ball().position = ScP3D(0, 0, 20, true);
    // Height is drawn at three quarters of its size, so a ball 20 pixels up stands 15 above the
    // middle row: 160 - 15 = 145.
    const Drawn ball = uiFrame(UI_FIRST_BALL, 240, 145);
    // One unit of y is a small part of a pixel, yet it decides the order: at -1 and 0 the ball is
    // on top, at 1 the footballer is nearer and hides it.
    for (const int y : {-1, 0, 1}) {
        match().player(kOpponentTeam, 5).position = {0, y, 0};
        EXPECT_EQ(Drawn([&] { match().DrawObject(); }).shows(ball), y <= 0) << y;
    }
}

TEST_F(MatchDrawing, FootballerWhoIsOffThePitchOrFarOffTheScreenIsSkipped) {
    const int slot = match().m_user.player;
    CScPlayer& user = match().player(kUserTeam, slot);
    user.position = {};
    user.motion = MOTION_STAND;
    // Shadow and footballer share one drawing, so an empty result proves that both were skipped.
    const auto drawAt = [&](int x) {
        match().m_camera.origin.x = x;
        return Drawn([&] {
            match().DrawPlayerShadow(kUserTeam, slot);
            match().DrawPlayer(kUserTeam, slot);
        });
    };
    // At -30 his own place is already off the screen, but a pointer still shows at x 15, where
    // markers for the left border are held. One pixel further nothing is left.
    EXPECT_TRUE(drawAt(-30).shows(uiFrame(6, 15, 160)));
    EXPECT_TRUE(drawAt(-31).isEmpty());
    user.sentOff = true;
    EXPECT_TRUE(drawAt(240).isEmpty());
}

TEST_F(MatchDrawing, ArrowShowsTheNearestOf24Headings) {
    const int slot = match().m_user.player;
    CScPlayer& user = match().player(kUserTeam, slot);
    user.position = {};
    const auto arrow = [&] { return Drawn([&] { match().DrawUserArrow(kUserTeam, slot); }); };
    EXPECT_TRUE(arrow().isEmpty());
    match().m_input.directionHoldTime = 2;
    // Headings are 15 degrees apart and frames count from 47. 7 rounds to 0 and 8 to 15, hence 48;
    // 352 rounds to 345, the 23rd step, 47 + 23 = 70; 359 wraps round to 47.
    for (const auto& [facing, frame] : {std::pair(359, 47), {7, 47}, {8, 48}, {352, 70}}) {
        user.facing = facing;
        EXPECT_TRUE(arrow().isExactly(uiFrame(frame, 240, 160))) << facing;
    }
}

TEST_F(MatchDrawing, MarkerAtTheBorderBecomesAPointer) {
    const struct {
        ScP2D point;
        int edge;
        ScP2D drawnAt;
    } cases[] = {{{5, 5}, 6, {15, 23}},       {{471, 19}, 5, {465, 23}},
                 {{9, 100}, 2, {15, 100}},    {{200, 301}, 1, {200, 282}},
                 {{500, 340}, 8, {465, 282}}, {{0, 320}, 3, {15, 282}}};
    for (const auto& row : cases) {
        // A coordinate beyond the limits is moved to 15 or 465 across and 23 or 282 down, and the
        // other is kept: (9, 100) becomes (15, 100). The edge's number is added to the first
        // frame, 28.
        const Drawn drawn([&] { match().DrawCurDir(row.point.x, row.point.y, 2, 28, false); });
        EXPECT_TRUE(drawn.isExactly(uiFrame(28 + row.edge, row.drawnAt.x, row.drawnAt.y)))
            << row.edge;
    }
}

TEST_F(MatchDrawing, HintCountsDownOnlyWhileItIsShown) {
    const auto shown = [&](eHintKind kind, int x) {
        // The hint is set afresh in each call, so a countdown of 7 means that this very drawing
        // used up one.
        match().m_hint = {kind, 8, 0};
        const bool drawn = !Drawn([&] { match().DrawCurDir(x, 160, 0, 4, true); }).isEmpty();
        EXPECT_EQ(match().m_hint.countdown, drawn ? 7 : 8);
        return drawn;
    };
    match().m_offside.exempt = true;
    EXPECT_TRUE(shown(HINT_TIRED, 240));
    EXPECT_FALSE(shown(HINT_TIRED, 0));
    EXPECT_TRUE(shown(HINT_PASS, 0));
    EXPECT_FALSE(shown(HINT_OFFSIDE, 240));
}

TEST_F(MatchDrawing, KickGaugeFillsInTheColourOfTheHeldKey) {
    const int slot = match().m_user.player;
    CScPlayer& user = match().player(kUserTeam, slot);
    user.position = {};
    user.motion = MOTION_STAND;
    const auto gauge = [&](int key, int charge) {
        match().m_input.keyNow = key;
        match().m_user.charge = charge;
        return Drawn([&] { match().DrawPlayer(kUserTeam, slot); });
    };
    constexpr Pixel16 kRed = 0xF800;
    constexpr Pixel16 kBlue = 0x001F;
    // A charge of 7 fills 20 columns of 3 pixels; a charge of 1 fills 20 / 7, cut to 2.
    EXPECT_EQ(gauge(GSVK_0, 7).count(kRed), 20 * 3);
    EXPECT_EQ(gauge(GSVK_SELECT, 1).count(kBlue), 2 * 3);
    EXPECT_EQ(gauge(GSVK_INVALID, 7).at(240, 170), MC_grpGetPixelFromRGB(159, 159, 159));
    match().m_user.chargeCopy = 3;
    // No key is needed now: the motion of a long pass gives the blue. The lambda never puts the
    // motion back, so this case comes last.
    user.motion = MOTION_LONG_PASS;
    EXPECT_EQ(gauge(GSVK_INVALID, 7).count(kBlue), 20 * 3);
}

TEST_F(MatchDrawing, BallGrowsWithItsHeightAndVanishesInTheKeepersHands) {
    match().m_ballEffect = {};
    match().ball().position = ScP3D(0, -3, 120, true);
    EXPECT_TRUE(Drawn([&] { match().DrawBall(); }).shows(uiFrame(24, 240, 160 - 3 - 90)));
    match().m_possession.keeperHolds = true;
    EXPECT_TRUE(Drawn([&] { match().DrawBall(); }).isEmpty());
}

TEST_F(MatchDrawing, PhantomBallsMoveAsTheyAreDrawnAndDeletedOnesAreSkipped) {
    match().ball().SetSpecialBall(SPECIAL_BALL_PHANTOM, 10);
    std::unique_ptr<CScBall>& phantom = match().m_phantomBalls[2];
    phantom = std::make_unique<CScBall>();
    phantom->Force(kUserTeam, 9, 270, 400, 0, 0);
    // Cleared so that the one emitter found afterwards must come from this DrawBall.
    CGsParticleMgr::instance().DeleteAllEmitter();
    match().DrawBall();
    EXPECT_GT(phantom->position.x, 300);
    EXPECT_EQ(CGsParticleMgr::instance().GetTotalEmitter(), 1);
}

TEST_F(MatchDrawing, PassTargetIsTheTeamMateWhomTheHolderFaces) {
    const int slot = match().m_user.player;
    match().ball().holderTeam = kUserTeam;
    match().ball().holder = slot;
    match().team(kUserTeam).nearest = slot;
    // 1279 is one unit short of 40 pixels of 32 units. At 1280 DrawObject clears the target
    // instead of keeping the last one.
    match().team(kUserTeam).nearestDistance = 1279;
    match().player(kUserTeam, 3).position = ScP3D(90, 0, 0, true);
    match().player(kUserTeam, slot).facing = 270;
    match().DrawObject();
    EXPECT_EQ(match().m_user.passTarget, 3);
    match().team(kUserTeam).nearestDistance = 1280;
    match().DrawObject();
    EXPECT_EQ(match().m_user.passTarget, kNobody);
}

TEST_F(MatchDrawing, SeventhDrawingEndsTheFreezeOfASubstitution) {
    // The counter goes up with every DrawMain, from 1 to 7 in six calls; the seventh puts it back
    // to 0.
    match().m_freeze = 1;
    for (int drawing = 1; drawing < 7; ++drawing) {
        match().DrawMain();
        ASSERT_EQ(match().m_freeze, drawing + 1);
    }
    match().DrawMain();
    EXPECT_EQ(match().m_freeze, 0);
}

TEST_F(MatchDrawing, OpenPlayAllocatesNothing) {
    game.tick(5);
    // The stand-in for Java allocates in every call: for the pad's four coordinates, and for
    // sounds.
    const support::AllocationCounter oneCall;
    getDpadBackPositionX();
    const size_t ofTheShell = 4 * oneCall.count();

    int quietTicks = 0;
    for (int tick = 0; tick < 600; ++tick) {
        // The stage is looked at before and after the tick, so a tick that enters or leaves open
        // play is not judged.
        const bool playing = match().m_stage.type == STAGE_PLAY && match().m_stage.frame > 1;
        const size_t callsBefore = game.shell().calls.size();
        const support::AllocationCounter allocations;
        game.tickPressingSelect();
        if (playing && match().m_stage.type == STAGE_PLAY &&
            game.shell().calls.size() == callsBefore) {
            ASSERT_EQ(allocations.count(), ofTheShell) << "tick " << tick;
            ++quietTicks;
        }
    }
    // Without this the test would pass even if no tick had qualified.
    EXPECT_GT(quietTicks, 200);
}

}  // namespace
