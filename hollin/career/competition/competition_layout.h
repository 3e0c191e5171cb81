// The frames and boxes of the competitions' screens.
#pragma once

/// "mylmain.pzx". A heading, a label or a line has its origin at the centre of its box.
namespace CompetitionArt {

enum Frame : int {
    // The bracket's lit lines, from a slot onwards: the upper and the lower one of each round.
    FRAME_LEFT_LINES = 4,
    FRAME_RIGHT_SEMI_FINAL_LINES = 13,
    FRAME_RIGHT_LINES = 15,
    FRAME_TABLE = 80,
    FRAME_GROUP_TABLE = 81,
    FRAME_FRIENDLY = 85,
    FRAME_HEADING_WINS = 90,
    FRAME_HEADING_DRAWS = 91,
    FRAME_HEADING_LOSSES = 92,
    FRAME_HEADING_POSITION = 93,
    FRAME_HEADING_TEAM = 94,
    FRAME_HEADING_POINTS = 95,
    FRAME_LADDER = 104,
    FRAME_BRACKET = 105,
    FRAME_BRACKET_COLUMNS = 106,
    FRAME_GROUP_1 = 108,  ///< To group 5.
    FRAME_HEADING_GOALS_AGAINST = 116,
    FRAME_HEADING_GOALS_FOR = 117,
    FRAME_GROUP_6 = 126,
    FRAME_LEFT_CONNECTORS = 148,  ///< Unlit, from the upper slot of a tie; one for each round.
    FRAME_RIGHT_CONNECTORS = 152,
    FRAME_FINALIST_STANDS = 156,
    FRAME_CAREER_CALENDAR = 600,
    FRAME_CUP_CALENDAR = 601,
    FRAME_SLOT = 602,
    FRAME_USER_SLOT = 603,
    FRAME_THIRD_PLACE_MATCH = 604,
};

/// Of both tables. The rows follow the first at `kRowStep`.
enum TableBox : int {
    TABLE_PANEL = 0,
    TABLE_POSITION = 1,
    TABLE_TEAM = 2,
    TABLE_FIGURES = 3,  ///< Three.
    TABLE_FIRST_ROW = 6,
    TABLE_YEAR = 7,  ///< These three are the calendar's, on every screen.
    TABLE_MATCHDAY = 8,
    TABLE_MATCHDAYS = 9,
    TABLE_GROUP = 10,
};

enum TableTouch : int {
    TOUCH_LEFT = 0,
    TOUCH_RIGHT = 1,
    TOUCH_UP = 2,  ///< In a group's table, the previous and the next group.
    TOUCH_DOWN = 3,
};

inline constexpr int kRowStep = 17;

/// For the user's team, and the same again for the opponent.
enum FriendlyBox : int {
    FRIENDLY_PANEL = 0,
    FRIENDLY_CREST = 1,
    FRIENDLY_CODE = 2,
    FRIENDLY_KIT = 3,
    FRIENDLY_BARS = 4,
    FRIENDLY_BOXES = 8,
};

enum LadderBox : int {
    LADDER_CRESTS = 0,  ///< The four places, then the three winners.
    LADDER_CODES = 7,
    LADDER_LINES = 14,
    LADDER_PANEL = 27,
};

enum BracketBox : int {
    BRACKET_LAST_16 = 0,
    BRACKET_QUARTER_FINALS = 16,
    BRACKET_SEMI_FINALS = 24,
    BRACKET_FINAL = 28,
    BRACKET_CHAMPION = 30,
    BRACKET_THIRD_PLACE = 31,
};

enum ColumnsBox : int {
    COLUMNS_FIRST = 0,
    COLUMNS_VIEW = 5,
    COLUMNS_SLOT_FLAG = 6,  ///< From the centre of a slot.
    COLUMNS_SLOT_CODE = 7,
};

}  // namespace CompetitionArt

/// "raceMain.pzx". The origin of a cell is its corner.
namespace FixtureArt {

enum Frame : int {
    FRAME_FIXTURES = 148,
    FRAME_PLAYED_CELL = 149,
    FRAME_FUTURE_CELL = 150,
    FRAME_CURRENT_CELL = 151,
};

enum Box : int {
    FIXTURE_CELL = 0,
    FIXTURE_NUMBER = 1,
    FIXTURE_CODE = 2,
};

}  // namespace FixtureArt
