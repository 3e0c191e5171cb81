// The toolkit's frames, animations, panels and clipping.
#include <algorithm>

#include "hollin/gamesys/draw/graphics.h"
#include "hollin/match/draw/graphics_setup.h"
#include "hollin/menu/ui/menu_toolkit.h"

namespace {

// Converts the rectangle to the screen itself and draws at its centre. A null animation draws
// nothing, so callers pass on what `MenuSprites::animation` returns without a check.
void drawAnimation(CGxPZxAni* animation, TGXRECT rect, enumDrawOP op, int param, bool play) {
    if (!animation) {
        return;
    }
    const TGXPOINT centre = centreOf(toScreen(rect));
    animation->Draw(centre.x, centre.y, op, param);
    if (play) {
        // Playing comes after drawing, so the current picture is shown before the animation moves
        // on. Without `play` it stays where it is.
        animation->DoPlay();
    }
}

}  // namespace

void CScMenuUtility::DrawBoundFrame(TGXRECT rect, int frame, MenuSprites sprites, enumDrawOP op,
                                    int param) {
    // The centre goes to `drawAt` as it is, without `toScreen`, unlike in `drawAnimation`.
    const TGXPOINT centre = centreOf(rect);
    sprites.drawAt(frame, centre.x, centre.y, op, param);
}

void CScMenuUtility::DrawBoundLeftUpFrame(TGXRECT rect, int frame, MenuSprites sprites,
                                          enumDrawOP op, int param) {
    sprites.drawAt(frame, rect.x, rect.y, op, param);
}

void CScMenuUtility::DrawBoundEdgeFrame(TGXRECT rect, int frame, MenuSprites sprites, enumDrawOP op,
                                        int param) {
    const TGXRECT size = sprites.frameRect(frame);
    // For a frame of 20 by 10 the rectangle moves 10 to the left and 5 up, and the frame is drawn
    // at the centre of that.
    DrawBoundFrame(movedBy(rect, -size.w / 2, -size.h / 2), frame, sprites, op, param);
}

void CScMenuUtility::DrawBoundAni(TGXRECT rect, int animation, MenuSprites sprites, bool play) {
    drawAnimation(sprites.animation(animation), rect, DRAWOP_COPY, 0, play);
}

void CScMenuUtility::DrawClipRectAni(MenuSprites sprites, int x, int y, int w, int h, int animation,
                                     int dx, int dy, enumDrawOP op, int param) {
    SetClipRect(makeRect(x, y, w, h));
    // An empty rectangle has its centre at its corner, so the animation is drawn at (dx, dy)
    // itself. Like the clip, that point is converted by `toScreen`.
    drawAnimation(sprites.animation(animation), makeRect(dx, dy, 0, 0), op, param, true);
    ReleaseClipRect();
}

void CScMenuUtility::DrawBoundFillRect(TGXRECT rect, uint32_t colour) {
    const TGXRECT area = toScreen(rect);
    CGsGraphics::instance().DrawFillRect(area.x, area.y, area.w, area.h, colour);
}

void CScMenuUtility::DrawMyBox(TGXRECT rect, int style, enumDrawOP op, int param,
                               _MC_GrpFrameBuffer* target) {
    const TGXRECT area = toScreen(rect);
    // This form converts the rectangle; the one with four numbers takes them as screen coordinates
    // and must not be given menu ones.
    DrawMyBox(area.x, area.y, area.w, area.h, style, op, param, target);
}

void CScMenuUtility::DrawMyBox(int x, int y, int w, int h, int style, enumDrawOP op, int param,
                               _MC_GrpFrameBuffer* target) {
    CScGrp::instance().DrawBox(x, y, w, h, style, op, param, target);
}

void CScMenuUtility::SetClipRect(TGXRECT rect) {
    const CGsGraphics& graphics = CGsGraphics::instance();
    const TGXRECT area = toScreen(rect);
    // The sizes are measured from the clamped corner. An area at x -10 with a width of 50 gives
    // left 0 and width 40, so the part off the screen is not added at the right.
    const int left = std::max<int>(area.x, 0);
    const int top = std::max<int>(area.y, 0);
    const int width = std::min(area.x + area.w, graphics.GetScreenWidth()) - left;
    const int height = std::min(area.y + area.h, graphics.GetScreenHeight()) - top;
    if (width >= 0 || height >= 0) {
        graphics.GetScreen()->clip = makeRect(left, top, std::max(width, 0), std::max(height, 0));
    }
}

void CScMenuUtility::ReleaseClipRect() {
    const CGsGraphics& graphics = CGsGraphics::instance();
    // The clip becomes the whole screen, not the one that was set before, so clips cannot be
    // nested.
    graphics.GetScreen()->clip =
        makeRect(0, 0, graphics.GetScreenWidth(), graphics.GetScreenHeight());
}
