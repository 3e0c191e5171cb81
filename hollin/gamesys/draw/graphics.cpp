// The facade's set-up, its frame, and the calls that go straight to the handset.
#include "hollin/gamesys/draw/graphics.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "hollin/gamesys/clock.h"
#include "hollin/gamesys/draw/rectangles.h"
#include "hollin/gamesys/text/markup_text.h"
#include "hollin/gfx/effects/screen_effects.h"
#include "hollin/platform/mc/absent_graphics.h"

namespace {

constexpr int kMainDisplay = 0;
constexpr int kLetterGap = 1;
constexpr int kLineGap = 3;

/// What the two 18-bit packings make of pure blue.
constexpr uint32_t kPacked18Blue = 0x3000F;
constexpr uint32_t kPacked18WithoutAlphaBlue = 0xC000000F;

// A display's class is its place in this table, so the order of the widths is part of the result:
// 240 is found at index 2 and gives 2. Only an exact width matches; 400 gives
// `kUnknownScreenClass`.
int screenClassOf(int displayWidth) {
    static constexpr int kWidths[] = {176, 220, 240, 320};
    const int* found = std::find(std::begin(kWidths), std::end(kWidths), displayWidth);
    return found == std::end(kWidths) ? CGsGraphics::kUnknownScreenClass
                                      : static_cast<int>(found - kWidths);
}

}  // namespace

// The alpha goes into the context only when it lies strictly between 0 and `kOpaqueAlpha`, so a
// plain 0x00RRGGBB colour is not taken as transparent. When the object dies, `EndAlpha` resets the
// alpha, but the foreground colour stays as set here. Inks should not be nested, since the end of
// the inner one also resets the alpha of the outer.
CGsGraphics::Ink::Ink(CGsGraphics& graphics, uint32_t color) : m_graphics(graphics) {
    const int alpha = alphaOfColor(color);
    if (alpha > 0 && alpha < kOpaqueAlpha &&
        graphics.m_pixelKind != PixelKind::Packed18WithoutAlpha) {
        MC_grpSetContext(graphics.m_context, MC_GRP_CONTEXT_ALPHA, alpha);
    }
    graphics.SetForegroundColor(color);
}

CGsGraphics::CGsGraphics(bool annunciator, bool unused) {
    Initialize(annunciator, unused);
}

CGsGraphics::~CGsGraphics() {
    Release();
}

// `Release` drops the font, so `CreateBFont` has to be called again after each initialisation. The
// screen and its top rows must be settled before `SetClipRect`, because the width and height are
// read from them.
void CGsGraphics::Initialize(bool annunciator, bool /*unused*/) {
    m_showFrameRate = false;
    Release();
    InitialScreen();
    InitialAnnunciator(annunciator);
    SetClipRect(0, 0, GetScreenWidth(), GetScreenHeight());

    // Packing pure blue shows which layout the handset uses. A result that matches neither 18-bit
    // form counts as RGB565.
    const uint32_t blue = MC_grpGetPixelFromRGB(0, 0, 255);
    m_pixelKind = blue == kPacked18Blue               ? PixelKind::Packed18
                  : blue == kPacked18WithoutAlphaBlue ? PixelKind::Packed18WithoutAlpha
                                                      : PixelKind::Rgb565;
}

void CGsGraphics::InitialScreen() {
    m_screen = GcxGetMainScreenBuffer();
    // The context lives inside the screen record, so this pointer is only as good as the record it
    // points into.
    m_context = &m_screen->context;
    MC_grpInitContext(m_context);
    MC_grpGetDisplayInfo(kMainDisplay, &m_displayInfo);
    m_screenClass = screenClassOf(m_displayInfo.width);
    // If the handset gives no buffer, the record keeps the one it had, and its clip is left alone.
    if (_MC_GrpFrameBuffer* buffer = MC_grpGetScreenFrameBuffer()) {
        m_screen->frameBuffer = buffer;
        resetScreenClip();
    }
}

void CGsGraphics::InitialAnnunciator(bool /*annunciator*/) {
    m_screen->topRows = 0;
    // The screen's height is the buffer's height less the top rows, so the clip is worked out
    // again once they have changed.
    resetScreenClip();
}

void CGsGraphics::resetScreenClip() {
    if (GetScreenWidth() >= 0 || GetScreenHeight() >= 0) {
        m_screen->clip = makeRect(0, 0, GetScreenWidth(), GetScreenHeight());
    }
}

// Clearing the pointer lets this run repeatedly: the destructor, `Initialize` and `CreateBFont`
// all call it, whether or not there is a font.
void CGsGraphics::Release() {
    if (m_font != nullptr) {
        GxDeleteBFont(m_font);
        m_font = nullptr;
    }
}

bool CGsGraphics::CreateBFont(const char* hangulName, const char* asciiName,
                              const char* extraName) {
    // The old font goes before the new one is loaded, so a pointer taken earlier from `GetFont` is
    // stale after this call, even if the call fails.
    Release();
    if (GxCreateBFont(hangulName, asciiName, extraName, m_font) < 0) {
        return false;
    }
    m_font->SetColor(kPixelWhite);
    m_font->SetHSpace(kLetterGap);
    m_font->SetVSpace(kLineGap);
    return true;
}

void CGsGraphics::SetForegroundColor(uint32_t color) {
    MC_grpSetContext(m_context, MC_GRP_CONTEXT_FOREGROUND, pixelOfColor(color));
}

// Gives the packed value that the context holds, which need not be the number that was passed to
// `SetForegroundColor`.
uint32_t CGsGraphics::GetForegroundColor() const {
    intptr_t color = 0;
    MC_grpGetContext(m_context, MC_GRP_CONTEXT_FOREGROUND, &color);
    return static_cast<uint32_t>(color);
}

void CGsGraphics::EndAlpha() {
    // `Ink` sets no alpha for this packing, so there is none to reset.
    if (m_pixelKind != PixelKind::Packed18WithoutAlpha) {
        MC_grpSetContext(m_context, MC_GRP_CONTEXT_ALPHA, kOpaqueAlpha);
        MC_grpSetContext(m_context, MC_GRP_CONTEXT_PARAMETER, 0);
    }
}

void CGsGraphics::EndScreen() {
    // The frame rate is drawn before the flush so that it belongs to the same frame. It shows only
    // where it falls inside the area set by `SetClipRect`.
    if (m_showFrameRate) {
        drawFrameRate();
    }
    MC_grpFlushLcd(kMainDisplay, m_screen->frameBuffer, m_clip.x, m_clip.y + GetTopRows(), m_clip.w,
                   m_clip.h);
}

void CGsGraphics::drawFrameRate() {
    constexpr int kBoxWidth = 40;
    constexpr int kBoxHeight = 16;
    constexpr int kShadeLevel = 8;
    constexpr TGXPOINT kTextOffset{5, 12};

    char text[32] = {};
    MC_knlSprintk(text, "FPS:%02d", GsGetFPS());
    // Centres the box: on a screen 240 wide it starts at 120 - 20 = 100, and the text at 105.
    const int x = GetScreenWidth() / 2 - kBoxWidth / 2;
    // The shaded box needs the blend function to be set. Without it the text is still drawn, only
    // with no box behind it.
    if (g_funcRGBBlend16 != nullptr) {
        g_funcRGBBlend16(x, 0, kBoxWidth, kBoxHeight, kPixelBlack, kShadeLevel);
    }
    DrawTextSystemFont(text, x + kTextOffset.x, kTextOffset.y, kPixelWhite);
}

void CGsGraphics::ClearScreen(uint32_t color) {
    // Black is written straight into the buffer. Any other colour goes through the handset and
    // stays behind as the foreground colour; it enters the context as it is, without
    // `pixelOfColor`.
    if (color == 0) {
        FastClearNonClipping(0, 0, GetScreenWidth(), GetScreenHeight());
        return;
    }
    MC_grpSetContext(m_context, MC_GRP_CONTEXT_FOREGROUND, static_cast<int32_t>(color));
    fill(0, 0, GetScreenWidth(), GetScreenHeight());
}

void CGsGraphics::FastClearNonClipping(int x, int y, int w, int h) {
    // Goes row by row because a box may be narrower than the buffer. A width that runs past the
    // right edge would spill into the next row.
    for (int row = 0; row < h; ++row) {
        std::fill_n(GetFrameBufferPtr(x, y + row), w, kPixelBlack);
    }
}

Pixel16* CGsGraphics::GetFrameBufferPtr(int x, int y) const {
    // Rows lie one screen width apart, counted in pixels. With a width of 240 and no top rows, (5,
    // 2) is pixel 2 * 240 + 5 = 485.
    return m_screen->frameBuffer->pixels + (y + GetTopRows()) * GetScreenWidth() + x;
}

uint32_t CGsGraphics::GetPixel(int x, int y) const {
    uint32_t color = 0;
    MC_grpGetRGBPixels(m_screen->frameBuffer, x, y + GetTopRows(), 1, 1, &color, sizeof color);
    return color;
}

bool CGsGraphics::CheckRectInScreen(TGXRECT rect, int x, int y) const {
    const TGXPOINT windowStart = makePoint(x, y);
    const TGXPOINT windowEnd = makePoint(x + GetScreenWidth(), y + GetScreenHeight());
    const TGXPOINT rectEnd = makePoint(rect.x + rect.w, rect.y + rect.h);
    // The comparisons include equality, so edges that merely meet count as touching: a box from 0
    // to 10 touches a window that starts at 10.
    return rect.x <= windowEnd.x && rectEnd.x >= windowStart.x && rect.y <= windowEnd.y &&
           rectEnd.y >= windowStart.y;
}

void CGsGraphics::ClipToScreen(int& x, int& y, int& w, int& h) const {
    const TGXRECT frame = makeRect(0, 0, GetScreenWidth(), GetScreenHeight());
    // Cutting by the frame as well as by the record's clip keeps a clip that reaches too far from
    // letting direct pixel writes leave the buffer.
    GsUnionRect(x, y, w, h, &m_screen->clip);
    GsUnionRect(x, y, w, h, &frame);
}

// This and the next two helpers add the top rows themselves, so callers pass a y counted from
// below them and must not add them again.
void CGsGraphics::line(int x1, int y1, int x2, int y2) {
    MC_grpDrawLine(m_screen->frameBuffer, x1, y1 + GetTopRows(), x2, y2 + GetTopRows(), m_context);
}

void CGsGraphics::fill(int x, int y, int w, int h) {
    MC_grpFillRect(m_screen->frameBuffer, x, y + GetTopRows(), w, h, m_context);
}

void CGsGraphics::arc(int x, int y, int w, int h, int startAngle, int arcAngle) {
    MC_grpDrawArc(m_screen->frameBuffer, x, y + GetTopRows(), w, h, startAngle, arcAngle,
                  m_context);
}

void CGsGraphics::PutPixel(int x, int y) {
    // Points off the screen are dropped, which lets shapes built from single pixels hang over its
    // edge.
    if (x >= 0 && x < GetScreenWidth() && y >= 0 && y < GetScreenHeight()) {
        MC_grpPutPixel(m_screen->frameBuffer, x, y + GetTopRows(), m_context);
    }
}

void CGsGraphics::PutPixel(int x, int y, uint32_t color) {
    const Ink ink(*this, color);
    PutPixel(x, y);
}

void CGsGraphics::DrawLine(int x1, int y1, int x2, int y2, uint32_t color) {
    const Ink ink(*this, color);
    line(x1, y1, x2, y2);
}

void CGsGraphics::DrawRect(int x, int y, int w, int h, uint32_t color) {
    const Ink ink(*this, color);
    MC_grpDrawRect(m_screen->frameBuffer, x, y + GetTopRows(), w, h, m_context);
}

void CGsGraphics::DrawFillRect(int x, int y, int w, int h, uint32_t color) {
    const Ink ink(*this, color);
    fill(x, y, w, h);
}

void CGsGraphics::DrawPolygon(const int32_t* xs, const int32_t* ys, int count, uint32_t color) {
    const Ink ink(*this, color);
    MC_grpDrawPolygon(m_screen->frameBuffer, xs, ys, count, m_context);
}

void CGsGraphics::DrawFillPolygon(const int32_t* xs, const int32_t* ys, int count, uint32_t color) {
    const Ink ink(*this, color);
    MC_grpFillPolygon(m_screen->frameBuffer, xs, ys, count, m_context);
}

void CGsGraphics::DrawEllipse(int x, int y, int w, int h, uint32_t color, int startAngle,
                              int arcAngle) {
    const Ink ink(*this, color);
    arc(x, y, w, h, startAngle, arcAngle);
}

int CGsGraphics::DrawTextBBF(const char* text, int x, int y, int width, int length, int maxLines,
                             int firstLine, bool keepLeadingBlanks) {
    return CGsStringBBF(keepLeadingBlanks).DrawBBF(text, x, y, width, length, maxLines, firstLine);
}

// Works without an `Ink`: the colour's alpha is not set, and the new foreground colour remains
// afterwards. With a negative `length` the text must end in a null character, because its bytes
// are then counted.
void CGsGraphics::DrawTextSystemFont(const char* text, int x, int y, uint32_t color, int length) {
    if (color != kKeepColor) {
        SetForegroundColor(color);
    }
    if (length < 0) {
        length = static_cast<int>(std::strlen(text));
    }
    MC_grpDrawString(m_screen->frameBuffer, x, y + GetTopRows(), text, length, m_context);
}
