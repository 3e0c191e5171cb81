// The logo and the title.
#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/draw/graphics.h"
#include "hollin/gamesys/input/touch_manager.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/gamesys/sound/sound.h"
#include "hollin/menu/layout/main_layout.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/prematch/shared_screens/option_rows.h"
#include "hollin/menu/state/menu_state.h"
#include "hollin/menu/ui/menu_content.h"

namespace {

constexpr int kTitleWordsY = -10;
constexpr int kPromptBlinkTicks = 6;

// Only reserves the state; runState makes the change at the start of a later frame. Clearing the
// key keeps this press from the shared screens.
void moveOnTo(int state) {
    CSStatic::RESERVE_STATE_(state);
    CScCommonUI::instance().m_nKey = MC_KEY_NONE;
}

}  // namespace

void CMvLogo::DoPlaySound() {
    applyMusicVolume();
    CGsSound::instance().Play(SOUND_LOGO);
}

// An existing logo object is kept and initialised again. The shown mark is set in memory only; no
// file is written here.
void CScMenuState::INIT_HANDLE_MAIN_LOGO() {
    if (!m_pLogo) {
        m_pLogo = std::make_unique<CMvLogo>();
    }
    m_pLogo->Initialize("logo240.pzx", true);
    CScSaveMgr::instance().m_option.logoShown = 1;
}

void CScMenuState::DRAW_HANDLE_MAIN_LOGO() {
    // The main menu's back key comes here without an initialisation.
    if (!m_pLogo) {
        INIT_HANDLE_MAIN_LOGO();
    }
    m_pLogo->Draw();
}

// The pointer is set by now, because runOwnScreen draws before it handles events and the draw
// handler makes a missing logo.
void CScMenuState::EVENT_HANDLE_MAIN_LOGO() {
    if (!m_pLogo->Update()) {
        moveOnTo(MenuState::MAIN_TITLE);
    }
}

void CScMenuState::DRAW_HANDLE_MAIN_TITLE() {
    CGsGraphics::instance().ClearScreen(kPixelBlack);
    const MenuSprites title(RES_PZX_TITLE);
    title.draw(MainArt::FRAME_TITLE_PICTURE);
    title.drawAt(MainArt::FRAME_TITLE_NAME, 0, kTitleWordsY);
    // With 6 ticks the prompt shows while the remainder is 0 to 2 and is hidden from 3 to 5.
    if (CScProtocol::instance().m_screenAnimation % kPromptBlinkTicks < kPromptBlinkTicks / 2) {
        title.drawAt(MainArt::FRAME_TITLE_PROMPT, 0, kTitleWordsY);
    }
    CBBGTouchMgr& touch = CBBGTouchMgr::instance();
    // Old areas go first, so that the whole screen is the one touch area left and a touch anywhere
    // can move on.
    touch.ClearAllTouchRect();
    touch.SetAllScreenTouch();
}

// Any key will do. goingBack is cleared so that the main menu is entered as a step forward.
void CScMenuState::EVENT_HANDLE_MAIN_TITLE() {
    if (m_nKey != MC_KEY_NONE) {
        CScProtocol::instance().GetStack()->goingBack = false;
        moveOnTo(MenuState::MAIN_MAINMENU);
    }
}
