// The hub's picture: the locker room, the scene of an action or the player's mood, and the buttons.

#include "hollin/career/events/event_layout.h"
#include "hollin/career/hub/hub_rules.h"
#include "hollin/career/my_league/my_league_layout.h"
#include "hollin/career/my_league/my_league_menu.h"
#include "hollin/career/my_league/stored_career.h"
#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/input/touch_manager.h"
#include "hollin/menu/layout/hub_layout.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_toolkit.h"
#include "hollin/platform/mc/key_codes.h"

namespace {

using namespace MyLeagueArt;
using Toolkit = CScMenuUtility;

// Draws the locker room each frame and registers the touch areas that go with it. Over the base
// comes the running action's scene or the player's mood, then either the sliding button, the hub's
// buttons or the open sub-menu, as the state in m_hub decides. The drawing code also tells the
// touch manager which grid is active, so picture and input have to change together.
constexpr int kTouchMargin = 10;
constexpr int kSlideAcceleration = 35;

/// The first sub-button image of each top button.
constexpr int nSubButtonEnableStart[HUB_MATCH] = {
    IMAGE_FIRST_SUB_BUTTON, IMAGE_FIRST_SUB_BUTTON + 3, IMAGE_FIRST_SUB_BUTTON + 7,
    IMAGE_FIRST_SUB_BUTTON + 10};

MenuLayout topButtons() {
    return {RES_PZX_MYL_MAIN, FRAME_TOP_BUTTONS};
}

MenuLayout subButtons() {
    return {RES_PZX_MYL_MAIN, FRAME_SUB_BUTTONS};
}

void drawImageIn(TGXRECT rect, int image) {
    MenuSprites(RES_PZX_MYL_LOCKER_ICON).drawImage(image, rect.x, rect.y);
}

// The image under the cursor lies a fixed distance further on: button 2 is image 2, or 26 under
// the cursor.
int topImage(int button, bool cursor) {
    return IMAGE_TOP_BUTTON + button + (cursor ? IMAGE_UNDER_CURSOR : 0);
}

// The super shot has a pair of images of its own, outside the numbering of the rest. Otherwise top
// button 2 with sub-button 1 is 67 + 1 = 68, or 92 under the cursor.
int subImage(int top, int sub, bool cursor) {
    if (top == HUB_TRAINING && sub == TRAIN_SUPER_SHOT) {
        return cursor ? IMAGE_SUPER_SHOT_UNDER_CURSOR : IMAGE_SUPER_SHOT;
    }
    return nSubButtonEnableStart[top] + sub + (cursor ? IMAGE_UNDER_CURSOR : 0);
}

/// The player's mood by his morale; none below 0.
int moodOf(int morale) {
    using namespace EventArt;
    // The bounds are whole numbers from the top down: 90 is still content, 60 worried and 30
    // miserable.
    if (morale >= 91) {
        return PLAYER_JOYFUL;
    }
    if (morale >= 61) {
        return PLAYER_CONTENT;
    }
    return morale >= 31 ? PLAYER_WORRIED : PLAYER_MISERABLE;
}

void addTouch(TGXRECT rect) {
    // The margin is added before the conversion to the screen, so it is in the layout's units.
    CBBGTouchMgr::instance().AddTouchRect(toScreen(grownBy(rect, kTouchMargin, kTouchMargin)));
}

}  // namespace

void CScMenuMyLeague::DRAW_HANDLE_MYL_LOCKER() {
    const MyLeaguePlayer& player = MyLeagueSave::player();
    CScCommonUI::instance().DrawMylLockerBase();
    if (m_hub.actionRunning) {
        drawActionScene(m_hub.scene);
    } else if (player.morale >= 0) {
        const TGXRECT scene =
            MenuLayout(RES_PZX_MYL_MAIN, HubArt::FRAME_HUB).box(HubArt::BOX_SCENE);
        Toolkit::SetClipRect(scene);
        Toolkit::DrawBoundAni(makeRect(0, 0, 0, 0), moodOf(player.morale), RES_PZX_MYL_EVENT_CHAR,
                              true);
        // Without this the buttons drawn next would be clipped to the scene's box.
        Toolkit::ReleaseClipRect();
    }
    // Returns before the touch areas are cleared, so during the slide this method leaves them as
    // they were.
    if (m_hub.slide.running) {
        return DrawLockerbuttonAni();
    }
    CBBGTouchMgr& touch = CBBGTouchMgr::instance();
    touch.ClearAllTouchRect();
    // A running action has no buttons and registers no areas; select is the default key for that
    // time.
    touch.m_defaultKey = m_hub.actionRunning ? MC_KEY_SELECT : MC_KEY_NONE;
    if (m_hub.actionRunning) {
        return;
    }
    if (m_hub.subMenuOpen) {
        drawSubMenu();
    } else {
        drawHubButtons();
    }
}

void CScMenuMyLeague::drawHubButtons() {
    const MenuLayout layout = topButtons();
    const bool actionAvailable = MyLeagueSave::player().actionAvailable != 0;
    CBBGTouchMgr::instance().m_keymap = &m_mainGrid;
    // drawSubMenu leaves its scroll position here, so it has to go back to 0 for the hub's
    // buttons.
    CBBGTouchMgr::instance().m_itemOffset = 0;
    for (int button = 0; button < HUB_BUTTON_COUNT; ++button) {
        const bool cursor = m_mainGrid.item() == button;
        // Disabled buttons keep their place and touch area; only the image differs, and it wins
        // over the cursor's.
        const bool disabled =
            !actionAvailable && (button == HUB_TRAINING || button == HUB_ACTIVITIES);
        const TGXRECT place =
            cursor ? Toolkit::instance().VibeButton(layout.box(button)) : layout.box(button);
        drawImageIn(place,
                    disabled ? IMAGE_TOP_BUTTON_DISABLED + button : topImage(button, cursor));
        // Uses the box at rest, so the touch area doesn't shake with the button under the cursor.
        addTouch(layout.box(button));
    }
}

void CScMenuMyLeague::drawSubMenu() {
    const MenuLayout layout = subButtons();
    const int count = nSubButtonCnt[m_hub.top];
    drawImageIn(layout.box(SUB_TITLE), topImage(m_hub.top, true));
    CBBGTouchMgr& touch = CBBGTouchMgr::instance();
    touch.m_keymap = &m_secondGrid;
    // Places on the screen count from 0, but the grid counts all sub-buttons: with 2 as the first
    // visible, place 1 is sub-button 3.
    touch.m_itemOffset = m_hub.firstVisible;
    // The second test stops at the end of the list, when fewer sub-buttons are left than there are
    // places.
    for (int place = 0; place < kVisibleSubButtons && m_hub.firstVisible + place < count; ++place) {
        const int sub = m_hub.firstVisible + place;
        const bool cursor = m_secondGrid.item() == sub;
        const TGXRECT box = layout.box(SUB_FIRST_BUTTON + place);
        drawImageIn(cursor ? Toolkit::instance().VibeButton(box) : box,
                    subImage(m_hub.top, sub, cursor));
        addTouch(box);
    }
    if (count > kVisibleSubButtons) {
        MenuSprites(RES_PZX_MYL_MAIN)
            .draw(blinkFrame(FRAME_SUB_ARROWS, CScProtocol::instance().m_selectionAnimation));
        layout.addKeyTouch(MC_KEY_LEFT, TOUCH_LEFT);
        layout.addKeyTouch(MC_KEY_RIGHT, TOUCH_RIGHT);
    }
}

// Moves the chosen button left to the title's place, faster each frame. From speed 0 the steps are
// 0, 35, 70 and so on, as the speed grows after the move.
void CScMenuMyLeague::DrawLockerbuttonAni() {
    Hub::Slide& slide = m_hub.slide;
    if (slide.target < 0) {
        return;
    }
    const int titleX = subButtons().box(SUB_TITLE).x;
    if (slide.rect.x != titleX) {
        slide.rect.x -= slide.speed;
        slide.speed += kSlideAcceleration;
        // The last step usually overshoots; setting the exact place also makes the test above fail
        // from then on, so frames is reset just once, on arrival.
        if (slide.rect.x <= titleX) {
            slide.rect.x = titleX;
            slide.frames = 0;
        }
    }
    drawImageIn(slide.rect, topImage(slide.target, true));
}
