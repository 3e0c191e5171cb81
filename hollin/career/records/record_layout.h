// "mylmain.pzx": the careers' tables of records.
#pragma once

namespace RecordArt {

enum Frame : int {
    FRAME_RECORDS = 78,
    FRAME_ROW_STRIPE = 82,
    // The headings of figures are centred on their origins, as the competitions' are.
    FRAME_HEADING_ASSISTS = 88,
    FRAME_HEADING_GOALS = 98,
    FRAME_HEADING_YELLOW_CARDS = 102,
    FRAME_HEADING_RED_CARDS = 103,
    FRAME_HEADING_WIN_RATE = 131,
    // The others have their origin at the corner.
    FRAME_HEADING_COMPETITION = 89,
    FRAME_PLAYER_RECORDS_TITLE = 129,
    FRAME_TEAM_RECORDS_TITLE = 130,
    FRAME_HEADING_YEAR = 179,
    FRAME_FIRST_POSITION_BADGE = 181,  ///< By `PlayerLine`.
    FRAME_HEADING_NAME = 186,
};

enum Box : int {
    RECORD_PANEL = 0,
    RECORD_SCROLL_TRACK = 1,
    // The cells of the first row.
    RECORD_LEAD = 2,
    RECORD_LABEL = 3,
    RECORD_FIGURES = 4,  ///< Three, as are their headings.
    RECORD_LEAD_HEADING = 7,
    RECORD_LABEL_HEADING = 8,
    RECORD_FIGURE_HEADINGS = 9,
    RECORD_TITLE = 12,
};

enum Touch : int {
    RECORD_TOUCH_LEFT = 0,
    RECORD_TOUCH_RIGHT = 1,
    RECORD_TOUCH_UP = 2,
    RECORD_TOUCH_DOWN = 3,
};

}  // namespace RecordArt
