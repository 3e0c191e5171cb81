/*
 * Puts the shared graphics, sprite and particle objects behind short calls for the match's drawing
 * code. Texts pass through one helper that sets the font's colour before drawing, so none inherits
 * the colour of an earlier text. Fades and tints go through function pointers, and while a pointer
 * is null the screen stays as it is.
 */
#include "hollin/match/draw/match_screen.h"

#include <cstring>

#include "hollin/gamesys/maths/game_maths.h"
#include "hollin/gamesys/particles/particle_manager.h"
#include "hollin/gfx/effects/screen_effects.h"
#include "hollin/match/draw/graphics_setup.h"

namespace {

constexpr int kHalfScoreDigit = 6;

// Counts up to the terminator or `mostBytes`, whichever comes first. The text must not be null,
// since `strnlen` reads it.
int boundedLength(const char* text, int mostBytes) {
    return static_cast<int>(strnlen(text, static_cast<size_t>(mostBytes)));
}

void write(const char* text, int length, int x, int y, int width, Pixel16 color) {
    CGxBFont* font = CGsGraphics::instance().GetFont();
    if (font != nullptr && text != nullptr && length != 0) {
        font->SetColor(color);
        font->DrawText(text, length, x, y, width, true, true);
    }
}

}  // namespace

void FadeOut16(int w, int h, int level) {
    if (g_funcFadeOut16 != nullptr) {
        g_funcFadeOut16(0, 0, w, h, level);
    }
}

void tint(TGXRECT area, Pixel16 color, int level) {
    if (g_funcRGBBlend16 != nullptr) {
        g_funcRGBBlend16(area.x, area.y, area.w, area.h, color, level);
    }
}

void darkenScreen(int level) {
    tint(makeRect(0, 0, screenWidth(), screenHeight()), kPixelBlack, level);
}

void drawText(const char* text, int mostBytes, int x, int y, Pixel16 color) {
    write(text, boundedLength(text, mostBytes), x, y, CGxBFont::kNoWrap, color);
}

int textWidth(const char* text, int mostBytes) {
    const int length = boundedLength(text, mostBytes);
    const CGxBFont* font = CGsGraphics::instance().GetFont();
    int width = 0;
    // Without a font, or for an empty text, the width stays 0.
    if (font != nullptr && length > 0) {
        font->CalcDrawSize(text, length, &width, nullptr, CGxBFont::kNoWrap, true, true);
    }
    return width;
}

void drawParagraph(const char* text, int x, int y, int width, Pixel16 color) {
    write(text, CGxBFont::kWholeText, x, y, width, color);
}

void drawGoals(int goals, int x, int y) {
    // The anchor moves right by half a digit for each digit: 6 pixels for 3 goals, 12 for 10
    // goals.
    CScGrp::instance().DrawImgNumber(x + kHalfScoreDigit * NumberLen(goals), y, goals,
                                     CScGrp::kNoLeadingZeros, 1, DIGITS_SCORE);
}

void emitParticles(const char* emitterFile, int frame, ScP2D at) {
    CGsParticleMgr::instance().CreateEmitter(at.x, at.y, frame, kRecordMaxParticles, false,
                                             emitterFile, false, false);
}
