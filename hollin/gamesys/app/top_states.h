#pragma once

#include <memory>

#include "hollin/gamesys/state.h"

enum TopState : int {
    TOP_STATE_NONE = -1,
    TOP_STATE_MENUS = 0,
    TOP_STATE_MATCH = 1,
};

/// The game's own object for a top state, not yet initialised. Null when there is none.
std::unique_ptr<CGsState> createTopState(TopState state);
