// "raceMain.pzx": the match information screen, and the match settings behind it.
#pragma once

namespace MatchInfoArt {

/// All but the layouts and the start mark are centred on their origin.
enum Frame : int {
    FRAME_MATCH_INFO = 7,
    FRAME_START_MARK = 8,
    FRAME_ITEM_START = 11,
    FRAME_ITEM_LINE_UP = 12,
    FRAME_ITEM_OPPONENT = 13,
    FRAME_ITEM_SETTINGS = 14,
    FRAME_MATCH_SETTINGS = 15,
    FRAME_ITEM_STRATEGY = 83,
    FRAME_FIRST_KITS = 84,  ///< This and the next four: add the setting's value.
    FRAME_FIRST_LENGTH = 88,
    FRAME_FIRST_DIFFICULTY = 92,
    FRAME_FIRST_TIE_BREAK = 95,
    FRAME_FIRST_PITCH = 98,
    FRAME_FIRST_STADIUM = 102,
    FRAME_SECOND_STADIUM = 103,
    FRAME_ITEM_MY_TEAM = 135,
    FRAME_ITEM_STRATEGY_VIEW = 136,
    FRAME_THIRD_STADIUM = 185,
};

/// Of both layouts. Each is a pair, the user's first.
enum TeamBox : int {
    BOX_SIDE_PANELS = 0,
    BOX_SIDE_KITS = 2,
    BOX_SIDE_FLAGS = 4,
    BOX_SIDE_NAMES = 6,
};

enum InfoBox : int {
    BOX_SUMMARY_PANEL = 8,
    BOX_SIDE_ACES = 9,
    BOX_CAROUSEL_PANEL = 11,
    BOX_STADIUM_NAME = 12,
    BOX_FIRST_SUMMARY = 13,  ///< Length, difficulty, tie-break rule and pitch.
    BOX_CURRENT_ITEM = 17,
    BOX_NEXT_ITEM = 18,
    BOX_PREVIOUS_ITEM = 19,
    BOX_STADIUM_PICTURE = 20,
    BOX_CAROUSEL_WINDOW = 21,
};

enum InfoTouch : int {
    TOUCH_CURRENT_ITEM = 0,
    TOUCH_PREVIOUS_ITEM = 1,
    TOUCH_NEXT_ITEM = 2,
};

enum SettingsBox : int {
    BOX_FIRST_OPTION = 8,  ///< By `MatchOption`.
    BOX_CONFIRM_OPTIONS = 14,
    BOX_OPTIONS_PANEL = 15,
};

}  // namespace MatchInfoArt
