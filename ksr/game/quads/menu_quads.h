// The quads of the menus' pictures, in the order of their descriptions. The sample art is cut by
// the same names. Each count also covers the quads that nothing draws.
#pragma once

/// "menu_button_default.png", "menu_button_short.png" and "menu_button_vantle.png".
enum MenuButtonQuad : int {
    QUAD_MENU_BUTTON_UP = 0,
    QUAD_MENU_BUTTON_DOWN = 1,
    MENU_BUTTON_QUAD_COUNT = 2,
};

/// "menu_bgr.jpeg".
enum MenuBackgroundQuad : int {
    QUAD_MENU_BGR_PLAIN = 0,
    QUAD_MENU_BGR_LOWER = 1,  ///< Laid over the bottom of the plain one, under the logo.
    MENU_BGR_QUAD_COUNT = 2,
};

/// "menu_popup.png". Content is centred on the offsets of the markers.
enum MenuPopupQuad : int {
    QUAD_POPUP_FRAME = 0,
    QUAD_POPUP_TOP_TEXT_MARKER = 1,
    QUAD_POPUP_MIDDLE_TEXT_MARKER = 2,
    QUAD_POPUP_BOTTOM_TEXT_MARKER = 3,
    QUAD_POPUP_BUTTON_MARKER = 4,
    QUAD_POPUP_STARS_MARKER = 5,
    MENU_POPUP_QUAD_COUNT = 6,
};

/// "menu_logo.png". The candies and the marker are placed by their offsets from the title's.
enum MenuLogoQuad : int {
    QUAD_LOGO_TITLE = 0,
    QUAD_LOGO_CANDY_FIRST = 1,  ///< One for each candy skin.
    QUAD_LOGO_CANDY_LAST = 3,
    QUAD_LOGO_GLOW_MARKER = 4,  ///< The centre of the glow around the candy.
    QUAD_LOGO_MAKER = 5,        ///< Heads the about text.
    MENU_LOGO_QUAD_COUNT = 7,
};

/// "menu_level_selection.png". The two tiles are cut from a picture of one tile's size. The stars
/// are drawn from that picture's corner without their offsets, so their quads must include it.
enum LevelSelectionQuad : int {
    QUAD_LEVEL_LOCKED = 0,
    QUAD_LEVEL_OPEN = 1,
    QUAD_LEVEL_STARS_FIRST = 2,  ///< No star; then one, two and three.
    QUAD_LEVEL_STARS_LAST = 5,
    LEVEL_SELECTION_QUAD_COUNT = 6,
};

/// "menu_pack_selection.png". All but the star are cut from a picture of one box's size.
enum PackSelectionQuad : int {
    QUAD_PACK_CREATURE = 0,  ///< Stands still on the screen while its box moves past.
    QUAD_PACK_LOCK = 1,
    QUAD_PACK_STAR = 2,
    QUAD_PACK_WINDOW_BACK = 3,  ///< Seen through a box's window, behind the creature.
    /// The left half of each box, which is mirrored for the right half.
    QUAD_PACK_BOX_FIRST = 4,
    QUAD_PACK_BOX_LAST = 13,  ///< The element after the ninth box, which holds no levels.
    PACK_SELECTION_QUAD_COUNT = 22,
};

/// "menu_extra_buttons.png": a strip along the bottom of the screen.
enum ExtraButtonsQuad : int {
    QUAD_EXTRA_BACK_UP = 0,
    QUAD_EXTRA_BACK_DOWN = 1,
    QUAD_EXTRA_SOCIAL_NETWORK = 2,
    QUAD_EXTRA_MICROBLOG = 3,
    EXTRA_BUTTONS_QUAD_COUNT = 6,
};

/// "menu_extra_buttons_en.png" and its translations, cut from the same strip.
enum ExtraCaptionQuad : int {
    QUAD_EXTRA_CAPTION = 0,
    EXTRA_CAPTION_QUAD_COUNT = 1,
};

/// "candy_select_fx_demo.png".
enum CandyDemoQuad : int {
    QUAD_CANDY_DEMO_GLOW = 0,
    QUAD_CANDY_DEMO_HAND = 1,  ///< The fingertip is its top-left corner.
    CANDY_DEMO_QUAD_COUNT = 2,
};
