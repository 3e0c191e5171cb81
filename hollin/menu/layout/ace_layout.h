// The choice of an ace.
#pragma once

namespace AceArt {

/// "raceMain.pzx".
enum Frame : int {
    FRAME_ACE_SELECT = 4,
    FRAME_ACE_CURSOR = 5,  ///< Of two, centred on their origin.
};

/// "raceAce.pzx": add the ace's number. They are centred on their origin.
enum AceFrame : int {
    FRAME_FIRST_PORTRAIT = 0,
    FRAME_FIRST_TILE = 8,
};

enum Box : int {
    BOX_ACE_PANEL = 0,
    BOX_PORTRAIT = 1,
    BOX_ACE_NAME = 2,
    BOX_FIRST_ACE_ABILITY = 3,  ///< Of four.
    BOX_FIRST_TILE = 7,
    BOX_ACE_CHART = 8,
    BOX_DESCRIPTION = 10,
    BOX_ACE_TITLE = 11,
    BOX_TILES_PANEL = 12,
    BOX_DESCRIPTION_PAPER = 13,
};

}  // namespace AceArt
