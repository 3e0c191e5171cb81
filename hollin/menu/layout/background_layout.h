// "Background.pzx": what lies behind, above and below every screen.
#pragma once

namespace BackgroundArt {

enum Frame : int {
    FRAME_TILE = 0,
    FRAME_CORNER_ORNAMENT = 1,
    FRAME_BOTTOM_ORNAMENT = 2,
    FRAME_TITLE_BAR = 3,
    FRAME_KEY_BAR_TILE = 4,
};

/// Drawn from the screen's corner.
enum Title : int {
    TITLE_TEAM_SELECT = 9,
    TITLE_ACE_SELECT = 10,
    TITLE_MATCH_INFO = 11,
    TITLE_MATCH_SETTINGS = 12,
    TITLE_OPPONENT = 13,
    TITLE_STRATEGY = 14,
    TITLE_LINE_UP = 15,
    TITLE_MY_TEAM = 16,
    TITLE_MY_LEAGUE = 17,
    TITLE_COMPETITION = 23,
    TITLE_MENU = 25,
    TITLE_SEASON = 28,
    TITLE_CUP = 29,
    TITLE_MISSIONS = 34,
    TITLE_EDIT_NAMES = 35,
};

/// The origin is the middle of the label, five pixels above the screen's bottom.
enum SoftKey : int {
    KEY_BACK = 5,
    KEY_SELECT = 7,
    KEY_STANDINGS = 30,
    KEY_FIXTURES = 31,
    KEY_PREVIOUS_PAGE = 32,
    KEY_NEXT_PAGE = 33,
    KEY_SUPER_SHOTS = 36,
    KEY_RESET_NAMES = 37,
};

}  // namespace BackgroundArt
