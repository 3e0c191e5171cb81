// The pictures and places of my league's screens. Frames are of "mylmain.pzx", unless said
// otherwise. A cursor is two frames, and has its origin at the corner of what it surrounds.
#pragma once

namespace MyLeagueArt {

enum Frame : int {
    FRAME_TOP_BUTTONS = 450,  ///< Box i is top button i.
    FRAME_SUB_BUTTONS = 451,
    FRAME_SUB_ARROWS = 452,  ///< Two, which blink.
    FRAME_ITEM_CURSOR = 454,
    FRAME_SKILL_CURSOR = 456,
    FRAME_ROW_CURSOR = 458,
    FRAME_MARK_OWNED = 460,  ///< The marks go at the corner of an item's cell.
    FRAME_MARK_WORN = 461,
    FRAME_MARK_LOCKED = 462,
    FRAME_CHART = 463,  ///< Centred on its origin.
    FRAME_JUDGEMENT = 464,
    FRAME_JUDGEMENT_LABELS = 465,
    FRAME_WIN = 466,
    FRAME_LOSS = 467,
    FRAME_DRAW = 468,
    FRAME_CREATION = 470,
    FRAME_CREATION_ROW = 471,  ///< One for each row, from the row's corner.
    FRAME_NAME_FIELD = 477,
    FRAME_POSITIONS = 478,
    FRAME_POSITION_BADGE = 480,  ///< One for each position.
    FRAME_CARD = 486,
    FRAME_BELONGINGS = 487,
    FRAME_WEAR_SHOP = 490,
    FRAME_WEAR_TAB = 491,  ///< All the tabs, with that kind's in front.
    FRAME_GRID_SHOP = 495,
    FRAME_PERMANENT_SHOP_WORDS = 496,
    FRAME_CONSUMABLE_SHOP_WORDS = 497,
    FRAME_RECORDS = 500,
    FRAME_PAGE_ARROWS = 501,
    FRAME_PLAYER_RECORD_WORDS = 502,
    FRAME_TEAM_RECORD_WORDS = 503,
    FRAME_PLAYER_HEADING = 510,  ///< One for each column, centred.
    FRAME_NICKNAME_HEADING = 518,
    FRAME_TEAM_HEADING = 520,
};

/// Of every frame that lays out a whole screen.
enum ScreenBox : int {
    BOX_PANEL = 0,
    BOX_SECOND_PANEL = 1,
    BOX_PORTRAIT = 2,  ///< His feet are at its centre.
    BOX_CHART = 3,
};

/// Of `FRAME_CHART`.
enum ChartBox : int {
    CHART_AREA = 0,
    CHART_FIRST_FIGURE = 1,
};

/// Of `FRAME_SUB_BUTTONS`.
enum SubButtonBox : int {
    SUB_TITLE = 0,
    SUB_FIRST_BUTTON = 1,
};

/// Touch boxes of `FRAME_SUB_BUTTONS`, `FRAME_WEAR_SHOP` and `FRAME_RECORDS`.
enum ArrowTouch : int {
    TOUCH_LEFT = 0,
    TOUCH_RIGHT = 1,
    TOUCH_UP = 2,
    TOUCH_DOWN = 3,
    TOUCH_PREVIOUS_KIND = 2,
    TOUCH_NEXT_KIND = 3,
};

enum JudgementBox : int {
    JUDGEMENT_PANEL = 0,
    JUDGEMENT_MARK = 1,
    JUDGEMENT_FIRST_FIGURE = 2,
    JUDGEMENT_COMMENT = 6,
    JUDGEMENT_MANAGER = 7,  ///< Where the people of "mylEventChar.pzx" have their origin.
};

/// Of `FRAME_CREATION` and `FRAME_POSITIONS`. Touch box i is row or cell i.
enum CreationBox : int {
    CREATION_FIRST_ROW = 4,
    CREATION_FIRST_VALUE = 10,
    TOUCH_FIRST_ROW_ARROW = 6,  ///< Left and right of each row that has a choice.
};

/// Frames of "mylTranning.pzx", which is loaded with the creation screen.
enum CreationIcon : int {
    ICON_NAME = 1,
    ICON_FACE = 2,
    ICON_TYPE = 3,
    ICON_CONFIRM = 5,
    ICON_HAIR = 14,
    ICON_SKIN = 15,
};

enum CardBox : int {
    CARD_BADGE = 4,
    CARD_NAME = 5,
    CARD_FIRST_LOOK = 6,
    CARD_FIRST_WEAR = 10,
};

/// Ten items and twelve skills, in the order of the player's slots.
enum BelongingsBox : int {
    BELONGINGS_FIRST_SLOT = 2,
};

enum ShopBox : int {
    SHOP_NAME = 4,
    SHOP_DESCRIPTION = 5,
    SHOP_PRICE = 6,
    SHOP_POPULARITY = 7,
    SHOP_BALANCE = 8,
    SHOP_FIRST_CELL = 9,
    SHOP_FIRST_CELL_NAME = 14,  ///< This and the next only in the equipment shop.
    SHOP_FIRST_CELL_PRICE = 19,
};

/// The cells are those of the heading; the rows follow below it.
enum RecordsBox : int {
    RECORDS_HEADING = 1,
    RECORDS_YEAR = 2,
    RECORDS_TITLE = 3,
    RECORDS_FIRST_VALUE = 4,
};

/// Images of "mylLockerIcon.pzx". The sub-buttons' follow the top buttons' in both sets.
enum ButtonImage : int {
    IMAGE_TOP_BUTTON = 0,
    IMAGE_UNDER_CURSOR = 24,  ///< To add to a button's image.
    IMAGE_SUPER_SHOT = 48,
    IMAGE_SUPER_SHOT_UNDER_CURSOR = 49,
    IMAGE_TOP_BUTTON_DISABLED = 50,
    IMAGE_FIRST_SUB_BUTTON = 60,  ///< Those of each top button in turn, but the super-shot's.
};

/// Animations of "mylTranning.pzx".
enum Training : int {
    TRAINING_SPRINT = 0,
    TRAINING_HAUL = 1,
    TRAINING_SHOT = 2,
    TRAINING_JUGGLE = 3,
    // The season's team trainings.
    TRAINING_TEAM_PASSING = 9,
    TRAINING_TEAM_RUN = 10,
    TRAINING_TEAM_DRILL = 11,
    TRAINING_SUPER_SHOT = 12,
};

}  // namespace MyLeagueArt
