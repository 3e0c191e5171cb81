/*
 * Plays a logo from a package of two pictures, driven by a frame counter that `Update` advances
 * and `Draw` reads. Frames 0 to 13 uncover the second picture over the first, 14 to 18 fade it,
 * and from 19 on the first stands alone. `Draw` starts the clock at frame 20, and `Update` ends
 * the logo once the clock has run out, so both must be called on every tick.
 */
#include "hollin/gamesys/logo.h"

#include <algorithm>

#include "hollin/gamesys/draw/graphics.h"
#include "hollin/gfx/package/loaders.h"

namespace {

// The frames of the package.
constexpr int kLogoPicture = 0;
constexpr int kRevealedPicture = 1;

// The intro: one picture is revealed over the logo from the bottom up, and then fades.
constexpr int kFadeStart = 14;
constexpr int kIntroEnd = 19;
constexpr int kFirstRevealedRows = 8;
constexpr int kRevealedRowsPerFrame = 9;
constexpr int kFadePerFrame = 3;

constexpr int kShowMs = 2600;

TGXPOINT screenCentre() {
    const CGsGraphics& graphics = CGsGraphics::instance();
    return makePoint(graphics.GetScreenWidth() / 2, graphics.GetScreenHeight() / 2);
}

}  // namespace

CGxPZxMgr* CGsLogo::Initialize(const char* file, bool /*unused*/) {
    m_frame = kIntroEnd;
    m_startTime = 0;
    m_package = Ref<CGxPZxMgr>::Adopt(GsLoadPzx(file));
    return m_package.Get();
}

bool CGsLogo::Update() {
    ++m_frame;
    // The tick that ends the logo does not reach `DoUpdate`.
    if (m_startTime != 0 && MC_knlCurrentTime() - m_startTime > kShowMs) {
        return false;
    }
    DoUpdate();
    return true;
}

void CGsLogo::Draw() {
    CGsGraphics& graphics = CGsGraphics::instance();
    graphics.DrawFillRect(0, 0, graphics.GetScreenWidth(), graphics.GetScreenHeight(), kPixelWhite);
    if (!m_package) {
        return;
    }
    if (m_frame < kFadeStart) {
        drawFrame(kLogoPicture);
        drawReveal();
    } else if (m_frame < kIntroEnd) {
        // The parameter falls from 15 at frame 14 to 3 at frame 18.
        drawFrame(kRevealedPicture, DRAWOP_BLEND, kFadePerFrame * (kIntroEnd - m_frame));
    } else {
        // True for a single value of the counter, so one `Draw` per `Update` starts the clock and
        // the sound once.
        if (m_frame == kIntroEnd + 1) {
            m_startTime = MC_knlCurrentTime();
            DoPlaySound();
        }
        drawFrame(kLogoPicture);
    }
}

void CGsLogo::drawFrame(int index, enumDrawOP op, int param) const {
    if (CGxPZxFrame* frame = m_package->GetFrame(index)) {
        const TGXPOINT centre = screenCentre();
        frame->Draw(centre.x, centre.y, op, param);
    }
}

void CGsLogo::drawReveal() const {
    const CGxPZxFrame* frame = m_package->GetFrame(kRevealedPicture);
    if (!frame) {
        return;
    }
    const TGXPOINT centre = screenCentre();
    TGXRECT area;
    frame->GetFrameScreenRect(centre.x, centre.y, area, DRAWOP_COPY, 0);
    const int rows = kFirstRevealedRows + kRevealedRowsPerFrame * m_frame;

    const CGsGraphics& graphics = CGsGraphics::instance();
    const TGXRECT screen = makeRect(0, 0, graphics.GetScreenWidth(), graphics.GetScreenHeight());
    // The picture's lower edge less the uncovered rows. With that edge at 220, frame 5 shows 8 +
    // 45 = 53 rows and the clip starts at 167.
    const int top = std::clamp<int>(area.y + area.h - rows, 0, screen.h);
    TGXRECT& clip = graphics.GetScreen()->clip;
    clip = makeRect(0, top, screen.w, screen.h - top);
    drawFrame(kRevealedPicture);
    // The clip goes back to the whole screen, not to what it was before.
    clip = screen;
}
