/*
 * Keeps the buttons of the main menu on a ring and draws them at rest or on the way between two
 * slots. ChangeState starts a turn; each Draw then shows one stage and calls Update, which after
 * the third stage changes m_selected and puts the ring at rest. The places belong to the slots and
 * stay fixed, while itemAt adds m_selected to a slot to find the item that stands there. The
 * buttons must be inserted before a turn starts, since their count is the divisor that wraps the
 * ring.
 */
#include "hollin/menu/state/menu_ring.h"

#include <algorithm>
#include <cstdlib>

#include "hollin/gamesys/maths/game_maths.h"
#include "hollin/gamesys/maths/integer_maths.h"
#include "hollin/gfx/frame/animation.h"
#include "hollin/menu/layout/main_layout.h"
#include "hollin/menu/ui/menu_toolkit.h"

using namespace MainArt;

namespace {

constexpr int kButtonCapacity = 8;
constexpr int kRadius = 100;
constexpr int kSineBits = 16;
constexpr int kFullCircle = 360;
constexpr int kFrontSlot = 0;
constexpr int kSlotAngles[MAIN_ITEM_COUNT] = {0, 325, 260, 100, 35};

/// A turn shows the first three quarters of the way; the fourth is the ring at rest.
constexpr int kTurnFrames = 3;
/// How far to the right of its place a ball that crosses the front is drawn.
constexpr int kTurnOffset = 60;

// From 325 to 0 the arc is 325 one way and 35 the other, and the result is 35.
int shorterArc(int from, int to) {
    const int arc = std::abs(to - from);
    return std::min(arc, kFullCircle - arc);
}

}  // namespace

CScMenuBall::CScMenuBall() {
    m_buttons.ExtendCapacity(kButtonCapacity);
}

void CScMenuBall::InsertBallButton() {
    ReleaseBallButton();
    for (int item = 0; item < MAIN_ITEM_COUNT; ++item) {
        InsertButton(FRAME_FIRST_RING_BALL + item, FRAME_FIRST_RING_LABEL + item,
                     FRAME_FIRST_RING_LIST_BALL + item);
    }
}

void CScMenuBall::InsertButton(int ballFrame, int labelFrame, int listFrame) {
    // The count before the addition is the new button's slot, so the order of insertion sets the
    // places, and a button beyond the fifth is ignored.
    if (const int slot = m_buttons.GetCount(); slot < MAIN_ITEM_COUNT) {
        const TGXPOINT place = GetCord(kSlotAngles[slot]);
        m_buttons.Add({ballFrame, labelFrame, listFrame, place.x, place.y, kSlotAngles[slot]});
    }
}

TGXPOINT CScMenuBall::GetCord(int angle) {
    return makePoint(kRadius * GsCos65535(angle) >> kSineBits,
                     kRadius * GsSin65535(angle) >> kSineBits);
}

void CScMenuBall::Draw(int x, int y) {
    const MenuSprites sprites(RES_PZX_MAIN_MENU);
    if (CGxPZxAni* hub = sprites.animation(ANIMATION_RING)) {
        hub->Draw(x, y);
        hub->DoPlay();
    }
    sprites.drawOnScreen(FRAME_RING_BASE, x, y);
    if (isTurning()) {
        drawTurning(x, y);
    } else {
        drawStill(x, y);
    }
    Update();
}

void CScMenuBall::Update() {
    if (isTurning() && ++m_step == kTurnFrames) {
        // Mod closes the ring: 4 goes on to 0, and 0 back to 4.
        m_selected = Mod(m_selected + turnDirection(), m_buttons.GetCount());
        m_step = 0;
        m_state = BALL_STILL;
    }
}

void CScMenuBall::DrawExBallButton(int frame, int x, int y) {
    if (frame == FRAME_EXTRA_BALL) {
        MenuSprites(RES_PZX_MAIN_MENU_2).drawOnScreen(FRAME_EXTRA_BALL_PICTURE, x, y);
    } else {
        MenuSprites(RES_PZX_MAIN_MENU).drawOnScreen(frame, x, y);
    }
}

const BallObj& CScMenuBall::itemAt(int slot) const {
    return m_buttons[Mod(m_selected + slot, m_buttons.GetCount())];
}

void CScMenuBall::drawFront() const {
    const MenuSprites sprites(RES_PZX_MAIN_MENU);
    int shakeX = 0;
    int shakeY = 0;
    CScMenuUtility::instance().VibeButton(&shakeX, &shakeY);
    // Only the ball shakes; its label or list picture is drawn without the offset.
    sprites.drawAt(FRAME_RING_FRONT, shakeX, shakeY);
    const BallObj& item = itemAt(kFrontSlot);
    sprites.draw(m_listOpen ? item.listFrame : item.labelFrame);
}

void CScMenuBall::drawStill(int x, int y) const {
    for (int slot = 0; slot < m_buttons.GetCount(); ++slot) {
        if (slot == kFrontSlot) {
            drawFront();
        } else if (!m_listOpen) {
            // The picture comes from the item, the place from the slot. y is subtracted because
            // the ring counts it upwards and the screen downwards.
            DrawExBallButton(itemAt(slot).ballFrame, x + m_buttons[slot].x, y - m_buttons[slot].y);
        }
    }
}

void CScMenuBall::drawTurning(int x, int y) const {
    for (int slot = 0; slot < m_buttons.GetCount(); ++slot) {
        // When m_selected rises by one, each item moves to the slot numbered one lower, hence the
        // minus.
        const int target = Mod(slot - turnDirection(), m_buttons.GetCount());
        const int from = m_buttons[slot].angle;
        // For the ball that goes from slot 1 to the front, 35 degrees make steps of 8, so it is
        // drawn at 333, 341 and 349.
        const int quarter = shorterArc(from, m_buttons[target].angle) / (kTurnFrames + 1);
        const TGXPOINT place =
            GetCord(Mod(from + turnDirection() * quarter * (m_step + 1), kFullCircle));
        if (slot == kFrontSlot || target == kFrontSlot) {
            // The ball that arrives at the front takes pictures 0, 1, 2 and the one that leaves it
            // takes 2, 1, 0.
            const int size = target == kFrontSlot ? m_step : kTurnFrames - 1 - m_step;
            DrawExBallButton(FRAME_FIRST_TURNING_BALL + size, x + place.x + kTurnOffset,
                             y - place.y);
        } else {
            DrawExBallButton(itemAt(slot).ballFrame, x + place.x, y - place.y);
        }
    }
}
