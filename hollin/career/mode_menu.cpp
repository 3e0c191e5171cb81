/*
 * Moves the mode menus between screens through the shared state and protocol objects; going on or
 * back also zeroes the key that CScCommonUI holds.
 */
#include "hollin/career/mode_menu.h"

#include "hollin/gamesys/shared/static_data.h"
#include "hollin/menu/prematch/common_ui.h"

void ModeMenu::passOnTo(int state) {
    CSStatic::RESERVE_STATE_(state);
    CScCommonUI::instance().m_nKey = 0;
}

void openModeScreen(int screenId) {
    CScProtocol& protocol = CScProtocol::instance();
    protocol.restartAnimations();
    protocol.showSoftKeys(true, true);
    protocol.m_nSoftKeyScreen = screenId;
}

void leaveScreen() {
    CScProtocol::instance().goBack();
    CScCommonUI::instance().m_nKey = 0;
}
