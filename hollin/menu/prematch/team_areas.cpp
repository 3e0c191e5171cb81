#include "hollin/menu/prematch/team_areas.h"

#include <algorithm>

#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/maths/game_maths.h"
#include "hollin/platform/mc/key_codes.h"

namespace {

/// Going up from the first row starts here, and finds the last row that has the column.
constexpr int kRowBelowAll = 2;

/// The cell, or the nearest above it that holds a team.
TeamCursor atOrAbove(int area, int row, int column) {
    while (row * kFlagsPerRow + column >= AreaTeamSize[area]) {
        --row;
    }
    return {area, row * kFlagsPerRow + column};
}

/// From the first column of the next area.
TeamCursor enteredFromTheRight(int area, int row) {
    const int size = AreaTeamSize[area];
    return {area, (row == 0 ? std::min(size, kFlagsPerRow) : size) - 1};
}

/// A shorter row takes the cursor to its last team; with no row below, it wraps to the top.
TeamCursor below(int area, int row, int column) {
    const int rowStart = (row + 1) * kFlagsPerRow;
    const int last = AreaTeamSize[area] - 1;
    return {area, rowStart <= last ? std::min(rowStart + column, last) : column};
}

}  // namespace

TeamCursor TeamCursor::remembered() {
    const GameOption& option = CScSaveMgr::instance().m_option;
    const int area = std::clamp<int>(option.teamSelectArea, 0, kAreaCount - 1);
    return {area, std::clamp<int>(option.teamSelectPosition, 0, AreaTeamSize[area] - 1)};
}

void TeamCursor::remember() const {
    GameOption& option = CScSaveMgr::instance().m_option;
    option.teamSelectArea = area;
    option.teamSelectPosition = position;
}

TeamCursor TeamCursor::moved(int key, AreaRange areas) const {
    const int previous = areas.first + Mod(area - areas.first - 1, areas.count);
    const int next = areas.first + Mod(area - areas.first + 1, areas.count);
    const int lastColumn = std::min(AreaTeamSize[area], kFlagsPerRow) - 1;
    const int row = position / kFlagsPerRow;
    const int column = position % kFlagsPerRow;
    switch (key) {
        case MC_KEY_RIGHT:
            return column == lastColumn ? atOrAbove(next, row, 0)
                                        : atOrAbove(area, row, column + 1);
        case MC_KEY_LEFT:
            return column == 0 ? enteredFromTheRight(previous, row)
                               : TeamCursor{area, position - 1};
        case MC_KEY_DOWN:
            return below(area, row, column);
        case MC_KEY_UP:
            return atOrAbove(area, row == 0 ? kRowBelowAll : row - 1, column);
        case kPreviousAreaKey:
            return areas.count > 1 ? TeamCursor{previous, 0} : *this;
        case kNextAreaKey:
            return areas.count > 1 ? TeamCursor{next, 0} : *this;
        default:
            return *this;
    }
}
