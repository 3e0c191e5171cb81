#pragma once

#include <gmock/gmock.h>

#include "hollin/gamesys/shared/static_data.h"
#include "hollin/match/players/actor.h"
#include "hollin/match/rules/referee.h"
#include "hollin/match/settings/match_settings.h"
#include "tests/support/hollin/hollin_match.h"

/// Change `setup`, then call `start` or `play`.
class MatchTest : public testing::Test {
protected:
    static constexpr int kShot = '0';
    static constexpr int kPass = MC_KEY_SELECT;

    void start(uint32_t seed = 1) { match.start(setup, seed); }
    /// Into open play, just after the kick-off.
    void play(uint32_t seed = 1) {
        start(seed);
        match.kickOff();
        game().m_restart.kickOff = KICK_OFF_PLAYED;
    }

    CScGameState& game() { return match.state(); }
    CScBall& ball() { return game().ball(); }
    CScPlayer& ours(int slot) { return game().player(kUserTeam, slot); }
    CScPlayer& theirs(int slot) { return game().player(kOpponentTeam, slot); }
    eGameStateType stage() { return game().m_stage.type; }
    int goals(int team) { return game().m_records[team].goals; }
    void setScore(int own, int opponent) {
        game().m_records[kUserTeam].goals = own;
        game().m_records[kOpponentTeam].goals = opponent;
    }

    /// Stands the footballer at the point, with the ball lying just ahead of him.
    void giveBall(int team, int slot, ScP3D point) {
        CScPlayer& player = game().player(team, slot);
        bringToRest(player);
        player.position = point;
        player.facing = attackHeading(game().team(team).side);
        ball().position = point + GetMovePos(player.facing, pixels(8));
        game().Force(team, slot, 0, 0, 0, 0);
        game().CheckValue();
    }

    /// Open play, everyone far from the middle, and the ball still at the centre spot with our
    /// slot 10.
    void clearMiddle() {
        play();
        for (const int team : {kUserTeam, kOpponentTeam}) {
            for (int slot = 0; slot < kPlayersOnPitch; ++slot) {
                game().player(team, slot).position = {DirF[team] * 18000, -9000 + 1500 * slot, 0};
            }
        }
        ball().init();
        ball().position = {};
        ball().holderTeam = kUserTeam;
        ball().holder = 10;
        game().m_possession.keeperHolds = false;
        game().m_restart.waiting = false;
    }

    void removeFieldPlayers(int team) {
        for (int slot = 1; slot < kPlayersOnPitch; ++slot) {
            game().player(team, slot).sentOff = true;
        }
    }

    /// A ball last played by that footballer is seen at the point, over a line.
    void sendBallTo(ScP3D point, int team, int slot = 10) {
        game().SetTouchLog(team, slot, true);
        ball().init();
        ball().position = point;
        ball().holderTeam = team;
        ball().holder = slot;
        match.tick();
    }

    void scoreFor(int team, int slot = 10) {
        sendBallTo({DirF[game().team(team).side] * -(kGoalLineX + 100), 0, 0}, team, slot);
    }

    /// Blows the final whistle of that period.
    void endPeriod(int period) {
        game().m_clock.period = period;
        whistleForEndOfPeriod(game());
    }

    void selectUntilOver() {
        for (int tick = 0; tick < 200 && match.isRunning(); ++tick) {
            match.tickPressingSelect();
        }
        ASSERT_FALSE(match.isRunning());
    }

    support::HollinMatch match;
    MatchSetup setup = support::exhibitionSetup();
    CScGameingSetting& settings = CScGameingSetting::instance();
    MatchResult& result = CSStatic::SGameReturnSet;
};
