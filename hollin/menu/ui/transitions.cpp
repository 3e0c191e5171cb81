/*
 * Runs one timed screen effect at a time over the picture in the frame buffer. `SetMode` chooses
 * the effect and prepares its counter and buffers, and each `Run` then draws one step, so it has
 * to come after the screen's own drawing. When a step reports the end, the phase stays at ended
 * until the next `Run` clears the mode. Wipes and blurs share one backup of the screen, while the
 * spotlight has a layer of its own.
 */
#include "hollin/menu/ui/transitions.h"

#include <algorithm>
#include <array>

#include "hollin/gamesys/draw/color.h"
#include "hollin/gamesys/draw/graphics.h"
#include "hollin/gamesys/maths/random_range.h"
#include "hollin/gfx/blit/dispatch.h"
#include "hollin/gfx/effects/screen_effects.h"
#include "hollin/menu/ui/screen_shift.h"
#include "hollin/platform/mc/kernel.h"

namespace {

constexpr int kWaitCount = 32;
constexpr int kSpotlightSize = 240;
constexpr int kLastSpotlightLevel = 32;
constexpr int kSpotlightDrop = 5;
constexpr uint32_t kWipeFrameTime = 200;
constexpr int kBackupMemory = 327680;
constexpr Pixel16 kSeeThrough = MC_grpGetPixelFromRGB(255, 0, 255);

// `ScreenShift` adds a row to vertical moves, so {-1, 2} shifts the picture one pixel left and
// three rows down.
constexpr std::array<TGXPOINT, 6> SM_SHAKE_STEP = {
    {{-2, 0}, {-1, 2}, {2, 0}, {0, -2}, {1, 3}, {-2, -1}}};

int screenWidth() {
    return CGsGraphics::instance().GetScreenWidth();
}

int screenHeight() {
    return CGsGraphics::instance().GetScreenHeight();
}

Pixel16* screenPixels() {
    return CGsGraphics::instance().GetFrameBufferPtr(0, 0);
}

void fade(int level) {
    // Without a blitter nothing is drawn, but the effect's counter still runs, so the effect ends
    // after the same number of steps.
    if (g_funcFadeOut16) {
        g_funcFadeOut16(0, 0, screenWidth(), screenHeight(), level);
    }
}

void blend(uint32_t colour, int level) {
    if (g_funcRGBBlend16) {
        g_funcRGBBlend16(0, 0, screenWidth(), screenHeight(), colour, level);
    }
}

// Adds up the colour fields separately, since packed pixels would carry from one field into the
// next, and rounds each average down. The area must hold at least one pixel, or the count is 0.
Pixel16 averageOf(const Pixel16* pixels, int stride, TGXRECT area) {
    PixelFields sum;
    for (int y = area.y; y < area.y + area.h; ++y) {
        for (int x = area.x; x < area.x + area.w; ++x) {
            const PixelFields fields = splitPixel(pixels[y * stride + x]);
            sum = {sum.red + fields.red, sum.green + fields.green, sum.blue + fields.blue};
        }
    }
    const int count = area.w * area.h;
    return joinPixel({sum.red / count, sum.green / count, sum.blue / count});
}

/// In place, so the pixels above and to the left are already blurred when they are read.
void blurScreen(int radius) {
    const int width = screenWidth();
    const int height = screenHeight();
    Pixel16* pixels = screenPixels();
    for (int y = 0; y < height; ++y) {
        const int top = std::max(y - radius, 0);
        // The window is cut off at the screen's edges. With a radius of 1 it holds nine pixels
        // inside the picture and four in a corner.
        const int bottom = std::min(y + radius + 1, height);
        for (int x = 0; x < width; ++x) {
            const int left = std::max(x - radius, 0);
            const int right = std::min(x + radius + 1, width);
            pixels[y * width + x] =
                averageOf(pixels, width, makeRect(left, top, right - left, bottom - top));
        }
    }
}

}  // namespace

void CScreenMng::SetMode(eScreenMode mode, uint32_t colour, eWipeDirection direction,
                         uint32_t duration) {
    m_nColor = colour;
    m_nMode = mode;
    m_nWipeDir = direction;
    // A full reset, also for a shake, whose count is an index into its table. `m_nStep` is left
    // alone, so a step set earlier applies to this effect too.
    m_nCount = 0;
    m_nPhase = SCREEN_PHASE_SET;
    if (mode == SCREEN_MODE_FADE_OUT || mode == SCREEN_MODE_BLEND_OUT) {
        m_nCount = kScreenEffectLevels;
    } else if (mode == SCREEN_MODE_WAIT_DOWN) {
        m_nCount = kWaitCount;
    } else if (mode == SCREEN_MODE_SPOTLIGHT) {
        CreateSpotlight(kSpotlightSize, kSpotlightSize);
    } else if (mode == SCREEN_MODE_WIPE) {
        startWipe(duration);
    }
}

void CScreenMng::startWipe(uint32_t duration) {
    if (m_nWipeDir == WIPE_RANDOM) {
        // The cast relies on every number from `WIPE_UP` to `WIPE_RIGHT` being a direction.
        m_nWipeDir = static_cast<eWipeDirection>(GenerateRandomValue(WIPE_UP, WIPE_RIGHT));
    }
    m_nWipeTime = duration;
    m_nWipePos = 0;
    // The backup keeps the outgoing picture, so the mode must be set while that is still in the
    // frame buffer. With no duration or no backup the effect is dropped, and the new screen
    // appears at once.
    if (m_nWipeTime == 0 || !CreateBackupScreen()) {
        m_nMode = SCREEN_MODE_NONE;
        return;
    }
    // An extent of 400 and a duration of 1000 give 400 * 200 / 1000 = 80 pixels a step, so five
    // draws. The minimum of 1 keeps a very long wipe moving.
    m_nWipeStep = std::max(static_cast<int>(wipeExtent() * kWipeFrameTime / m_nWipeTime), 1);
}

int CScreenMng::wipeExtent() const {
    return m_nWipeDir == WIPE_UP || m_nWipeDir == WIPE_DOWN ? screenHeight() : screenWidth();
}

void CScreenMng::Run() {
    if (m_nMode == SCREEN_MODE_NONE) {
        return;
    }
    // The last step only marks the end. The mode is cleared one call later, which leaves the ended
    // phase visible in between.
    if (m_nPhase != SCREEN_PHASE_ENDED) {
        m_nPhase = step() ? SCREEN_PHASE_RUNNING : SCREEN_PHASE_ENDED;
        return;
    }
    if (m_nMode == SCREEN_MODE_FADE_IN) {
        // A step set for a fade-in lasts for that effect alone; the other modes leave it as it is.
        m_nStep = kDefaultStep;
    }
    m_nMode = SCREEN_MODE_NONE;
    m_nPhase = SCREEN_PHASE_SET;
}

bool CScreenMng::step() {
    switch (m_nMode) {
        case SCREEN_MODE_FADE_OUT:
            fade(m_nCount);
            return countDown();
        case SCREEN_MODE_FADE_IN:
            fade(m_nCount);
            return countUp(kScreenEffectLevels, m_nStep);
        case SCREEN_MODE_BLEND_OUT:
            blend(m_nColor, m_nCount);
            return countDown();
        case SCREEN_MODE_BLEND_IN:
            blend(m_nColor, m_nCount);
            return countUp(kScreenEffectLevels, m_nStep);
        case SCREEN_MODE_WAIT_UP:
            return countUp(kWaitCount, m_nStep);
        case SCREEN_MODE_WAIT_DOWN:
            return countDown();
        case SCREEN_MODE_SPOTLIGHT:
            return stepSpotlight();
        case SCREEN_MODE_WIPE:
            return stepWipe();
        case SCREEN_MODE_SHAKE:
            ScreenShift(GcxGetMainScreenBuffer(), SM_SHAKE_STEP[m_nCount].x,
                        SM_SHAKE_STEP[m_nCount].y);
            // The last index is 5, and the count is tested before it grows, so all six shifts are
            // drawn and the index never leaves the table.
            return countUp(static_cast<int>(SM_SHAKE_STEP.size()) - 1, 1);
        default:
            return false;
    }
}

// Tests before it subtracts, so the caller has already drawn the final level when this returns
// false. From 32 with a step of 4 there are eight true answers, and the ninth call ends the
// effect. A step of 0 would never end it.
bool CScreenMng::countDown() {
    if (m_nCount <= 0) {
        return false;
    }
    m_nCount -= m_nStep;
    return true;
}

bool CScreenMng::countUp(int last, int by) {
    if (m_nCount >= last) {
        return false;
    }
    m_nCount += by;
    return true;
}

bool CScreenMng::stepSpotlight() {
    const int topRows = CGsGraphics::instance().GetTopRows();
    DrawSpotlight(screenWidth() / 2, topRows + kSpotlightDrop + screenHeight() / 2, m_nCount);
    // The levels 0 to 32 are each drawn once, and then the layer is given back.
    if (countUp(kLastSpotlightLevel, 1)) {
        return true;
    }
    ReleaseSpotlight();
    return false;
}

bool CScreenMng::stepWipe() {
    DrawWipeScreen();
    // Capped at the extent, where the wipe ends. That position is not drawn: the next frame shows
    // the new screen untouched.
    m_nWipePos = std::min(m_nWipePos + m_nWipeStep, wipeExtent());
    if (m_nWipePos < wipeExtent()) {
        return true;
    }
    DestroyBackupScreen();
    return false;
}

bool CScreenMng::CreateBackupScreen() {
    // Frees an earlier backup first, which also makes the handle null. If memory is too short
    // below, the null handle then leaves `m_bBackup` false.
    DestroyBackupScreen();
    if (MC_knlGetFreeMemory() >= kBackupMemory) {
        m_hScreenBuf = MC_grpCreateOffScreenFrameBuffer(screenWidth(), screenHeight());
    }
    m_bBackup = m_hScreenBuf != nullptr;
    if (m_bBackup) {
        std::copy_n(screenPixels(), screenWidth() * screenHeight(), m_hScreenBuf->pixels);
    }
    return m_bBackup;
}

void CScreenMng::DestroyBackupScreen() {
    // The flag guards against destroying the buffer twice, so this can be called at any time.
    if (m_bBackup) {
        MC_grpDestroyOffScreenFrameBuffer(m_hScreenBuf);
        m_hScreenBuf = nullptr;
        m_bBackup = false;
    }
}

void CScreenMng::DrawBackupScreen(int x, int y, int w, int h, int srcX, int srcY, enumDrawOP op,
                                  int param) {
    if (m_bBackup) {
        DrawNative(m_hScreenBuf, x, y, w, h, srcX, srcY, op, param, false);
    }
}

void CScreenMng::DrawBackupScreen() {
    DrawBackupScreen(0, 0, screenWidth(), screenHeight(), 0, 0, DRAWOP_COPY, 0);
}

void CScreenMng::DrawWipeScreen() {
    CGcxScreenBuffer* screen = GcxGetMainScreenBuffer();
    const int width = screenWidth();
    const int height = screenHeight();
    const int sign = m_nWipeDir == WIPE_UP || m_nWipeDir == WIPE_LEFT ? -1 : 1;
    // The new picture is pushed out by what remains, and the old one is drawn over the gap. For
    // `WIPE_UP` with a height of 400 at position 50, the new picture moves 350 rows down and the
    // old one starts at -50, so they meet at row 350.
    const int remaining = wipeExtent() - m_nWipePos;
    if (m_nWipeDir == WIPE_UP || m_nWipeDir == WIPE_DOWN) {
        // One less than what remains, because `ScreenShift` moves a vertical shift one row
        // further. The horizontal case needs no such correction.
        ScreenShift(screen, 0, -sign * (remaining - 1));
        DrawBackupScreen(0, sign * m_nWipePos, width, height, 0, 0, DRAWOP_COPY, 0);
    } else {
        ScreenShift(screen, -sign * remaining, 0);
        DrawBackupScreen(sign * m_nWipePos, 0, width, height, 0, 0, DRAWOP_COPY, 0);
    }
}

bool CScreenMng::CreateSpotlight(int w, int h) {
    m_nSpotW = w;
    m_nSpotH = h;
    m_pSpotlight = std::make_unique<CGcxOffscreenBuffer>();
    if (!m_pSpotlight->Create(screenWidth(), screenHeight())) {
        // A layer without a buffer is not kept, so a non-null `m_pSpotlight` means that it can be
        // drawn into.
        ReleaseSpotlight();
    }
    return m_pSpotlight != nullptr;
}

void CScreenMng::DrawSpotlight(int centreX, int centreY, int level) {
    // Level 0 would divide by 0 below, so the first step shows the whole screen. Without a layer
    // the effect runs its course unseen.
    if (!m_pSpotlight || level == 0) {
        return;
    }
    constexpr int kFullTurn = 360;
    _MC_GrpFrameBuffer* layer = m_pSpotlight->frameBuffer;
    _MC_GrpContext* context = &m_pSpotlight->context;
    // The hole shrinks quickly at first and then slowly: from a size of 240 it is 240 wide at
    // level 1, 120 at level 2 and 7 at level 32.
    const int w = m_nSpotW / level;
    const int h = m_nSpotH / level;
    MC_grpInitContext(context);
    MC_grpSetContext(context, MC_GRP_CONTEXT_FOREGROUND, kPixelBlack);
    // The layer is blackened anew each time, since the larger hole of the step before would
    // otherwise remain around the smaller one.
    MC_grpFillRect(layer, 0, 0, layer->width, layer->height, context);
    MC_grpSetContext(context, MC_GRP_CONTEXT_FOREGROUND, kSeeThrough);
    MC_grpFillArc(layer, centreX - w / 2, centreY - h / 2, w, h, 0, kFullTurn, context);
    DrawNative(layer, 0, 0, layer->width, layer->height, 0, 0, DRAWOP_COPY, 0, true);
}

bool CScreenMng::CreateScreenBlur(int radius) {
    // A negative radius would give windows without pixels; 0 leaves the picture as it is. The blur
    // comes before the backup, so that `DrawBackupScreen` can show the blurred picture again
    // without the cost of another pass.
    blurScreen(std::max(radius, 0));
    CreateBackupScreen();
    return true;
}

void CScreenMng::ScreenBlur(int, int) {
    // Both arguments are ignored and the radius is 1. Each call works on what is on the screen, so
    // repeated calls on the same picture blur it further.
    blurScreen(1);
}
