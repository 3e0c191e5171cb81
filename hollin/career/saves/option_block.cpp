/*
 * Keeps the list of retired players and the flags that league titles unlock.
 */
#include "hollin/career/saves/option_block.h"

#include "hollin/career/saves/required_table.h"
#include "hollin/career/saves/save_manager.h"

// Slots have to be filled without gaps, since a used slot behind a free one is not counted.
int GameOption::legendCount() const {
    const auto isFree = [](const LegendSlot& slot) { return slot.used == 0; };
    return static_cast<int>(std::find_if(legends.begin(), legends.end(), isFree) - legends.begin());
}

void GameOption::RegisterLegend(const LegendSlot& legend) {
    if (hasFreeLegendSlot()) {
        LegendSlot& slot = legends[legendCount()];
        slot = legend;
        // Set after the copy, which would otherwise bring in the caller's own flag.
        slot.used = 1;
    }
    CScSaveMgr::instance().SetLegend(&requiredTable(RES_XLS_PLAYER));
}

void GameOption::unlockLeagueTitle(int year) {
    // Years 1, 5, 9 and 13 all set the first-year flag.
    switch (year % 4) {
        case 1:
            unlocks[UNLOCK_TITLE_IN_FIRST_YEAR] = 1;
            break;
        case 3:
            unlocks[UNLOCK_TITLE_IN_THIRD_YEAR] = 1;
            break;
        case 0:
            unlocks[UNLOCK_TITLE_IN_FOURTH_YEAR] = 1;
            break;
        default:  // The second year has no league.
            break;
    }
}
