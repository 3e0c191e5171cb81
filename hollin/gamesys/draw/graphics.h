// The drawing facade: shapes and text on the main screen. Every y is counted from below the
// screen's reserved top rows, and every colour follows the rule of color.h.
#pragma once

#include <cstdint>

#include "hollin/gamesys/draw/color.h"
#include "hollin/gamesys/singleton.h"
#include "hollin/gfx/font/bitmap_font.h"
#include "hollin/platform/runtime/screen_buffer.h"

/// The quarters of an ellipse, as bits.
enum EnumGsDegreeCCW90 : int32_t {
    GS_QUARTER_UPPER_LEFT = 1,
    GS_QUARTER_LOWER_LEFT = 2,
    GS_QUARTER_LOWER_RIGHT = 4,
    GS_QUARTER_UPPER_RIGHT = 8,
    GS_QUARTER_ALL = 15,
};

class CGsGraphics : public CGsSingleton<CGsGraphics> {
public:
    /// Which way a gradient's colour changes.
    enum EnumDir : int32_t { DIR_LEFT_TO_RIGHT = 0, DIR_TOP_TO_BOTTOM = 1 };

    /// As the colour of `DrawTextSystemFont`.
    static constexpr uint32_t kKeepColor = 0xFFFFFFFF;
    static constexpr int kUnknownScreenClass = -1;

    /// Needs the application frame. The flags of these calls mean nothing on this platform.
    CGsGraphics(bool annunciator, bool unused);
    virtual ~CGsGraphics();

    void Initialize(bool annunciator, bool unused);
    void InitialScreen();
    void InitialAnnunciator(bool annunciator);
    void Release();
    /// Takes the names of ".ft2" resources. After a failure there is no font, and no text is drawn.
    bool CreateBFont(const char* hangulName, const char* asciiName, const char* extraName);

    /// Null until `CreateBFont` has succeeded.
    CGxBFont* GetFont() const { return m_font; }
    CGcxScreenBuffer* GetScreen() const { return m_screen; }
    const _MC_GrpDisplayInfo& GetDisplayInfo() const { return m_displayInfo; }
    /// 0 to 3 for displays 176, 220, 240 and 320 pixels wide.
    int GetScreenClass() const { return m_screenClass; }
    int GetScreenWidth() const { return m_screen->frameBuffer->width; }
    /// Without the reserved top rows.
    int GetScreenHeight() const { return m_screen->frameBuffer->height - m_screen->topRows; }
    int GetTopRows() const { return m_screen->topRows; }

    void SetForegroundColor(uint32_t color);
    uint32_t GetForegroundColor() const;
    void EndAlpha();
    /// The area that `EndScreen` flushes. It limits no drawing.
    void SetClipRect(int x, int y, int w, int h) { m_clip = makeRect(x, y, w, h); }
    void SetShowFrameRate(bool show) { m_showFrameRate = show; }

    void BeginScreen(uint32_t /*color*/) {}
    void EndScreen();

    void ClearScreen(uint32_t color);
    /// These two trust the caller to stay inside the frame.
    void FastClearNonClipping(int x, int y, int w, int h);
    Pixel16* GetFrameBufferPtr(int x, int y) const;
    /// Always 0, since this platform's handset layer reads no pixels back.
    uint32_t GetPixel(int x, int y) const;
    /// Whether `rect` touches a window of the screen's size whose corner is at (x, y).
    bool CheckRectInScreen(TGXRECT rect, int x, int y) const;
    /// Cuts a box down to the screen record's clip. A size ends below 1 when nothing is left.
    void ClipToScreen(int& x, int& y, int& w, int& h) const;

    // These are opaque, whatever the colour's alpha.
    void PutPixel(int x, int y);
    void PutPixel(int x, int y, uint32_t color);
    void DrawLine(int x1, int y1, int x2, int y2, uint32_t color);
    void DrawRect(int x, int y, int w, int h, uint32_t color);
    void DrawFillRect(int x, int y, int w, int h, uint32_t color);
    /// The handset's polygons, which draw nothing here: see `CBBGFillPolygon`.
    void DrawPolygon(const int32_t* xs, const int32_t* ys, int count, uint32_t color);
    void DrawFillPolygon(const int32_t* xs, const int32_t* ys, int count, uint32_t color);
    void DrawEllipse(int x, int y, int w, int h, uint32_t color, int startAngle, int arcAngle);
    void DrawEllipse(int centerX, int centerY, int radius, uint32_t color);

    /// Blended by the colour's alpha, so 0x00RRGGBB is all but invisible.
    void DrawFillEllipse(int x, int y, int w, int h, uint32_t color, int unusedStart = 0,
                         int unusedArc = 0);
    void DrawNativeFillEllipse(int x, int y, int w, int h, uint32_t color,
                               EnumGsDegreeCCW90 quarters);

    // Unlike a plain rectangle, these outlines reach to column x + w and row y + h.
    void DrawRoundRect(int x, int y, int w, int h, int round, uint32_t color);
    /// From a `round` of 8 up, the corners alone are blended.
    void DrawFillRoundRect(int x, int y, int w, int h, int round, uint32_t color);
    /// A bevel in a lighter and a darker shade of an RGB565 `color`.
    void DrawOutLineShade(int x, int y, int w, int h, uint32_t color, bool cutCorners, bool raised);

    /// The second colour is approached, but not reached.
    void DrawColorGradationRect(int x, int y, int w, int h, EnumDir dir, int r1, int g1, int b1,
                                int r2, int g2, int b2);
    /// The bar shows `visible` of `total` items from `position`. Without items there is no bar.
    void DrawScrollBar(int x, int y, int w, int h, int total, int position, int visible,
                       uint32_t barColor, uint32_t frameColor);

    /// Draws markup text in the font's colour (see `CGsStringBBF`), and gives the number of lines.
    int DrawTextBBF(const char* text, int x, int y, int width, int length = -1, int maxLines = -1,
                    int firstLine = 0, bool keepLeadingBlanks = true);
    /// The handset's font, which draws nothing here.
    void DrawTextSystemFont(const char* text, int x, int y, uint32_t color, int length = -1);

private:
    /// How the handset packs colours. One of its 18-bit packings has no alpha option.
    enum class PixelKind { Rgb565, Packed18, Packed18WithoutAlpha };

    /// Keeps a colour and its alpha in the context for as long as it lives.
    class Ink {
    public:
        Ink(CGsGraphics& graphics, uint32_t color);
        Ink(const Ink&) = delete;
        Ink& operator=(const Ink&) = delete;
        ~Ink() { m_graphics.EndAlpha(); }

    private:
        CGsGraphics& m_graphics;
    };

    void resetScreenClip();
    void drawFrameRate();
    // In the foreground colour.
    void line(int x1, int y1, int x2, int y2);
    void fill(int x, int y, int w, int h);
    void arc(int x, int y, int w, int h, int startAngle, int arcAngle);
    /// The four sides of a box, each `inset` short of both its corners.
    void sides(int x, int y, int w, int h, int inset);

    bool m_showFrameRate = false;
    CGcxScreenBuffer* m_screen = nullptr;
    _MC_GrpContext* m_context = nullptr;
    _MC_GrpDisplayInfo m_displayInfo;
    int m_screenClass = kUnknownScreenClass;
    PixelKind m_pixelKind = PixelKind::Rgb565;
    CGxBFont* m_font = nullptr;  ///< Owned.
    TGXRECT m_clip;
};
