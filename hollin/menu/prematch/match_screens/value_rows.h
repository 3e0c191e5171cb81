// A column of values that left and right change, above a confirm button. The match settings and
// the strategy screen are made of it, and its cursor is the main grid of `CScCommonUI`.
#pragma once

#include "hollin/menu/ui/menu_content.h"

void mountValueRows(int rows);

/// What a key asks of the screen. Moving the cursor is done by then.
struct ValueRowAction {
    int row = 0;
    int step = 0;  ///< By which that row's value is to change: -1, 0 or 1.
    bool confirmed = false;
};

ValueRowAction keyValueRows(int key);

/// The arrows, the button and the focus, and their touch areas.
void drawValueRows(const MenuLayout& layout, int firstValueBox, int confirmBox, int cursor);
