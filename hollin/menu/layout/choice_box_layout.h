// The message boxes of the careers that offer a choice. A pointer is two frames.
#pragma once

/// "mylmain.pzx", and images of "mylLockerIcon.pzx".
namespace ShopChoiceArt {

enum Frame : int {
    FRAME_SHOP_POINTER = 32,
    FRAME_SHOP_GLOW = 50,
};

enum Image : int {
    IMAGE_MONEY_SHOP = 16,
    IMAGE_G_POINT_SHOP = 17,
    IMAGE_MONEY_SHOP_SELECTED = 40,
    IMAGE_G_POINT_SHOP_SELECTED = 41,
};

}  // namespace ShopChoiceArt

/// "raceMain.pzx".
namespace RetryArt {

enum Frame : int {
    FRAME_RETRY = 166,
};

enum Box : int {
    BOX_RETRY_PANEL = 0,
    BOX_POINTS_PANEL = 1,
    BOX_QUESTION_PAPER = 2,
    BOX_REWARD = 3,
    BOX_RETRY_BALANCE = 4,
    BOX_QUESTION = 5,
    BOX_FIRST_BUTTON = 6,
    BOX_RETRY_OPENING = 8,
};

}  // namespace RetryArt

/// "mylmain.pzx".
namespace SkillArt {

/// All but the first two are drawn from the corner of a skill's box.
enum Frame : int {
    FRAME_LEARN = 203,
    FRAME_EQUIP = 204,
    FRAME_FIRST_SKILL = 205,
    FRAME_SKILL_POINTER = 209,
    FRAME_EQUIPPED = 211,
    FRAME_LEARNED = 300,
    FRAME_LOCKED = 301,
};

enum Box : int {
    BOX_SKILL_PANEL = 0,
    BOX_SKILL_PAPER = 1,
    BOX_FIRST_SKILL = 2,
    BOX_SKILL_NAME = 6,
    BOX_POPULARITY = 7,
    BOX_POWER = 8,
    BOX_COST = 9,
    BOX_PROGRESS = 10,
    BOX_SKILL_BALANCE = 11,
};

/// The first four are the skills.
enum Touch : int {
    TOUCH_SKILL_BUTTON = 4,
};

}  // namespace SkillArt

/// "mylmain.pzx".
namespace UpgradeArt {

enum Frame : int {
    FRAME_UPGRADE_BUTTON = 21,
    FRAME_UPGRADE = 212,
    FRAME_ROW_ARROWS = 213,
    FRAME_ROW_POINTER = 218,
};

enum Box : int {
    BOX_UPGRADE_PANEL = 0,
    BOX_UPGRADE_PAPER = 1,
    BOX_FIRST_ROW = 2,
    BOX_PRICE = 6,
    BOX_UPGRADE_BALANCE = 7,
    BOX_UPGRADE_BUTTON = 8,
};

/// The first four are the rows.
enum Touch : int {
    TOUCH_FIRST_ARROW = 4,  ///< Each row has a left and a right one.
    TOUCH_UPGRADE_BUTTON = 12,
};

}  // namespace UpgradeArt
