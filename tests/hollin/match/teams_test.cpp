// A side's lines, where they stand at a kick-off, and where they belong in open play.

#include "tests/hollin/match/match_fixture.h"

namespace {

/// A point given in thousandths of the half, as the team places its footballers.
ScP3D at(int xPermille, int yPermille) {
    return Sc3DPe(xPermille, yPermille);
}

TEST(TeamTest, LinesAndWingsFollowTheFormation) {
    CScTeam team;
    team.SetFormation(3, 5, 2, 0);
    EXPECT_EQ(team.formationKind, 0);
    const int lines[kPlayersOnPitch] = {LINE_KEEPER,   LINE_DEFENCE,  LINE_DEFENCE,  LINE_DEFENCE,
                                        LINE_MIDFIELD, LINE_MIDFIELD, LINE_MIDFIELD, LINE_MIDFIELD,
                                        LINE_MIDFIELD, LINE_ATTACK,   LINE_ATTACK};
    for (int slot = 0; slot < kPlayersOnPitch; ++slot) {
        EXPECT_EQ(team.player(slot).place.line, lines[slot]) << slot;
        EXPECT_EQ(team.player(slot).place.wide, slot == 4 || slot == 8) << slot;
    }

    team.SetFormation(3, 4, 2, 1);
    EXPECT_EQ(team.formationKind, 1);
    EXPECT_EQ(team.player(10).place.line, LINE_ATTACK);
    EXPECT_TRUE(team.player(4).place.wide);
    EXPECT_TRUE(team.player(7).place.wide);
    EXPECT_FALSE(team.player(8).place.wide);
}

TEST(TeamTest, TheKickOffTeamStandsInItsHalfWithTwoOnTheCentreSpot) {
    CScTeam team;
    team.SetFormation(3, 5, 2, 0);
    team.side = 1;
    team.InitPosition(true);
    EXPECT_EQ(team.player(0).position, at(-950, 0));
    EXPECT_EQ(team.player(1).position, at(-580, -500));
    EXPECT_EQ(team.player(3).position, at(-580, 500));
    EXPECT_EQ(team.player(6).position, at(-330, 0));
    // With a spread of exactly 40 the second one stands twice as wide.
    EXPECT_EQ(team.player(9).position, at(-20, -40));
    EXPECT_EQ(team.player(10).position, at(-20, 80));
    EXPECT_EQ(team.player(5).facing, 270);
    EXPECT_EQ(team.player(4).place.depth, 57);
    EXPECT_EQ(team.player(4).place.width, -78);
    EXPECT_EQ(team.player(10).place.width, 54);
    EXPECT_EQ(team.player(0).place.depth, 5);

    team.side = 0;
    team.InitPosition(true);
    EXPECT_EQ(team.player(9).position, at(20, 40));
    EXPECT_EQ(team.player(10).position, at(20, -40));
    EXPECT_EQ(team.player(5).facing, 90);
    EXPECT_EQ(team.player(4).place.width, 78);

    team.player(10).sentOff = true;
    team.InitPosition(true);
    EXPECT_EQ(team.player(8).position, at(20, -40));
    team.player(8).sentOff = true;
    team.InitPosition(true);
    EXPECT_EQ(team.player(7).position, at(20, -40));
}

TEST(TeamTest, TheOtherTeamWaitsOutsideTheCentreCircle) {
    CScTeam team;
    team.SetFormation(4, 5, 1, 0);
    team.side = 0;
    team.InitPosition(false);
    EXPECT_EQ(team.player(10).position, ScP3D(pixels(90), 0, 0));
    EXPECT_EQ(team.player(1).position, at(680, 500));

    // A fourth line stands further up, and the lines before it wait a little deeper.
    team.SetFormation(3, 4, 2, 1);
    team.InitPosition(false);
    EXPECT_EQ(team.player(1).position.x, at(700, 0).x);
    EXPECT_EQ(team.player(8).position.x, at(170 + 90, 0).x);
    EXPECT_EQ(team.player(10).position, at(20 + 180, 0));
    EXPECT_EQ(team.player(10).place.depth, 98);
    EXPECT_EQ(team.player(10).place.width, 0);
}

TEST(TeamTest, ASubstituteTakesOverThePlaceAndAFieldSwapKeepsTheLines) {
    CScTeam team;
    team.SetFormation(3, 5, 2, 0);
    for (int slot = 0; slot < kSquadSlots; ++slot) {
        team.playerIds[slot] = static_cast<int16_t>(100 + slot);
    }
    team.side = 1;
    team.InitPosition(true);
    CScPlayer* const tired = &team.player(5);
    CScPlayer* const fresh = &team.player(14);
    const ScP3D spot = tired->position + ScP3D(300, 200, 0);
    tired->position = spot;
    tired->facing = 123;
    fresh->position = {0, 12000, 0};

    team.ChangePlayer(5, 14, {});
    EXPECT_EQ(&team.player(5), fresh);
    EXPECT_EQ(team.playerIds[5], 114);
    EXPECT_EQ(fresh->position, spot);
    EXPECT_EQ(fresh->facing, 123);
    EXPECT_EQ(fresh->place.line, LINE_MIDFIELD);
    EXPECT_EQ(tired->position, ScP3D(0, 12000, 0));

    const ScP3D wingerSpot = team.player(8).position;
    const ScP3D backSpot = team.player(2).position;
    team.ChangePlayer(2, 8, {});
    EXPECT_EQ(team.player(2).position, wingerSpot);
    EXPECT_EQ(team.player(8).position, backSpot);
    EXPECT_EQ(team.player(2).place.line, LINE_DEFENCE);
    EXPECT_TRUE(team.player(8).place.wide);
}

using DefaultPositionTest = MatchTest;

TEST_F(DefaultPositionTest, FollowsTheBallAsABlockByLineAndZone) {
    play();
    CScTeam& users = game().team(kUserTeam);
    ASSERT_EQ(users.side, 1);
    users.SetFormation(3, 5, 2, 0);
    for (int slot = 0; slot < kPlayersOnPitch; ++slot) {
        users.DivisionFormVH(slot);
    }
    game().m_strategy = 2;
    ball().init();
    ball().position = {};
    game().m_possession.keeperHolds = false;

    // Nobody has the ball: the block is -60 to 60, and the keeper keeps to his line.
    EXPECT_EQ(game().GetDefualtPos(kUserTeam, kKeeperSlot), at(-980, 0));
    EXPECT_EQ(game().GetDefualtPos(kUserTeam, 2), at(-600, 0));

    // The ball in the middle, held by a team-mate: the attacking block is -30 to 50.
    ball().holderTeam = kUserTeam;
    ball().holder = 10;
    ours(4).position = {1000, 0, 0};
    EXPECT_EQ(game().GetDefualtPos(kUserTeam, 4), at(10 * (50 + 2), -78 * 110 / 10));
    ours(6).position = {1000, 0, 0};
    EXPECT_EQ(game().GetDefualtPos(kUserTeam, 6), at(10 * (10 + 2), 0));
    // The strategy moves the user's block.
    game().m_strategy = 4;
    EXPECT_EQ(game().GetDefualtPos(kUserTeam, 1), at(-100, -50 * 100 / 10));

    // The other side defends its own middle, and leans towards the ball at the near touch line.
    ball().position = {0, kTouchLineY, 0};
    theirs(6).position = {1000, 0, 0};
    CScTeam& others = game().team(kOpponentTeam);
    others.SetFormation(3, 5, 2, 0);
    others.DivisionFormVH(6);
    EXPECT_EQ(game().GetDefualtPos(kOpponentTeam, 6), at(-10 * ((3 * -65 + 2 * 20) / 5 - 2), 100));
}

}  // namespace
