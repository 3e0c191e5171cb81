// The message boxes that the online screens and the name editing open.
#pragma once

/// "Main_SubMenu.pzx". The help pages share the notice's boxes.
namespace NoticeArt {

enum Frame : int {
    FRAME_NOTICE = 20,
    FRAME_SCROLL_BAR = 65,
    FRAME_ONE_TAB = 66,
    FRAME_TWO_TABS = 67,  ///< This and the next have a frame for each tab in front.
    FRAME_THREE_TABS = 57,
};

enum Box : int {
    BOX_NOTICE_PANEL = 0,
    BOX_PAPER = 1,
    BOX_TEXT = 3,
    BOX_SCROLL_BAR = 4,
};

enum Touch : int {
    TOUCH_UP = 0,
    TOUCH_DOWN = 1,
    TOUCH_LEFT = 2,
    TOUCH_RIGHT = 3,
};

}  // namespace NoticeArt

/// "Main_SubMenu.pzx".
namespace EntryArt {

enum Frame : int {
    FRAME_RANKING_ID = 48,
    FRAME_GROUP = 55,
    FRAME_EDIT_HINT = 60,
    FRAME_FIELD_POINTER = 61,
    FRAME_PLAYER_NAME = 69,
};

enum Box : int {
    BOX_CONFIRM = 0,
    BOX_FIELD_TEXT = 2,
    BOX_NAME_PROMPT = 0,
};

enum Touch : int {
    TOUCH_FIELD = 0,
    TOUCH_CONFIRM = 1,
};

}  // namespace EntryArt

/// "Loading.pzx".
namespace WaitArt {

enum Frame : int {
    FRAME_WAIT = 4,
    FRAME_FIRST_BEAT = 5,  ///< Of three.
};

enum Box : int {
    BOX_WAIT_PANEL = 0,
    BOX_WAIT_PAPER = 1,
    BOX_WAIT_TEXT = 2,
};

}  // namespace WaitArt
