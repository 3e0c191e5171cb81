// The main menu's set-up and input.
#include <algorithm>
#include <iterator>
#include <utility>

#include "hollin/gamesys/input/touch_manager.h"
#include "hollin/gamesys/maths/game_maths.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/menu/layout/main_layout.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/state/menu_state.h"
#include "hollin/menu/state/mode_entry.h"
#include "hollin/menu/state/mode_list.h"
#include "hollin/menu/ui/menu_toolkit.h"
#include "hollin/menu/ui/screen_ids.h"
#include "hollin/platform/jni/java_bridge.h"
#include "hollin/platform/mc/kernel.h"

namespace {

constexpr Pixel16 kStripeGrey = MC_grpGetPixelFromRGB(176, 176, 176);
constexpr int kHalfBlend = 8;

/// By `MainMenuItem`. The modes open a list instead.
constexpr MenuState::Id kItemStates[MAIN_ITEM_COUNT] = {
    MenuState::NONE, MenuState::MAIN_HELP, MenuState::MAIN_SETUP, MenuState::MAIN_EX_HELP,
    MenuState::MAIN_EDITPLAYER};

// The stripes and the title picture must be on the screen before the capture, which keeps them as
// the blurred background.
void captureBackground() {
    CScCommonUI::drawStripes(kStripeGrey);
    MenuSprites(RES_PZX_TITLE)
        .drawOnScreen(MainArt::FRAME_TITLE_PICTURE, menuWidth() / 2, menuHeight() / 2, DRAWOP_BLEND,
                      kHalfBlend);
    CScCommonUI::instance().CaptureThisScreenNBlur();
}

void markNameEditing(bool entered) {
    NameEditing& editing = CScProtocol::instance().m_nameEditing;
    editing.entered = entered;
    editing.namesChanged = false;
    editing.team = NameEditing::kNone;
}

/// The handset call does nothing here, so unless the shell acts the game starts over at its logo.
void askToExit() {
    changeUIStatus(UI_STATUS_EXIT);
    MC_knlExit(0);
    CSStatic::MENU_STATE_ = MenuState::MAIN_LOGO;
}

}  // namespace

void CScMenuState::INIT_HANDLE_MAIN_MAINMENU() {
    CScProtocol& protocol = CScProtocol::instance();
    // The new ring starts with its first item at the front, and MountKey sets up the cursor, so
    // both must come before restoreMainMenuCursor moves them.
    m_pMenuBall = std::make_unique<CScMenuBall>();
    m_pMenuBall->InsertBallButton();
    m_pKeymap->MountKey(1, MAIN_ITEM_COUNT, KEYPAD_DIRECTIONS, KEYMAP_WRAP_ROWS);
    if (protocol.isGoingBack()) {
        restoreMainMenuCursor();
    }

    protocol.restartAnimations();
    markNameEditing(false);
    protocol.showSoftKeys(false, true);
    protocol.m_nSoftKeyScreen = SCREEN_ID_MAIN_MENU;
    captureBackground();
    CScCommonUI::SetBottomPopAni(true);
    rewardTutorial();
}

// Sets the ring straight to the remembered item, without a turn, and opens the list again if the
// modes were chosen last.
void CScMenuState::restoreMainMenuCursor() {
    const CScProtocol& protocol = CScProtocol::instance();
    m_pKeymap->moveToItem(protocol.m_nMainMenuSel);
    m_pMenuBall->m_selected = m_pKeymap->item();
    if (protocol.m_nMainMenuSel == MAIN_ITEM_MODES) {
        openModeList(protocol.m_nMenuMode);
        // openModeList starts the opening at 1. Half the screen is its end value, so the next
        // drawing completes it at once.
        m_nSubListOpen = menuHeight() / 2;
    }
}

void CScMenuState::openModeList(int mode) {
    m_pSubKeymap->MountKey(1, MainCntTable[MAIN_ITEM_MODES], KEYPAD_DIRECTIONS, KEYMAP_WRAP_ROWS);
    m_pSubKeymap->moveToItem(mode);
    m_pMenuBall->m_listOpen = true;
    m_bSubListOpening = true;
    // Must not be 0, because drawModeList multiplies it until it reaches half the screen.
    m_nSubListOpen = 1;
}

void CScMenuState::EVENT_HANDLE_MAIN_MAINMENU() {
    CScProtocol& protocol = CScProtocol::instance();
    protocol.m_bLeftSoftKey = m_pMenuBall->m_listOpen;
    const int pressed = CScMenuUtility::KeyMap(m_nKey);
    // While a box is open the touched rectangles are its own, and must move nothing behind it. A
    // box that another screen has left open on the second layer is answered first.
    if (secondBox().isOpen()) {
        secondBox().feed(pressed);
        return;
    }
    if (firstBox().isOpen()) {
        if (const std::optional<BoxAnswer> answer = firstBox().feed(pressed)) {
            answerMainMenuBox(*answer);
        }
        return;
    }
    const int key = takeMainMenuTouch(pressed);
    // Keys are dropped while the list still scrolls; DrawingSubMenuWord clears the flag at its
    // third drawing.
    if (protocol.m_bSubListScroll) {
        return;
    }
    if (m_pMenuBall->m_listOpen) {
        keyModeList(key);
    } else if (!m_pMenuBall->isTurning()) {
        // A turn under way takes no key, since ChangeState could reverse it halfway.
        keyRing(key);
    }
}

// Turns touches into cursor moves or keys. With the list open, touching a neighbouring entry moves
// the cursor there, and the key passes through unchanged. On the ring, an outer ball needs two key
// presses, the second of which waits in nRsvKey until the ring is still.
int CScMenuState::takeMainMenuTouch(int key) {
    CBBGTouchMgr& touch = CBBGTouchMgr::instance();
    if (m_pMenuBall->m_listOpen) {
        const size_t touched = touch.takeTouchedItem();
        if (touched < std::size(kModeNeighbours)) {
            // Mod wraps the sum at both ends: entry 0 with an offset of -1 becomes entry 4 in a
            // list of five.
            m_pSubKeymap->moveToItem(Mod(m_pSubKeymap->item() + kModeNeighbours[touched].offset,
                                         m_pSubKeymap->itemCount()));
        }
        return key;
    }
    if (m_pMenuBall->isTurning()) {
        return key;
    }
    // An outer ball is two turns from the front: its key acts now, and again after that turn.
    const int touched = touch.takeTouchedKeyRect();
    if (touched == MainArt::TOUCH_RING_OUTER_UPPER) {
        CSStatic::nRsvKey = MC_KEY_UP;
    } else if (touched == MainArt::TOUCH_RING_OUTER_LOWER) {
        CSStatic::nRsvKey = MC_KEY_DOWN;
    } else if (CSStatic::nRsvKey != MC_KEY_NONE) {
        // The waiting key takes the place of whatever came in and is cleared in the same step, so
        // it acts once.
        return std::exchange(CSStatic::nRsvKey, MC_KEY_NONE);
    }
    return key;
}

void CScMenuState::keyModeList(int key) {
    if (key == MC_KEY_SELECT) {
        chooseMode(m_pSubKeymap->item());
    } else if (key == MC_KEY_BACK) {
        m_pMenuBall->m_listOpen = false;
    } else if (key == MC_KEY_DOWN || key == MC_KEY_UP) {
        CScProtocol& protocol = CScProtocol::instance();
        // The cursor moves at once; the scroll set up here only lets the picture follow, from step
        // 0 and in the direction of the key.
        m_pSubKeymap->KeyPressed(key);
        protocol.m_bSubListScroll = true;
        protocol.m_nSubListScrollStep = 0;
        protocol.m_nSubListScrollDown = key == MC_KEY_DOWN;
        CScCommonUI::SetBottomPopAni(true);
        CScCommonUI::SetDirection(MC_KEY_LEFT);
    }
}

void CScMenuState::keyRing(int key) {
    if (key == MC_KEY_SELECT) {
        selectRingItem();
    } else if (key == MC_KEY_BACK) {
        askToExit();
    } else if (key == MC_KEY_DOWN || key == MC_KEY_UP) {
        CScCommonUI::SetBottomPopAni(true);
        m_pMenuBall->ChangeState(key == MC_KEY_DOWN ? BALL_TURNING_TO_NEXT
                                                    : BALL_TURNING_TO_PREVIOUS);
        // The cursor is ahead of the ring during a turn: m_selected follows when the turn ends,
        // and as both wrap over the same items they then agree again.
        m_pKeymap->KeyPressed(key);
    }
}

void CScMenuState::selectRingItem() {
    const int item = m_pKeymap->item();
    // If offerTutorial returns true the choice ends here, with nothing remembered or opened.
    if (item == MAIN_ITEM_MODES && offerTutorial()) {
        return;
    }
    CScProtocol& protocol = CScProtocol::instance();
    // restoreMainMenuCursor reads this when the player comes back.
    protocol.m_nMainMenuSel = item;
    if (item == MAIN_ITEM_NAME_EDITING) {
        markNameEditing(true);
        protocol.m_nMenuMode = MODE_NAME_EDITING;
    }
    if (item == MAIN_ITEM_MODES) {
        // Read before openModeList mounts the keymap anew.
        protocol.m_nMenuMode = m_pSubKeymap->m_row;
        openModeList(kLastModeAgain);
    } else {
        protocol.goForward(kItemStates[item]);
    }
    CScCommonUI::instance().m_nKey = MC_KEY_NONE;
}
