#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "hollin/gamesys/draw/color.h"
#include "hollin/gamesys/input/keys.h"
#include "hollin/gamesys/singleton.h"
#include "hollin/gamesys/text/markup_text.h"
#include "hollin/menu/layout/box_layout.h"
#include "hollin/menu/ui/menu_content.h"
#include "hollin/menu/ui/menu_geometry.h"

inline constexpr Pixel16 kPixelYellow = MC_grpGetPixelFromRGB(255, 255, 0);

enum ShakeDirection : int {
    SHAKE_NONE = -1,
    SHAKE_LEFT = 0,
    SHAKE_RIGHT = 1,
    SHAKE_UP = 2,
    SHAKE_DOWN = 3,
};

/// Of a picture that has two frames and shows each for two ticks.
constexpr int blinkFrame(int firstFrame, int counter) {
    return firstFrame + counter % 4 / 2;
}

/// What every menu screen draws with. Rectangles are relative to the menu centre and colours are
/// RGB565 pixels. Only the button shake needs the instance.
class CScMenuUtility : public CGsSingleton<CScMenuUtility> {
public:
    static constexpr int kNameBytes = 15;
    /// As the period of a moving word: a tick for each pixel of its width, up to 35.
    static constexpr int kPeriodByWidth = -1;

    /// Turns 2, 4, 5, 6 and 8 into the directions and select.
    static int KeyMap(int key) { return navigationKeyOf(key); }
    static GsVKey KeyMap(GsVKey key);

    static std::string itoa2(int number);
    /// Always with a sign.
    static std::string itoa(int number);
    static std::string MakePriceWord(int thousands);
    static void reversestr(char* text, int length);
    /// Fills `kNameBytes` bytes; a longer name loses whole letters.
    static void NameCopy(char* out, const char* name);
    static int GenerateRandomValue(int lowest, int highest);

    /// The focused button shakes for the next two frames.
    void startShake(ShakeDirection direction);
    /// Once a frame.
    void NextVibe();
    void VibeButton(int* x, int* y);
    TGXRECT shaken(TGXRECT rect);
    /// Shakes only the first rectangle of each input step.
    TGXRECT VibeButton(TGXRECT rect);

    // A rectangle's width wraps the text; it does not clip it. A suffix may be null.
    static void DrawWordCenter(const char* text, TGXRECT rect, uint32_t colour);
    static void DrawWordCenter(int number, TGXRECT rect, uint32_t colour,
                               const char* suffix = nullptr);
    static void DrawWordRight(const char* text, TGXRECT rect, uint32_t colour);
    static void DrawWordRight(int number, TGXRECT rect, uint32_t colour,
                              const char* suffix = nullptr);
    static void DrawBoldWordCenter(const char* text, TGXRECT rect, uint32_t colour);
    static void DrawBoldWordRight(const char* text, TGXRECT rect, uint32_t colour);
    static void DrawBoldWordRight(int number, TGXRECT rect, uint32_t colour,
                                  const char* suffix = nullptr);
    static void DrawBoldWordCenterBBF(const char* markup, TGXRECT rect, uint32_t colour);
    static tagGsBBFDrawInfo measureMarkup(const char* markup, int width);
    /// From the rectangle's corner.
    static void drawMarkup(const char* markup, TGXRECT rect, uint32_t colour);
    /// Centred when it fits, and otherwise passing through the rectangle once in `period` ticks.
    static void DrawMovingWord(const char* text, TGXRECT rect, uint32_t colour,
                               int period = kPeriodByWidth);
    /// At a screen point, in the font's colour.
    static void DrawClipRectWord(TGXRECT clip, int x, int y, const char* text);
    /// At a screen point, in black.
    static void DrawClipRectWordBBF(TGXRECT clip, int x, int y, const char* markup);

    /// With the frame's origin at the rectangle's centre.
    static void DrawBoundFrame(TGXRECT rect, int frame, MenuSprites sprites,
                               enumDrawOP op = DRAWOP_COPY, int param = 0);
    /// These two put the origin at its corner.
    static void DrawBoundLeftUpFrame(TGXRECT rect, int frame, MenuSprites sprites,
                                     enumDrawOP op = DRAWOP_COPY, int param = 0);
    static void DrawBoundFrame_leftup(TGXRECT rect, int frame, MenuSprites sprites,
                                      enumDrawOP op = DRAWOP_COPY, int param = 0) {
        DrawBoundLeftUpFrame(rect, frame, sprites, op, param);
    }
    /// Centres a frame whose origin is its own corner.
    static void DrawBoundEdgeFrame(TGXRECT rect, int frame, MenuSprites sprites,
                                   enumDrawOP op = DRAWOP_COPY, int param = 0);
    static void DrawBoundAni(TGXRECT rect, int animation, MenuSprites sprites, bool play);
    /// Draws at (dx, dy), clipped to (x, y, w, h), and advances the animation.
    static void DrawClipRectAni(MenuSprites sprites, int x, int y, int w, int h, int animation,
                                int dx, int dy, enumDrawOP op = DRAWOP_COPY, int param = 0);
    static void DrawBoundFillRect(TGXRECT rect, uint32_t colour);
    /// `style` is a `BoxStyle`.
    static void DrawMyBox(TGXRECT rect, int style, enumDrawOP op = DRAWOP_COPY, int param = 0,
                          _MC_GrpFrameBuffer* target = nullptr);
    /// In screen coordinates.
    static void DrawMyBox(int x, int y, int w, int h, int style, enumDrawOP op = DRAWOP_COPY,
                          int param = 0, _MC_GrpFrameBuffer* target = nullptr);

    /// Clips sprites, but no text.
    static void SetClipRect(TGXRECT rect);
    static void ReleaseClipRect();

private:
    bool m_shakeStarting = false;
    int m_shakeStep = 0;
    ShakeDirection m_shakeDirection = SHAKE_NONE;
    std::optional<int> m_lastShakenAt;  ///< A value of the screen animation counter.
};
