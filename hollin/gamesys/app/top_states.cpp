/*
 * Makes a new object for the menus or the match, and answers null for any other value.
 */
#include "hollin/gamesys/app/top_states.h"

#include "hollin/match/game_state.h"
#include "hollin/menu/state/menu_state.h"

std::unique_ptr<CGsState> createTopState(TopState state) {
    switch (state) {
        case TOP_STATE_MENUS:
            return std::make_unique<CScMenuState>();
        case TOP_STATE_MATCH:
            return std::make_unique<CScGameState>();
        default:
            return nullptr;
    }
}
