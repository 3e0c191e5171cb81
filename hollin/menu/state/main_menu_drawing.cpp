/*
 * Draws the main menu: the blurred background, then the help text or the list of modes, then the
 * ring, and last the touch areas. Drawing also moves the animations on, so the number of drawings
 * sets their speed. The input code starts the opening and the scroll of the list by setting flags,
 * and the functions here clear them when the movement is done. Touch areas are cleared and added
 * again each time, because they differ with the list open or closed.
 */
#include "hollin/gamesys/input/touch_manager.h"
#include "hollin/gamesys/maths/game_maths.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/gfx/frame/animation.h"
#include "hollin/menu/layout/background_layout.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/state/menu_state.h"
#include "hollin/menu/state/mode_list.h"
#include "hollin/menu/ui/menu_toolkit.h"

using namespace MainArt;

namespace {

/// From the middle of the screen.
constexpr TGXPOINT kRingCentre = makePoint(-161, -15);
// On the screen.
constexpr TGXPOINT kUpArrow = makePoint(323, 50);
constexpr TGXPOINT kDownArrow = makePoint(323, 261);

// Strings of the help bar.
constexpr int kFirstModeTip = 0;
constexpr int kFirstItemTip = 29;

constexpr int kOpeningGrowth = 4;
constexpr int kNeighbourSpacing = 20;
constexpr int kChosenSpacing = 30;
constexpr int kScrollPerStep = 10;
constexpr int kScrollSteps = 3;

/// The way in which the list's cursor has moved: 1 is down.
int scrollDirection(const CScProtocol& protocol) {
    return protocol.m_nSubListScrollDown ? 1 : -1;
}

/// How far entries that are `spacing` apart still are from their places.
int scrollShift(const CScProtocol& protocol, int spacing) {
    // Neighbours, 20 apart, are 20, 10 and 0 away at steps 0, 1 and 2. The sign is that of the
    // move: after a move down the entries still lie too low and rise into place.
    const int remaining = spacing - kScrollPerStep * protocol.m_nSubListScrollStep;
    return protocol.m_bSubListScroll ? scrollDirection(protocol) * remaining : 0;
}

void playArrow(int animation, TGXPOINT place) {
    if (CGxPZxAni* arrow = MenuSprites(RES_PZX_MAIN_MENU).animation(animation)) {
        arrow->Draw(place.x, place.y);
        arrow->DoPlay();
    }
}

void addKeyAreas(bool listOpen) {
    const MenuLayout areas(RES_PZX_MAIN_MENU, FRAME_MAIN_MENU_TOUCH);
    // With the list open the other balls are hidden, so Up and Down belong to the arrows; the
    // neighbouring entries get touch areas of their own in DrawingSubMenuWord.
    if (listOpen) {
        areas.addKeyTouch(MC_KEY_SELECT, TOUCH_RING_FRONT);
        areas.addKeyTouch(MC_KEY_UP, TOUCH_MODE_ARROW_UP);
        areas.addKeyTouch(MC_KEY_DOWN, TOUCH_MODE_ARROW_DOWN);
        return;
    }
    // In the order of their numbers, by which the input knows the outer balls.
    areas.addKeyTouch(MC_KEY_UP, TOUCH_RING_OUTER_UPPER);
    areas.addKeyTouch(MC_KEY_UP, TOUCH_RING_INNER_UPPER);
    areas.addKeyTouch(MC_KEY_SELECT, TOUCH_RING_FRONT);
    areas.addKeyTouch(MC_KEY_DOWN, TOUCH_RING_INNER_LOWER);
    areas.addKeyTouch(MC_KEY_DOWN, TOUCH_RING_OUTER_LOWER);
}

}  // namespace

void CScMenuState::DRAW_HANDLE_MAIN_MAINMENU() {
    CBBGTouchMgr::instance().ClearAllTouchRect();
    CScCommonUI::instance().DrawBackGround(BACKGROUND_BLURRED);
    const bool listOpen = m_pMenuBall->m_listOpen;
    if (listOpen) {
        drawModeList();
    } else {
        CScCommonUI::DrawBottomGradientText(
            menuString(RES_STR_TIP_BAR, kFirstItemTip + m_pMenuBall->m_selected));
    }
    m_pMenuBall->Draw(menuWidth() / 2 + kRingCentre.x, menuHeight() / 2 + kRingCentre.y);
    if (listOpen) {
        drawChosenMode();
    }
    addKeyAreas(listOpen);
}

void CScMenuState::drawModeList() {
    const MenuSprites background(RES_PZX_BACKGROUND);
    background.drawOnScreen(BackgroundArt::FRAME_TITLE_BAR, 0, 0);
    background.drawOnScreen(BackgroundArt::TITLE_MENU, 0, 0);
    if (!m_bSubListOpening) {
        DrawingSubMenuWord();
        return;
    }
    // Until this growth ends no entries, arrows or help text are drawn. In a menu 320 high the
    // value goes 4, 16, 64 and then 256, cut to 160, so the fourth drawing ends it and the fifth
    // shows the entries.
    m_nSubListOpen *= kOpeningGrowth;
    if (m_nSubListOpen >= menuHeight() / 2) {
        m_nSubListOpen = menuHeight() / 2;
        m_bSubListOpening = false;
    }
}

void CScMenuState::DrawingSubMenuWord() {
    CScProtocol& protocol = CScProtocol::instance();
    const MenuLayout list(RES_PZX_MAIN_MENU, FRAME_MODE_LIST);
    const MenuLayout areas(RES_PZX_MAIN_MENU, FRAME_MAIN_MENU_TOUCH);
    const int chosen = m_pSubKeymap->item();

    CScMenuUtility::SetClipRect(list.box(BOX_MODE_LIST_CLIP));
    for (const auto& [offset, touch] : kModeNeighbours) {
        const TGXRECT nearest = list.box(offset > 0 ? BOX_MODE_BELOW : BOX_MODE_ABOVE);
        // The boxes hold the nearest entry on either side, so at rest offset 1 needs no shift, 2
        // needs 20 down and -2 needs 20 up.
        const int dy =
            (offset - Sgn(offset)) * kNeighbourSpacing + scrollShift(protocol, kNeighbourSpacing);
        CScMenuUtility::DrawBoundFrame(
            movedBy(nearest, 0, dy),
            FRAME_FIRST_MODE_WORD + Mod(chosen + offset, m_pSubKeymap->itemCount()),
            RES_PZX_MAIN_MENU);
        areas.addItemTouch(touch);
    }
    CScMenuUtility::ReleaseClipRect();

    playArrow(ANIMATION_MODE_ARROW_UP, kUpArrow);
    playArrow(ANIMATION_MODE_ARROW_DOWN, kDownArrow);
    CScCommonUI::DrawBottomGradientText(menuString(RES_STR_TIP_BAR, kFirstModeTip + chosen));
    // Counted after the neighbours are drawn but before drawChosenMode runs, which therefore sees
    // steps 1 and 2 and finds the word at rest on the third drawing.
    if (protocol.m_bSubListScroll && ++protocol.m_nSubListScrollStep >= kScrollSteps) {
        protocol.m_bSubListScroll = false;
    }
}

void CScMenuState::drawChosenMode() const {
    const CScProtocol& protocol = CScProtocol::instance();
    const MenuSprites sprites(RES_PZX_MAIN_MENU);
    if (!protocol.m_bSubListScroll) {
        sprites.draw(GetSubMenuFramePositon());
        return;
    }
    const int shift = scrollShift(protocol, kChosenSpacing);
    const int direction = scrollDirection(protocol);
    CScMenuUtility::SetClipRect(MenuLayout(sprites, FRAME_RING_FRONT).box(BOX_CHOSEN_MODE_CLIP));
    sprites.drawAt(GetSubMenuFramePositon(), 0, shift);
    // The word that leaves stays 30 away from the one that arrives. In a move down at step 1 the
    // new word is 20 low and the old one 10 high.
    sprites.drawAt(GetSubMenuFramePositon(-direction), 0, shift - direction * kChosenSpacing);
    CScMenuUtility::ReleaseClipRect();
}

int CScMenuState::GetSubMenuFramePositon(int offset) const {
    return FRAME_FIRST_CHOSEN_MODE_WORD +
           Mod(m_pSubKeymap->item() + offset, m_pSubKeymap->itemCount());
}
