// The small strokes that all of the match's drawing shares, on the main screen.
#pragma once

#include "hollin/gamesys/draw/graphics.h"
#include "hollin/match/draw/match_sprites.h"
#include "hollin/match/pitch.h"

inline int screenWidth() {
    return CGsGraphics::instance().GetScreenWidth();
}

inline int screenHeight() {
    return CGsGraphics::instance().GetScreenHeight();
}

/// Where a point of the pitch is seen when the centre spot is at `origin`.
inline ScP2D toScreen(ScP2D origin, ScP3D point, bool withHeight = true) {
    const ScP2D drawn = Sc3DtoDD(point, withHeight);
    return {origin.x + drawn.x, origin.y + drawn.y};
}

/// Keeps `level` sixteenths of the brightness; from 16 on it does nothing.
void FadeOut16(int w, int h, int level);
/// Mixes in `level` + 1 sixteenths of a colour.
void tint(TGXRECT area, Pixel16 color, int level);
void darkenScreen(int level);

/// A text that fills `mostBytes` needs no terminator.
void drawText(const char* text, int mostBytes, int x, int y, Pixel16 color);
int textWidth(const char* text, int mostBytes);
/// A null text is not drawn.
void drawParagraph(const char* text, int x, int y, int width, Pixel16 color);

/// A number of goals, which spreads to both sides of `x` as it gets longer.
void drawGoals(int goals, int x, int y);

void emitParticles(const char* emitterFile, int frame, ScP2D at);

/// For the blend operation.
inline constexpr int kShadowWeight = 8;
/// For the add operation.
inline constexpr int kEffectStrength = 191;
