// "mylmain.pzx": the message boxes that are only looked at.
#pragma once

namespace ResultArt {

enum Frame : int {
    FRAME_GUIDE = 0,
    FRAME_LEAGUE_TEAMS = 1,
    FRAME_TRAINING = 69,
    FRAME_EVENT = 70,
    FRAME_JUDGEMENT = 71,
    FRAME_GAIN = 76,
    FRAME_LOSS = 77,
    FRAME_NO_CHANGE = 145,
    FRAME_TEAM = 176,
    FRAME_TEAM_EVENT_TITLE = 177,
    FRAME_TEAM_JUDGEMENT_TITLE = 178,
    FRAME_ITEM = 194,
    FRAME_TEAM_TRAINING_TITLE = 199,
};

/// Row r of a result, counted from 0, has its value in box 2 r + 1 and its change in the next. The
/// boxes of the rows' arrows follow those of the last row.
enum Box : int {
    BOX_PANEL = 0,
    BOX_GUIDE_TEXT = 1,
    BOX_FIRST_TEAM = 1,
    BOX_FIRST_VALUE = 1,
    BOX_TEAM_TITLE = 13,
    // The two boxes after a caption panel are its lines.
    BOX_TRAINING_CAPTIONS = 16,
    BOX_EVENT_CAPTIONS = 13,
    BOX_JUDGEMENT_CAPTIONS = 7,
    BOX_TEAM_CAPTIONS = 14,
};

enum Touch : int {
    TOUCH_CLOSE = 0,
};

}  // namespace ResultArt
