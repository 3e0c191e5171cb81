// The grid of an area's flags, as both screens that choose teams draw it.
#pragma once

#include "hollin/menu/ui/menu_content.h"

/// The pre-match team selection draws everything this far above its boxes.
inline constexpr int kTeamSelectRise = 10;
/// In which the rating bars of a newly selected team grow.
inline constexpr int kBarGrowthFrames = 5;

/// `first` moved from the grid's first flag to another.
TGXRECT flagCell(TGXRECT first, int position);

/// Also draws the area's name, and makes the flags and the layout's two arrows the touch areas.
void drawFlagGrid(const MenuLayout& layout, int area, TGXRECT (*cellOf)(int position),
                  TGXRECT nameBox);
/// Pulses through three frames.
void drawFlagCursor(TGXRECT cell, int firstFrame);
