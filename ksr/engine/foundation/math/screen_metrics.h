// How the logical screen, in which the game draws and is touched, lies on the shell's surface.
//
// The "view" is the largest centred rectangle of the logical screen's shape that fits the surface.
// "Expanded" is the whole surface, measured in logical units.
#pragma once

enum Language : int {
    LANG_EN = 0,
    LANG_RU = 1,
    LANG_DE = 2,
    LANG_FR = 3,
};

/// A `Language`, as the shell chose it. Any other number counts as English.
extern int LANGUAGE;

// In logical units.
extern float SCREEN_WIDTH;
extern float SCREEN_HEIGHT;
extern float PORTRAIT_SCREEN_WIDTH;  ///< The same in every orientation.
extern float PORTRAIT_SCREEN_HEIGHT;
extern float SCREEN_WIDTH_EXPANDED;
extern float SCREEN_HEIGHT_EXPANDED;
extern float SCREEN_OFFSET_X;  ///< How far the surface reaches beyond the screen on each side.
extern float SCREEN_OFFSET_Y;

// The scale at which a background of the screen's size fills the surface.
extern float SCREEN_BG_SCALE_X;
extern float SCREEN_BG_SCALE_Y;

// In surface pixels.
extern float REAL_SCREEN_WIDTH;
extern float REAL_SCREEN_HEIGHT;
extern float VIEW_SCREEN_WIDTH;
extern float VIEW_SCREEN_HEIGHT;
extern float VIEW_OFFSET_X;
extern float VIEW_OFFSET_Y;

extern bool IS_WVGA;  ///< The high-resolution art is in use.
extern bool IS_QVGA;  ///< The surface is so small that tiles must overlap.

/// Fits the logical screen to a surface of that many pixels. A surface without area is ignored.
void fitScreenToSurface(int width, int height, bool noHd);

// Between logical units and surface pixels. Positions (X, Y) take the view's offset, sizes do not.
float transformToRealX(float x);
float transformToRealY(float y);
float transformToRealW(float w);
float transformToRealH(float h);
float transformFromRealX(float x);
float transformFromRealY(float y);
float transformFromRealW(float w);
float transformFromRealH(float h);
