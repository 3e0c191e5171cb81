// "box.pzx": the pictures and places of the online screens.
#pragma once

namespace NetworkArt {

enum Frame : int {
    FRAME_SEND_POINTER = 5,  ///< The message boxes' pointer, two frames shown in turn.
    FRAME_NUMBER_EDITING = 35,
    FRAME_NUMBER_ROW_MARK = 36,  ///< Two, shown in turn; and the next pair.
    FRAME_AMOUNT_ROW_MARK = 38,
    FRAME_GIFT = 40,
    FRAME_RANKING_PAGE = 41,  ///< One for each page of a kind.
    FRAME_KIND_ICON = 44,     ///< One for each ranking kind; and the next.
    FRAME_SCORES = 47,
    FRAME_KIND_LABEL = 52,
};

enum GiftBox : int {
    BOX_GIFT_PANEL = 0,
    BOX_GIFT_INTRO = 1,
    BOX_BALANCE = 2,
    BOX_AMOUNT_ROW = 3,  ///< The three rows in their order; the marks go at their corners.
    BOX_NUMBER_ROW = 4,
    BOX_SEND_ROW = 5,
    BOX_AMOUNT_VALUE = 6,
    BOX_NUMBER_TEXT = 7,
};

enum GiftTouch : int {
    TOUCH_AMOUNT_ROW = 0,
    TOUCH_NUMBER_ROW = 1,
    TOUCH_SEND_ROW = 2,
    TOUCH_AMOUNT_LESS = 3,
    TOUCH_AMOUNT_MORE = 4,
};

enum ScoresBox : int {
    BOX_SCORES_PANEL = 0,
    BOX_FIRST_SCORE_ICON = 1,  ///< One for each kind, as are the next two.
    BOX_FIRST_SCORE_LABEL = 4,
    BOX_FIRST_SCORE_VALUE = 7,
    BOX_SCORES_HINT = 10,
};

enum ScoresTouch : int {
    TOUCH_SCORES = 0,
};

/// The rows of a ranking page: those at the top, then the user's own.
enum PageBox : int {
    BOX_PAGE_PANEL = 0,
    BOX_PAGE_ICON = 1,
    BOX_PAGE_LABEL = 2,
    BOX_FIRST_ROW_RANK = 3,  ///< Eight, as are the next two.
    BOX_FIRST_ROW_NAME = 11,
    BOX_FIRST_ROW_SCORE = 19,
    BOX_OWN_RANK = 27,
    BOX_OWN_NAME = 28,
    BOX_OWN_SCORE = 29,
};

enum PageTouch : int {
    TOUCH_PREVIOUS_PAGE = 0,
    TOUCH_NEXT_PAGE = 1,
};

inline constexpr int kPageRows = 8;

}  // namespace NetworkArt
