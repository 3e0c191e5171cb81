// A seeded match on the sample data, with no menus before or after it.
#pragma once

#include <functional>

#include "hollin/match/game_state.h"
#include "tests/support/hollin/hollin_services.h"

namespace support {

/// The shortest kind of match between two rows of the team table, with fresh squads of 18.
MatchSetup exhibitionSetup(int userTeam = 0, int opponentTeam = 1);
/// A my-league match with the created player in that slot, on the pitch or on the bench.
MatchSetup myLeagueSetup(int createdSlot, int userTeam = 0, int opponentTeam = 1);

class HollinMatch {
public:
    /// Starts the application, but no match yet.
    HollinMatch();

    /// Hands over as the menus do. The same set-up, seed and keys give the same match.
    CScGameState& start(const MatchSetup& setup, uint32_t seed = 1);
    /// False once the match has gone back to the menus.
    bool isRunning() const;
    CScGameState& state() const;

    /// Whole ticks of the application: drawing, keys, update. They stop with the match.
    void tick(int count = 1);
    /// False when the condition does not hold within that many ticks.
    bool tickUntil(const std::function<bool()>& condition, int limit);
    bool tickUntilStage(eGameStateType stage, int limit);
    /// A tick in which select is tapped, if the stage waits for it or can be cut short by it.
    void tickPressingSelect();
    /// From the first kick-off into play.
    void kickOff();

    // These take the handset's codes.
    void keyDown(int code);
    void keyUp(int code);
    /// Holds the key for that many ticks, and lets one more pass.
    void press(int code, int ticks = 1);
    void tap(int x, int y);

    HollinShell& shell() { return m_shell; }

private:
    HollinShell m_shell;
    HollinServices m_services;
};

}  // namespace support
