// Lets a test of a game mode decide how the user's matches end, without playing them.
#pragma once

#include "hollin/gamesys/data/table_columns.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/gamesys/shared/static_data.h"

namespace support {

/// Whether the tick just run has sent the user to the pre-match screens.
inline bool isMatchDue() {
    return CSStatic::RESERVED_STATE_ == MenuState::START;
}

/// Goes to the mode's state after a match instead, with the records that the match would leave.
inline void handBackMatch(int scored, int conceded, int endState, uint16_t condition = 5000) {
    const PreMatchArea& choices = CScProtocol::instance().m_preMatch;
    MatchSetup& setup = CSStatic::SGameDataSet;
    for (int side = 0; side < 2; ++side) {
        setup.team[side] = choices.team[side];
        setup.lineUp[side] = choices.lineUp[side];
        for (int slot = 0; slot < kAceSlot; ++slot) {
            setup.lineUp[side][slot] = choices.team[side] * kPlayerRowsPerTeam + slot;
        }
    }
    CSStatic::SGameReturnSet = {};
    CSStatic::SGameReturnSet.resultPresent = true;
    CSStatic::SGameReturnSet.condition.fill(condition);
    CSStatic::SGameReturnMy = {};
    CSStatic::SGameReturnMy.score = {scored, conceded};
    CSStatic::RESERVE_STATE_(endState);
}

/// As `handBackMatch`, with the back-stack that a match leaves behind: the main menu, and the
/// state that continues the mode.
inline void returnFromMatch(int scored, int conceded, int endState, int continueState) {
    handBackMatch(scored, conceded, endState);
    BackStack& stack = *CScProtocol::instance().GetStack();
    stack.clear();
    stack.push(MenuState::MAIN_MAINMENU);
    stack.push(continueState);
}

}  // namespace support
