// The letters and digits that the menus draw as pictures. A set is ten in a row, from 0.
#pragma once

/// "raceFont.pzx". A small letter or digit is both an image, and a frame centred on its origin.
namespace FontArt {

enum Glyph : int {
    LETTER_A = 0,
    DIGITS_DARK = 26,
    DIGITS_WHITE = 36,
    DIGITS_RED = 46,
    DIGITS_GOLD = 56,
    DIGITS_SKY = 66,
    DIGITS_GREEN = 76,
    DIGITS_LARGE = 86,  ///< Images only, 12 pixels wide.
    DIGITS_YEAR = 96,   ///< Frames only, with the origin at the corner; so is the word.
    FRAME_YEAR_WORD = 106,
    DIGITS_ORANGE = 107,
};

}  // namespace FontArt

/// What `CScCommonUI`'s helpers draw from "raceMain.pzx".
namespace FigureArt {

enum Frame : int {
    FRAME_BAR_COLUMN = 48,
    FRAME_FORMATION_DASH = 55,
    DIGITS_FORMATION = 56,
    FRAME_TEAM_PANEL = 147,  ///< Has the boxes of `MyCountryDraw`.
};

}  // namespace FigureArt

/// Of `DrawNumber` and `DrawImgNumberCenter`.
enum NumberStyle : int {
    NUMBER_STYLE_DARK = 0,
    NUMBER_STYLE_WHITE = 1,
    NUMBER_STYLE_FORMATION = 2,
    NUMBER_STYLE_RED = 3,
    NUMBER_STYLE_GREEN = 4,
    NUMBER_STYLE_LARGE = 5,  ///< `DrawNumber` only: always two digits, from the corner.
};

/// Of `DrawNumberPerfectCenter`.
enum DigitSet : int {
    DIGIT_SET_SKY = 0,
    DIGIT_SET_GOLD = 1,
    DIGIT_SET_RED = 2,
    DIGIT_SET_GREEN = 3,
    DIGIT_SET_WHITE = 4,
    DIGIT_SET_DARK = 5,
    DIGIT_SET_ORANGE = 6,
    DIGIT_SET_LARGE = 7,
};
