// The shape of the main menu's list of modes, for its input and its drawing alike.
#pragma once

#include "hollin/menu/layout/main_layout.h"
#include "hollin/menu/state/menu_ring.h"

/// The entries of each main-menu item's list. Only the modes have one.
inline constexpr int MainCntTable[MAIN_ITEM_COUNT] = {6};

struct ModeNeighbour {
    int offset = 0;  ///< From the highlighted entry, downwards.
    MainArt::MainMenuTouch touch = MainArt::TOUCH_MODE_FIRST_BELOW;
};

/// The entries that show round the highlighted one, in the order of their touch items.
inline constexpr ModeNeighbour kModeNeighbours[] = {
    {1, MainArt::TOUCH_MODE_FIRST_BELOW},  {-1, MainArt::TOUCH_MODE_FIRST_ABOVE},
    {2, MainArt::TOUCH_MODE_SECOND_BELOW}, {-2, MainArt::TOUCH_MODE_SECOND_ABOVE},
    {3, MainArt::TOUCH_MODE_THIRD_BELOW},
};
