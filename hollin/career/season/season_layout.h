// The pictures and places of the season's own screens. Frames are of "mylmain.pzx" unless said
// otherwise; a layout frame is drawn at the menu centre, and its boxes place what goes on it.
#pragma once

namespace SeasonArt {

enum Frame : int {
    FRAME_SCROLL_ARROWS = 27,  ///< Up and down, centred on their origins as two boxes.
    FRAME_ITEM_CURSOR = 32,    ///< Two, drawn at a cell's corner.
    FRAME_TEAM_INFO = 136,     ///< The team's card.
    FRAME_LEGENDS = 139,
    FRAME_SCENE_GAUGE = 146,  ///< Below the scene of an action.
    FRAME_SCENE_GAUGE_STEP = 147,
    FRAME_LOCKER_BUTTONS = 158,  ///< Box i is main button i.
    FRAME_LEGEND_CURSOR = 187,   ///< Two, drawn at a line's corner.
    FRAME_SUB_BUTTONS = 192,     ///< Box i is the window's sub-button i.
    FRAME_ITEM_GRID = 202,       ///< The team's items, below the card.
    FRAME_JUDGEMENT = 222,
    FRAME_WIN_MARK = 223,
    FRAME_LOSS_MARK = 224,
    FRAME_DRAW_MARK = 225,
};

/// Frames of "mylLockerIcon.pzx", each centred on its origin.
enum LockerIcon : int {
    ICON_MAIN_BUTTON = 0,           ///< By main button.
    ICON_MAIN_BUTTON_DISABLED = 6,  ///< By main button; training and activities have one.
    ICON_TEAM_SUB = 12,             ///< Four, then the same four chosen.
    ICON_TRAINING_SUB = 20,
    ICON_ACTIVITY_SUB = 28,  ///< Five, then the same five chosen.
};

/// Of `FRAME_LOCKER_BUTTONS`, after the six buttons.
enum LockerBox : int {
    LOCKER_WINDOW = 6,  ///< What the sliding sub-list shows through.
};

/// Of `FRAME_SUB_BUTTONS`; the touch boxes are the four buttons.
enum SubListBox : int {
    SUB_FIRST_BUTTON = 0,
    SUB_ARROW_UP = 4,  ///< Where the scroll arrows go; they give left and right.
    SUB_ARROW_DOWN = 5,
};

enum JudgementBox : int {
    JUDGE_FIRST_FIGURE = 0,  ///< Own goals, goals against, shots, fouls, possession.
    JUDGE_MARK = 6,
};

enum TeamInfoBox : int {
    INFO_PANEL = 0,
    INFO_NAME = 1,
    INFO_FORMATION = 2,
    INFO_FIRST_BAR = 3,  ///< Four.
    INFO_FLAG = 7,
    INFO_KIT = 8,
};

enum ItemGridBox : int {
    GRID_PANEL = 0,
    GRID_FIRST_CELL = 1,
};

/// Steps between the cells of the item grid.
enum ItemGridStep : int {
    GRID_STEP_X = 55,
    GRID_STEP_Y = 46,
};

enum LegendBox : int {
    LEGEND_LIST_PANEL = 0,
    LEGEND_CHART_PANEL = 1,
    LEGEND_TEXT_PANEL = 2,
    LEGEND_PRICE_PANEL = 3,
    LEGEND_POSITION = 4,  ///< Of the first line, as are the next two.
    LEGEND_NAME = 5,
    LEGEND_FIRST_VALUE = 6,  ///< Kicking, speed, technique, stamina.
    LEGEND_CHART = 10,
    LEGEND_TEXT = 11,
    LEGEND_SECOND_TEXT = 12,
    LEGEND_PRICE = 13,
    LEGEND_BALANCE = 14,
    LEGEND_CURSOR = 15,
};

enum LegendTouch : int {
    LEGEND_TOUCH_FIRST_LINE = 0,
    LEGEND_TOUCH_DOWN = 10,
    LEGEND_TOUCH_UP = 11,
};

/// Lines of the legend list are this far apart, below their box's height.
inline constexpr int kLegendLineGap = 3;

}  // namespace SeasonArt
