// The screen effect manager's set-up, its saved screen, and its fades.
#include <algorithm>

#include "hollin/gamesys/draw/graphics.h"
#include "hollin/gamesys/draw/screen_effect_manager.h"
#include "hollin/gfx/blit/dispatch.h"
#include "hollin/gfx/effects/screen_effects.h"

CGsScreenEffMgr::CGsScreenEffMgr(Pixel16** rows) : m_rows(rows) {
    const int length = std::max(width(), height()) + CGsGraphics::instance().GetTopRows();
    for (auto* work : {&m_columnMap, &m_rowMap, &m_cosines, &m_sines}) {
        work->resize(length);
    }
    if (m_rows == nullptr) {
        CreatePitchLookupTbl();
    }
}

int CGsScreenEffMgr::width() {
    return CGsGraphics::instance().GetScreenWidth();
}

int CGsScreenEffMgr::height() {
    return CGsGraphics::instance().GetScreenHeight();
}

void CGsScreenEffMgr::CreatePitchLookupTbl() {
    m_ownRows.resize(height());
    for (int y = 0; y < height(); ++y) {
        m_ownRows[y] = CGsGraphics::instance().GetFrameBufferPtr(0, y);
    }
    m_rows = m_ownRows.data();
}

bool CGsScreenEffMgr::CreateBackupScreen() {
    if (m_backup || MC_knlGetFreeMemory() < width() * height() * int{sizeof(Pixel16)}) {
        return false;
    }
    m_backup.reset(MC_grpCreateOffScreenFrameBuffer(width(), height()));
    return m_backup != nullptr;
}

void CGsScreenEffMgr::CopyBackupScreen() {
    if (m_backup) {
        std::copy_n(CGsGraphics::instance().GetFrameBufferPtr(0, 0), width() * height(),
                    m_backup->pixels);
    }
}

void CGsScreenEffMgr::DrawBackupScreen(enumDrawOP op, int param) const {
    if (m_backup) {
        DrawNative(m_backup.get(), 0, 0, width(), height(), 0, 0, op, param, false);
    }
}

void CGsScreenEffMgr::SetMode(eFadeMode mode, uint32_t color) {
    if (mode == FADE_CROSS) {
        // A saved screen that is left from before is filled again.
        if (!m_backup && !CreateBackupScreen()) {
            SetMode(FADE_OUT, kPixelBlack);
            return;
        }
        CopyBackupScreen();
    }
    const bool falls = mode == FADE_IN || mode == FADE_CROSS;
    m_fade = {mode, color, falls ? kTopLevel : 0, FADE_RUNNING};
}

void CGsScreenEffMgr::SetRGBBlend(int color, int level, int duration) {
    m_tint = level == 0
                 ? Tint{}
                 : Tint{std::clamp(level, 1, kTopLevel), static_cast<Pixel16>(color), duration};
}

void CGsScreenEffMgr::SetModeAndBlend(eFadeMode mode, int level, uint32_t color, bool reset) {
    if (reset) {
        m_fade = {};
        m_tint = {};
    }
    if (mode != m_fade.mode) {
        SetMode(mode, color);
    }
    if (level >= 0) {
        SetRGBBlend(static_cast<int>(color), level, 0);
    }
}

void CGsScreenEffMgr::DrawUpdate() {
    if (m_tint.level != 0) {
        drawTint();
    }
    if (m_fade.mode != FADE_NONE) {
        drawFade();
        stepFade();
    }
}

void CGsScreenEffMgr::drawTint() {
    if (g_funcRGBBlend16 != nullptr) {
        g_funcRGBBlend16(0, 0, width(), height(), m_tint.color, m_tint.level);
    }
    if (m_tint.framesLeft > 0 && --m_tint.framesLeft == 0) {
        m_tint = {};
    }
}

void CGsScreenEffMgr::drawFade() const {
    if (m_fade.mode == FADE_CROSS) {
        DrawBackupScreen(DRAWOP_BLEND, m_fade.level);
    } else if (m_fade.color == kPixelBlack && g_funcFadeOut16 != nullptr) {
        g_funcFadeOut16(0, 0, width(), height(), m_fade.level);
    } else if (m_fade.color != kPixelBlack && g_funcRGBBlend16 != nullptr) {
        g_funcRGBBlend16(0, 0, width(), height(), m_fade.color, m_fade.level);
    }
}

void CGsScreenEffMgr::stepFade() {
    const int step = m_fade.mode == FADE_CROSS ? 1 : 2;
    const bool rises = m_fade.mode == FADE_OUT;
    m_fade.level = rises ? m_fade.level + step : std::max(m_fade.level - step, 0);

    const bool finished = rises ? m_fade.level >= kTopLevel : m_fade.level == 0;
    m_fade.state = finished ? FADE_FINISHED : FADE_RUNNING;
    if (finished && m_fade.mode != FADE_IN) {
        m_fade.mode = FADE_NONE;
    }
}
