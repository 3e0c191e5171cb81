#pragma once

#include <string>

#include "hollin/platform/runtime/geometry.h"

/// A help page or a notice beside its scroll bar. Positions are relative to the menu centre.
struct HelpLayout {
    /// Moves the text and the thumb to one of the `stepCount` positions.
    void scrollTo(int position) {
        textY = textTop - lineStep * position;
        if (stepCount > 1) {
            thumb.y = static_cast<int16_t>(thumbStart.y + position * travel / (stepCount - 1));
        }
    }

    std::string text;
    int lineStep = 0;
    int stepCount = 1;
    int textX = 0;
    int textY = 0;
    int textTop = 0;
    TGXRECT thumb;
    TGXRECT thumbStart;
    int travel = 0;  ///< Of the thumb, from the first position to the last.
};
